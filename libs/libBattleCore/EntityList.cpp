/*
 * Keeps the battle's list and its two hash indexes in step. Adding first moves an entity's older
 * listings to its present id, and removal goes by the id stored in m_indexed, so a listing leaves
 * the right bucket even if the entity's id has changed since. Emptied map nodes are parked and
 * re-keyed for the next id or entity, except in GAME_CHUNKS_POISON builds, which free them.
 */
#include "EntityList.h"

#include <algorithm>

#include "Entity.h"
#include "comm/HeapChecked.h"

namespace fightNS {

std::vector<Entity*>& EntityList::listingsOf(uint64_t id) {
    auto found = m_byId.find(id);
    if (found != m_byId.end()) return found->second;
    if (m_spareIds.empty()) return m_byId[id];
    ById::node_type entry = std::move(m_spareIds.back());
    m_spareIds.pop_back();
    entry.key() = id;
    return m_byId.insert(std::move(entry)).position->second;
}

void EntityList::dropOne(uint64_t id, const Entity* entity) {
    auto bucket = m_byId.find(id);
    if (bucket == m_byId.end()) return;
    std::vector<Entity*>& entities = bucket->second;
    auto entry = std::find(entities.begin(), entities.end(), entity);
    // Takes out a single entry, since an entity listed twice under one id has two here and each
    // call stands for one listing.
    if (entry != entities.end()) entities.erase(entry);
    if (!entities.empty()) return;
#ifdef GAME_CHUNKS_POISON
    m_byId.erase(bucket);
#else
    m_spareIds.push_back(m_byId.extract(bucket));
#endif
}

void EntityList::push_back(Entity* entity) {
    m_list.push_back(entity);
    // A null takes a place in the list, so it is counted too, but it is never indexed.
    ++m_appends;
    if (entity == nullptr) return;
    reindex(entity);
    listingsOf(entity->m_entityId).push_back(entity);
    auto found = m_indexed.find(entity);
    if (found == m_indexed.end()) {
        if (m_spareIndexed.empty()) {
            found = m_indexed.try_emplace(entity, Indexed{entity->m_entityId, 0}).first;
        } else {
            auto entry = std::move(m_spareIndexed.back());
            m_spareIndexed.pop_back();
            entry.key() = entity;
            entry.mapped() = Indexed{entity->m_entityId, 0};
            found = m_indexed.insert(std::move(entry)).position;
        }
    }
    ++found->second.listings;
}

EntityList::iterator EntityList::erase(iterator it) {
    unindex(*it);
    return m_list.erase(it);
}

void EntityList::remove(Entity* entity) {
    for (auto it = m_list.begin(); it != m_list.end();) {
        it = *it == entity ? erase(it) : std::next(it);
    }
}

// m_appends is not reset, as it counts over the list's whole life; the spare nodes stay as well.
void EntityList::clear() {
    m_list.clear();
    m_byId.clear();
    m_indexed.clear();
}

void EntityList::reindex(Entity* entity) {
    auto found = m_indexed.find(entity);
    if (found == m_indexed.end() || found->second.id == entity->m_entityId) return;
    // With two listings under id 5 and a new id 9, two rounds empty bucket 5 and put both entries
    // at the end of bucket 9.
    for (int i = 0; i < found->second.listings; ++i) {
        dropOne(found->second.id, entity);
        listingsOf(entity->m_entityId).push_back(entity);
    }
    found->second.id = entity->m_entityId;
}

Entity* EntityList::findActive(uint64_t id) const {
    auto found = m_byId.find(id);
    if (found != m_byId.end()) {
        for (Entity* entity : found->second) {
            if (entity->m_active != 0 && entity->m_entityId == id) return entity;
        }
    }
    // An id given to an entity after it was listed is not in the index: the list has it.
    for (Entity* entity : m_list) {
        if (entity != nullptr && entity->m_active != 0 && entity->m_entityId == id) return entity;
    }
    return nullptr;
}

void EntityList::unindex(Entity* entity) {
    auto found = m_indexed.find(entity);
    if (found == m_indexed.end()) return;
    dropOne(found->second.id, entity);
    if (--found->second.listings != 0) return;
#ifdef GAME_CHUNKS_POISON
    m_indexed.erase(found);
#else
    m_spareIndexed.push_back(m_indexed.extract(found));
#endif
}

}  // namespace fightNS
