/*
 * Integrates an entity's speed and place in metres once per step and writes the result back in
 * pixels. updateFrame first runs the queued pushes on the position, then adds the system's own
 * motion, and lands the entity at height 0 unless gravity is ignored. Pushes come from a shared
 * pool and go back to it when they end or are cleared.
 */
#include "GravitySystem.h"

#include "AnimationGroup.h"
#include "BattleConfig.h"
#include "Entity.h"
#include "EntityController.h"
#include "ObjectMoveSystem.h"
#include "ToolDataRules.h"
#include "engine/Types.h"

namespace fightNS {

GravitySystem::GravitySystem() : m_ay(getConstGravity()) {}

GravitySystem::~GravitySystem() { clearObjectMove(); }

float GravitySystem::getConstGravity() { return BattleConfig::gravity; }

void GravitySystem::reset() {
    m_freeze = false;
    m_ax = m_vx = m_vy = m_vz = m_friction = 0;
    // The ignore setting outlives a reset and decides the acceleration.
    m_ay = m_ignoreGravity ? 0 : getConstGravity();
    clearObjectMove();
    addFriction();
}

void GravitySystem::setIgnoringGravity(bool ignore) {
    m_ignoreGravity = ignore;
    m_ax = 0;
    if (ignore) {
        m_ay = 0;
        m_vy = 0;
    } else {
        m_ay = getConstGravity();
    }
}

void GravitySystem::applyForceY(float f) {
    int weight = 0;
    if (m_controller != nullptr && m_controller->m_animationGroup != nullptr)
        weight = m_controller->m_animationGroup->m_config.weight;
    if (weight <= 0) return;
    m_vy = toolData::speedChangeFromForce(f, weight);
}

// A positive value brakes: moving at 5 with a = 2 gives m_ax = -2. At rest m_ax keeps its old
// value.
void GravitySystem::addGravityX(float a) {
    if (m_vx > 0) m_ax = -a;
    else if (m_vx < 0) m_ax = a;
}

void GravitySystem::addFriction() {
    if (m_vx > 0) m_friction = -10;
    else if (m_vx < 0) m_friction = 10;
    else m_friction = 0;
}

float GravitySystem::getSpeedX() const {
    float v = m_vx;
    for (const ObjectMoveSystem* move : m_moves) v += move->getSpeedX();
    return v;
}

float GravitySystem::getSpeedY() const {
    float v = m_vy;
    for (const ObjectMoveSystem* move : m_moves) v += move->getSpeedY();
    return v;
}

void GravitySystem::clearX() {
    m_vx = 0;
    for (ObjectMoveSystem* move : m_moves) move->clearX();
}

void GravitySystem::clearY() {
    m_vy = 0;
    for (ObjectMoveSystem* move : m_moves) move->clearY();
}

void GravitySystem::addObjectMove(EntityController* controller, ObjectMoveSet* set, float scale) {
    ObjectMoveSystem* move = STATIC_OBJECTMOVEPOOL.getObject();
    move->config(controller, set, scale);
    // Clearing before the push is listed stops only the older motion; the new push keeps its own
    // speed.
    if (move->m_coverX) clearX();
    if (move->m_coverY) clearY();
    m_moves.push_back(move);
}

void GravitySystem::clearObjectMove() {
    for (ObjectMoveSystem* move : m_moves) STATIC_OBJECTMOVEPOOL.freeObject(move);
    m_moves.clear();
}

void GravitySystem::setPixelPos(float x, float y, float z) {
    if (m_controller != nullptr && m_controller->m_entity != nullptr) m_controller->m_entity->setPixPosXYZ(x, y, z);
}

void GravitySystem::updateFrame() {
    if (m_controller == nullptr || m_controller->m_entity == nullptr) return;
    Entity* entity = m_controller->m_entity;
    const float t = kStep;
    cocos2d::Vec2 p(entity->getPixPosX() / kPixelsPerMetre, entity->getPixPosY() / kPixelsPerMetre);
    for (auto it = m_moves.begin(); it != m_moves.end();) {
        if ((*it)->run(p) < 0) {
            STATIC_OBJECTMOVEPOOL.freeObject(*it);
            it = m_moves.erase(it);
        } else {
            ++it;
        }
    }
    const float a = m_ax + m_friction;
    const float vx = m_vx;
    m_vx = vx + a * t;
    // At 6 m/s with friction -10 and no other acceleration, one step adds 0.1 - 0.0014 = 0.0986 m,
    // about 3.55 pixels.
    p.x += vx * t + a / 2 * t * t;
    const float vy = m_vy;
    m_vy = vy + m_ay * t;
    const float y = p.y + vy * t + m_ay / 2 * t * t;
    const float z = entity->getPixPosZ() + m_vz * t * kPixelsPerMetre;
    // An entity still rising is not landed, even from below height 0.
    if (m_vy > 0) {
        setPixelPos(p.x * kPixelsPerMetre, y * kPixelsPerMetre, z);
    } else if (y <= 0 && !m_ignoreGravity) {
        m_vy = 0;
        setPixelPos(p.x * kPixelsPerMetre, 0, z);
    } else {
        // An acceleration altered by addGravityY lasts only until the entity stops rising in the
        // air; from there the constant applies again.
        if (!m_ignoreGravity && m_ay != getConstGravity()) m_ay = getConstGravity();
        setPixelPos(p.x * kPixelsPerMetre, y * kPixelsPerMetre, z);
    }
}

}  // namespace fightNS
