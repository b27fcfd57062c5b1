/*
 * Chooses where a fighter goes, then either starts a walk in a base class or requests a run in one
 * direction. Walking nodes set m_target before calling the base onEnter, and the unit must match:
 * MoveToPointBehavior is given cells of 20 pixels, MoveToPixPointBehavior pixels. The run nodes
 * finish in their enter step, so the tree must enter them again to correct the direction. When
 * there is nobody to approach, the nodes mostly succeed instead of failing, which lets the tree go
 * on.
 */
#include "monsterAI/MonsterMoveActions.h"

#include <cmath>
#include <cstdlib>

#include "EntityController.h"
#include "EntityDoAction.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapManager.h"
#include "MonsterAiPolicy.h"
#include "engine/Random.h"
#include "monsterAI/MonsterNodeTools.h"

namespace fightNS {

namespace {
constexpr float kCellPixels = 20;
constexpr float kTwoPi = 6.283185f;
constexpr float kSeekRadius = 99999;
constexpr float kWalkBackLine = 860;

bool usable(EntityMonster* target) { return target != nullptr && target->m_active != 0; }

// A "fromXDis" of 0 means the role's own attack distance; any other value is used as given.
int attackDistance(const BehaviorAction& node, const Entity* fighter) {
    const int fromXDis = nodeInt(node, "fromXDis");
    return fromXDis != 0 ? fromXDis : roleAttackDis(fighter);
}
}  // namespace

void MoveToPointAction::onEnter() {
    nodeFighter(*this);
    // The division is done in integers before the cast, so the point snaps to a whole cell: a
    // "posX" of 50 gives cell 2, not 2.5.
    m_target = cocos2d::Vec2(static_cast<float>(nodeInt(*this, "posX") / 20), static_cast<float>(nodeInt(*this, "posY") / 20));
    MoveToPointBehavior::onEnter();
}

// The radius is in pixels and the result in cells. With a radius of 100 and a second draw of 0.5,
// the length is 50 pixels, or 2.5 cells from the current position. Since the length is drawn
// evenly, points gather towards the centre.
void WanderAction::onEnter() {
    const int radius = nodeInt(*this, "raduis");
    Entity* fighter = nodeController(*this)->m_entity;
    const float angle = cocos2d::rand_0_1() * kTwoPi;
    const int length = static_cast<int>(cocos2d::rand_0_1() * static_cast<float>(radius));
    m_target = fighter->getPosXZ() + cocos2d::Vec2(std::cos(angle) * static_cast<float>(length) / kCellPixels,
                                                   std::sin(angle) * static_cast<float>(length) / kCellPixels);
    MoveToPointBehavior::onEnter();
}

// Moves in depth only, to the nearer edge of a band around the target. With the fighter at Z 300,
// the target at 200 and "yOffset" 30, the goal is 230 pixels, or 11.5 cells. A fighter already
// inside the band is done.
void MoveToTargetLineAction::onEnter() {
    const int yOffset = nodeInt(*this, "yOffset");
    EntityMonster* target = nodePolicy(*this)->getTargetEnemy();
    Entity* fighter = takeFighter();
    if (!usable(target) || std::fabs(fighter->getPixPosZ() - target->getPixPosZ()) <= static_cast<float>(yOffset)) {
        endWith(BNodeState::Success);
        return;
    }
    const float targetZ = target->getPixPosZ();
    const float z = fighter->getPixPosZ() > targetZ ? targetZ + static_cast<float>(yOffset) : targetZ - static_cast<float>(yOffset);
    m_target = cocos2d::Vec2(fighter->getPosX(), z / kCellPixels);
    MoveToPointBehavior::onEnter();
}

// Heads for the nearest enemy and leaves the policy's target unread.
void SeekTargetAction::onEnter() {
    Entity* fighter = nodeFighter(*this);
    // Set before the search because the exit without an enemy calls onReachPlace without having
    // run the base onEnter.
    m_entity = fighter;
    float radius = kSeekRadius;
    EntityManager* manager = IBattleInterface::entityManager;
    Entity* enemy = manager != nullptr ? manager->getNearEnemy(fighter, radius) : nullptr;
    if (enemy == nullptr) {
        onReachPlace();
        return;
    }
    m_target = fighter->m_aiPolicy->getTargetAttackPos(enemy->getPixPosXZ(), static_cast<float>(attackDistance(*this, fighter)));
    MoveToPixPointBehavior::onEnter();
}

// Unlike SeekTargetAction, follows the target already chosen by the policy.
void MoveToTargetAction::onEnter() {
    EntityMonster* fighter = nodeFighter(*this);
    EntityMonster* target = fighter->m_aiPolicy->getTargetEnemy();
    if (!usable(target)) {
        endWith(BNodeState::Success);
        return;
    }
    m_target = fighter->m_aiPolicy->getTargetAttackPos(target->getPixPosXZ(), static_cast<float>(attackDistance(*this, fighter)));
    MoveToPixPointBehavior::onEnter();
}

void MoveToBornPosAction::onEnter() {
    MonsterAiPolicy* policy = nodePolicy(*this);
    // The born position goes in unscaled, so its values are taken as pixels.
    m_target = cocos2d::Vec2(static_cast<float>(policy->getBornPosX()), static_cast<float>(policy->getBornPosZ()));
    MoveToPixPointBehavior::onEnter();
}

void MoveToRandPosAction::onEnter() {
    nodeFighter(*this);
    MapManager* map = IMapInterFace::mapManager;
    const NodePos cell = map != nullptr ? map->getRandPos() : NodePos();
    // The map returns a cell, which is scaled to pixels for the base: cell (3, 5) becomes (60,
    // 100).
    m_target = cocos2d::Vec2(static_cast<float>(cell.x) * kCellPixels, static_cast<float>(cell.y) * kCellPixels);
    MoveToPixPointBehavior::onEnter();
}

// Each entry makes one decision, depth before X. With gaps of 50 in Z and 100 in X and offsets of
// 10 and 20, the fighter first runs in depth only; once the Z gap is 10 or less, a later entry
// turns it along X. Inside both offsets it stands.
void MoveToTargetAsyncAction::onEnter() {
    m_xOffset = nodeInt(*this, "xOffset");
    m_yOffset = nodeInt(*this, "yOffset");
    Entity* fighter = nodeController(*this)->m_entity;
    m_entity = fighter;
    const int state = fighter->getStateName();
    EntityMonster* target = nodePolicy(*this)->getTargetEnemy();
    if ((state != STATE_STAND && state != STATE_RUN) || !usable(target)) {
        endWith(BNodeState::Success);
        return;
    }
    const float dz = fighter->getPixPosZ() - target->getPixPosZ();
    const float dx = fighter->getPixPosX() - target->getPixPosX();
    if (std::fabs(dz) > static_cast<float>(m_yOffset))
        moveTo(dz > 0 ? DIR_DOWN : DIR_UP);
    else if (std::fabs(dx) > static_cast<float>(m_xOffset))
        moveTo(dx > 0 ? DIR_LEFT : DIR_RIGHT);
    else
        onReachPlace();
    endWith(BNodeState::Success);
}

void MoveToTargetAsyncAction::moveTo(int dir) {
    if (m_entity->getStateName() == STATE_SKILL) return;
    runByDir(m_entity, dir);
}

// A hurt or dead fighter keeps its state; a stand request must not interrupt it.
void MoveToTargetAsyncAction::onReachPlace() {
    const int state = m_entity->getStateName();
    if (state == STATE_HURT || state == STATE_DIE) return;
    m_entity->m_doAction->sendStand();
}

// The direction is fixed to the right, whichever way the fighter faces.
void MoveForwardAction::onEnter() {
    runByDir(nodeFighter(*this), DIR_RIGHT);
    endWith(BNodeState::Success);
}

void WalkBackAction::onEnter() {
    EntityMonster* fighter = nodeFighter(*this);
    EntityMonster* target = fighter->m_aiPolicy->getTargetEnemy();
    if (target == nullptr) {
        endWith(BNodeState::Failure);
        return;
    }
    // The side depends on the target's X alone: at 861 the fighter runs up-left, at 860 up-right.
    const int dir = target->getPixPosX() > kWalkBackLine ? DIR_UP_LEFT : DIR_UP_RIGHT;
    // During a skill no run is requested, yet the node still succeeds.
    if (fighter->getStateName() != STATE_SKILL) runByDir(fighter, dir);
    endWith(BNodeState::Success);
}

}  // namespace fightNS
