#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "ChunkAllocator.h"

namespace fightNS {

class Entity;

// The entity list of the battle with an index by id beside it, so a look-up by id does not walk
// the list. Order, iteration and erasure are those of the list. An entity is indexed under the
// id it carries when it is listed or reindexed: a pooled entity handed out again while its old
// listing waits for the clean carries a new id, and its manager reindexes it as it is listed
// again. Main thread only.
class EntityList {
public:
    // The list's nodes come from chunks of their own: the battle walks the list several times a
    // step, and nodes next to each other in memory keep those walks off the cache-miss path.
    using Storage = std::list<Entity*, ChunkAllocator<Entity*>>;
    using iterator = Storage::iterator;
    using const_iterator = Storage::const_iterator;

    iterator begin() { return m_list.begin(); }
    iterator end() { return m_list.end(); }
    const_iterator begin() const { return m_list.begin(); }
    const_iterator end() const { return m_list.end(); }
    bool empty() const { return m_list.empty(); }
    size_t size() const { return m_list.size(); }
    Entity* front() const { return m_list.front(); }
    Entity* back() const { return m_list.back(); }

    void push_back(Entity* entity);
    iterator erase(iterator it);
    // Every listing of the entity goes.
    void remove(Entity* entity);
    void clear();

    // Listings added since the list was made: a list as long as it was plus the listings added
    // since has lost none, so it is the list it was with those added at its end.
    uint64_t appends() const { return m_appends; }

    // Whether the entity has a listing.
    bool holds(const Entity* entity) const { return m_indexed.count(entity) != 0; }
    // Moves the entity's listings to the id it now carries.
    void reindex(Entity* entity);
    // The first active entity indexed under the id that still carries it; failing that, the
    // first active one in list order that carries it (an id given after listing); or null.
    Entity* findActive(uint64_t id) const;

private:
    using ById = std::unordered_map<uint64_t, std::vector<Entity*>>;
    void unindex(Entity* entity);
    // The listings under an id, made from a kept entry when the id has none.
    std::vector<Entity*>& listingsOf(uint64_t id);
    void dropOne(uint64_t id, const Entity* entity);

    struct Indexed {
        uint64_t id;
        int listings;
    };
    Storage m_list;
    uint64_t m_appends = 0;
    // One entry per listing under each id, in the order indexed.
    ById m_byId;
    std::unordered_map<const Entity*, Indexed> m_indexed;
    // Entries of ids and entities no longer listed, kept for the next ones (with their room):
    // effects are listed and dropped all through a fight, each under an id of its own. None are
    // kept under the address checker.
    std::vector<ById::node_type> m_spareIds;
    std::vector<std::unordered_map<const Entity*, Indexed>::node_type> m_spareIndexed;
};

}  // namespace fightNS
