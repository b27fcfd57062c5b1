#pragma once
#include <cstdint>
#include <list>

namespace fightNS {

class Entity;
class EntityJudge;
class EntityDataCache;

// The entities of the battle: the own player's fighter first, then every listed entity in the
// order it was added. Reached through IBattleInterface::entityManager. Main thread only.
class EntityManager {
public:
    // Sets the battle constants.
    EntityManager();
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // The active listed entity with that id, or null.
    Entity* getEntityById(uint64_t id) const;
    // Whether the judge carries the local player's id.
    bool isPlayer(const EntityJudge* judge) const;
    std::list<Entity*>& getEntityList() { return m_entityList; }
    // Ends the entity's life: it leaves the battle and is reset.
    void freeEnity(Entity* entity);
    EntityDataCache* getDataCache() const { return m_dataCache; }

    Entity* m_player = nullptr;
    std::list<Entity*> m_entityList;
    EntityDataCache* m_dataCache;
};

}  // namespace fightNS
