#include "MonsterAiPolicy.h"

#include "EntityJudge.h"
#include "EntityMonster.h"

namespace fightNS {

void MonsterAiPolicy::reset() {
    m_target = nullptr;
    m_targetId = 0;
    m_stateBuffs.clear();
    m_maxHitState = false;
    m_breakChain = false;
    m_queuedAct = -1;
}

void MonsterAiPolicy::setTargetEnemy(EntityMonster* target) {
    m_target = target;
    m_targetId = target != nullptr ? target->getEntityId() : 0;
}

EntityMonster* MonsterAiPolicy::getTargetEnemy() {
    if (m_target == nullptr) return nullptr;
    const bool dead = m_target->m_judge != nullptr && m_target->m_judge->isDie();
    if (m_target->m_active == 0 || dead || m_target->getEntityId() != m_targetId) m_target = nullptr;
    return m_target;
}

}  // namespace fightNS
