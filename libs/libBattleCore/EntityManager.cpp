#include "EntityManager.h"

#include "BattleConfig.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "game/GameServerData.h"

namespace fightNS {

EntityManager::EntityManager() { BattleConfig::initConfig(); }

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
