#pragma once
#include <cstdint>
#include <set>

#include "engine/Types.h"

namespace fightNS {

class EntityController;
class EntityMonster;

// The monster AI's memory of one fighter for its whole life: its target, its fight flags (state
// buffs), its birth point and job, one timer on the local clock, the combo link (break chain,
// queued act) and the max-hit state. Fight flags 1 and 2 come from the hurt state; other numbers
// mean what the trees make of them. Main thread only.
class MonsterAiPolicy {
public:
    // Binds the fighter's controller, once, when the fighter is first initialised.
    void config(EntityController* controller) { m_controller = controller; }
    // No target, no flags, no timer, no break chain, no queued act, max-hit state false; the
    // birth point and the job stay.
    void reset();

    void addStateBuff(int flag) { m_stateBuffs.insert(flag); }
    void delStateBuff(int flag) { m_stateBuffs.erase(flag); }
    bool isHaveStateBuff(int flag) const { return m_stateBuffs.count(flag) != 0; }
    void setBornPos(int x, int z) {
        m_bornX = x;
        m_bornZ = z;
    }
    int getBornPosX() const { return m_bornX; }
    int getBornPosZ() const { return m_bornZ; }
    // The job the fighter was created with.
    void setJob(int job) { m_job = job; }
    int getJob() const { return m_job; }
    void setMaxHitState(bool on) { m_maxHitState = on; }
    bool getMaxHitState() const { return m_maxHitState; }

    // A timer of `ms` milliseconds from now replaces the previous one.
    void setTimer(int ms);
    // Whether a timer was set since the last reset.
    bool isHaveTimer() const { return m_timerDeadline != -1; }
    // Whether the timer has run out; false without one. Running out does not clear it.
    bool isInTimer() const;

    // Null stores no target.
    void setTargetEnemy(EntityMonster* target);
    // The target while the entity list holds it, active, alive and still the fighter it was
    // (pooled fighters are freed or reused under other ids); otherwise null, and the pointer is
    // dropped.
    EntityMonster* getTargetEnemy();
    // X distance in pixels to the target, or -1 without one, more than 40 pixels off in Z, or
    // once the list no longer holds it under its id. A dead target that is still active counts.
    int getTargetDis();
    // Where to stand, in pixels, to hit a target at `target` from `xDis` pixels away on the
    // fighter's own side; the target's position when the map refuses that point.
    cocos2d::Vec2 getTargetAttackPos(cocos2d::Vec2 target, float xDis) const;

    bool m_breakChain = false;
    int m_queuedAct = -1;
    EntityController* m_controller = nullptr;
    std::set<int> m_stateBuffs;
    int m_bornX = 0;
    int m_bornZ = 0;
    int64_t m_timerDeadline = -1;
    int m_job = 0;
    uint64_t m_targetId = 0;
    EntityMonster* m_target = nullptr;
    bool m_maxHitState = false;
};

}  // namespace fightNS
