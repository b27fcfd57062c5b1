#pragma once
#include <cstdint>
#include <set>

namespace fightNS {

class EntityController;
class EntityMonster;

// The monster AI's memory of one fighter: its target, its fight flags (state buffs), its job,
// the combo link (break chain, queued act) and the max-hit state.
class MonsterAiPolicy {
public:
    // Binds the fighter's controller, once, when the fighter is first initialised.
    void config(EntityController* controller) { m_controller = controller; }
    // No target, no flags, no break chain, no queued act, max-hit state false; the job stays.
    void reset();

    // Sets a fight flag.
    void addStateBuff(int flag) { m_stateBuffs.insert(flag); }
    void delStateBuff(int flag) { m_stateBuffs.erase(flag); }
    bool isHaveStateBuff(int flag) const { return m_stateBuffs.count(flag) != 0; }
    // The job whose AI the fighter follows.
    void setJob(int job) { m_job = job; }
    int getJob() const { return m_job; }
    void setMaxHitState(bool on) { m_maxHitState = on; }
    bool getMaxHitState() const { return m_maxHitState; }

    void setTargetEnemy(EntityMonster* target);
    // The target while it is active, alive and still the fighter it was (pooled fighters are
    // reused under other ids); otherwise null, and the pointer is dropped.
    EntityMonster* getTargetEnemy();

    bool m_breakChain = false;
    int m_queuedAct = -1;
    EntityController* m_controller = nullptr;
    std::set<int> m_stateBuffs;
    int m_job = 0;
    uint64_t m_targetId = 0;
    EntityMonster* m_target = nullptr;
    bool m_maxHitState = false;
};

}  // namespace fightNS
