#include "ObjectMoveSystem.h"

#include "Entity.h"
#include "EntityAction.h"
#include "EntityController.h"
#include "GravitySystem.h"

namespace fightNS {

ObjectPool<ObjectMoveSystem> STATIC_OBJECTMOVEPOOL;

void ObjectMoveSystem::config(EntityController* controller, ObjectMoveSet* set, float scale) {
    const auto* d = set->getData();
    m_coverX = d->iscoverx();
    m_coverY = d->iscovery();
    const bool right = controller == nullptr || controller->m_entity == nullptr || controller->m_entity->isFaceRight();
    m_vx = right ? d->vx() : -d->vx();
    m_ax = right ? d->ax() : -d->ax();
    m_vy = d->vy();
    m_ay = d->ay();
    m_steps = static_cast<int>(scale * static_cast<float>(d->framecount()));
    m_counter = 0;
}

int ObjectMoveSystem::run(cocos2d::Vec2& p) {
    if (m_counter >= m_steps) return -1;
    ++m_counter;
    const float t = GravitySystem::kStep;
    const float vx = m_vx;
    m_vx = vx + m_ax * t;
    p.x += vx * t + m_ax / 2 * t * t;
    const float vy = m_vy;
    m_vy = vy + m_ay * t;
    float y = p.y + vy * t + m_ay / 2 * t * t;
    if (m_vy <= 0 && y <= 0) y = 0;
    p.y = y;
    return 0;
}

void ObjectMoveSystem::reset() {
    m_coverX = m_coverY = false;
    m_vx = m_vy = m_ax = m_ay = 0;
    m_steps = m_counter = 0;
}

}  // namespace fightNS
