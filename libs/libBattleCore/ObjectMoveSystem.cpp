/*
 * Integrates one timed push: config loads speeds and a step count, then each run call moves the
 * position until the count is reached.
 */
#include "ObjectMoveSystem.h"

#include "Entity.h"
#include "EntityAction.h"
#include "EntityController.h"
#include "GravitySystem.h"

namespace fightNS {

ObjectPool<ObjectMoveSystem> STATIC_OBJECTMOVEPOOL;

void ObjectMoveSystem::config(EntityController* controller, ObjectMoveSet* set, float timeScale) {
    const auto* d = set->getData();
    m_controller = controller;
    m_coverX = d->iscoverx();
    m_coverY = d->iscovery();
    // Without a controller or entity the push counts as right-facing and keeps its signs.
    const bool right = controller == nullptr || controller->m_entity == nullptr || controller->m_entity->isFaceRight();
    m_speedX = right ? d->vx() : -d->vx();
    m_accX = right ? d->ax() : -d->ax();
    m_speedY = d->vy();
    m_accY = d->ay();
    m_stepCount = static_cast<int>(static_cast<float>(d->framecount()) * timeScale);
    m_stepIndex = 0;
}

int ObjectMoveSystem::run(cocos2d::Vec2& position) {
    if (m_stepIndex >= m_stepCount) return -1;
    ++m_stepIndex;
    const float t = GravitySystem::kStep;
    // Displacement uses the speed from before this step plus half the acceleration term; the speed
    // is updated afterwards.
    const float dx = m_speedX * t + 0.5f * m_accX * t * t;
    const float dy = m_speedY * t + 0.5f * m_accY * t * t;
    m_speedX += m_accX * t;
    m_speedY += m_accY * t;
    position.x += dx;
    const float y = position.y + dy;
    // Only a push that is not rising is stopped: from height 0.1, a fall of 0.3 ends at 0.
    position.y = m_speedY <= 0 && y <= 0 ? 0 : y;
    return 0;
}

void ObjectMoveSystem::reset() {
    m_speedY = 0;
    m_accX = m_accY = 0;
    m_stepIndex = m_stepCount = 0;
    m_controller = nullptr;
}

}  // namespace fightNS
