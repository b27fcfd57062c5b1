#include "EntityManager.h"

#include "BattleConfig.h"
#include "Entity.h"
#include "EntityDataCache.h"
#include "EntityJudge.h"
#include "game/GameServerData.h"

namespace fightNS {

EntityManager::EntityManager() : m_dataCache(new EntityDataCache()) { BattleConfig::initConfig(); }

EntityManager::~EntityManager() { delete m_dataCache; }

void EntityManager::freeEnity(Entity* entity) {
    if (entity == nullptr) return;
    m_entityList.remove(entity);
    entity->reset();
}

Entity* EntityManager::getEntityById(uint64_t id) const {
    for (Entity* entity : m_entityList) {
        if (entity != nullptr && entity->m_active != 0 && entity->getEntityId() == id) return entity;
    }
    return nullptr;
}

bool EntityManager::isPlayer(const EntityJudge* judge) const {
    return judge != nullptr && judge->m_ownerId == GameServerData::getInstance()->getPlayerMyself()->getId();
}

}  // namespace fightNS
