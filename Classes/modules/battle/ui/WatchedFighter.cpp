/*
 * Keeps an entity id instead of a judge pointer: watch searches the entity list once, and judge
 * resolves the id again on each call.
 */
#include "modules/battle/ui/WatchedFighter.h"

#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"

namespace fightNS {

void WatchedFighter::watch(const EntityJudge* judge) {
    // Cleared before the early returns, so a failed watch also drops the fighter watched before.
    m_watching = false;
    EntityManager* manager = IBattleInterface::entityManager;
    if (judge == nullptr || manager == nullptr) return;
    // Effects share their owner's judge; only the fighter itself is watched.
    for (const Entity* entity : manager->getEntityList()) {
        if (entity->m_active == 0 || entity->objectType == ENTITY_EFFECT || entity->m_judge != judge) continue;
        m_watching = true;
        m_entityId = entity->getEntityId();
        return;
    }
}

EntityJudge* WatchedFighter::judge() const {
    EntityManager* manager = IBattleInterface::entityManager;
    if (!m_watching || manager == nullptr) return nullptr;
    Entity* fighter = manager->getEntityById(m_entityId);
    // An effect carries its owner's judge, so an id that resolves to one gives null.
    return fighter != nullptr && fighter->objectType != ENTITY_EFFECT ? fighter->m_judge : nullptr;
}

}  // namespace fightNS
