/*
 * Keeps what the AI nodes of one fighter remember between steps and answers distance and position
 * questions about the target. The target is held as a pointer together with the entity id it had
 * when chosen; both are checked against the entity list before the kept pointer is read again,
 * since the fighter behind it can go away between two calls. Positions are map pixels, with a
 * Vec2's y standing for the ground Z.
 */
#include "MonsterAiPolicy.h"

#include <cmath>
#include <cstdlib>

#include "EntityController.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IMapInterFace.h"
#include "MapManager.h"
#include "comm/WallClock.h"

namespace fightNS {

namespace {
constexpr int kLineDepth = 40;
constexpr float kAttackDepth = 20;

// A target that died goes back to its pool, which may free it or lend it to another fighter:
// only the entity list can tell, without reading it, whether it is still the one kept.
bool stillListed(const EntityMonster* target, uint64_t id) { return EntityManager::isListedInBattle(target, id); }
}  // namespace

void MonsterAiPolicy::reset() {
    m_target = nullptr;
    m_targetId = 0;
    m_stateBuffs.clear();
    m_timerDeadline = -1;
    m_maxHitState = false;
    m_breakChain = false;
    m_queuedAct = -1;
}

void MonsterAiPolicy::setTimer(int ms) {
    m_timerDeadline = static_cast<int64_t>(getNowTimeUsec()) + static_cast<int64_t>(ms);
}

bool MonsterAiPolicy::isInTimer() const {
    // Unsigned, so "no timer" (-1) is never reached.
    return getNowTimeUsec() >= static_cast<uint64_t>(m_timerDeadline);
}

void MonsterAiPolicy::setTargetEnemy(EntityMonster* target) {
    m_target = target;
    m_targetId = target != nullptr ? target->getEntityId() : 0;
}

EntityMonster* MonsterAiPolicy::getTargetEnemy() {
    if (m_target == nullptr) return nullptr;
    // The list check has to come first: the judge may be read only once the pointer is known to be
    // still that fighter.
    if (!stillListed(m_target, m_targetId) || (m_target->m_judge != nullptr && m_target->m_judge->isDie()))
        m_target = nullptr;
    return m_target;
}

int MonsterAiPolicy::getTargetDis() {
    if (m_target == nullptr) return -1;
    if (!stillListed(m_target, m_targetId)) {
        m_target = nullptr;
        return -1;
    }
    if (m_controller == nullptr || m_controller->m_entity == nullptr) return -1;
    const Entity* self = m_controller->m_entity;
    const int ownZ = static_cast<int>(self->getPixPosZ());
    const int targetZ = static_cast<int>(m_target->getPixPosZ());
    // Both Z values were cut to whole pixels: 100.9 against 140.2 differs by 40 and still counts
    // as in line, while 100.9 against 141 gives -1.
    if (std::abs(ownZ - targetZ) > kLineDepth) return -1;
    return static_cast<int>(std::fabs(self->getPixPosX() - m_target->getPixPosX()));
}

cocos2d::Vec2 MonsterAiPolicy::getTargetAttackPos(cocos2d::Vec2 target, float xDis) const {
    if (m_controller == nullptr || m_controller->m_entity == nullptr) return target;
    const Entity* self = m_controller->m_entity;
    const float ownX = self->getPixPosX(), ownZ = self->getPixPosZ();
    float z = ownZ;
    // On each axis a fighter already near enough keeps its own coordinate, otherwise it stops at
    // the near edge. From (100, 200) to a target at (400, 260) with xDis 80 the result is (320,
    // 240).
    if (std::fabs(ownZ - target.y) > kAttackDepth) z = ownZ - target.y > 0 ? target.y + kAttackDepth : target.y - kAttackDepth;
    float x = ownX;
    if (std::fabs(ownX - target.x) > xDis) x = ownX - target.x > 0 ? target.x + xDis : target.x - xDis;
    MapManager* map = IMapInterFace::mapManager;
    // Without a map the point is returned unchecked.
    if (map != nullptr && !map->checkEnabel(ownX, ownZ, x, z)) return target;
    return cocos2d::Vec2(x, z);
}

}  // namespace fightNS
