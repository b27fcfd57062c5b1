#pragma once
#include <cstdint>

#include "comm/ObjectPool.h"
#include "comm/PoolItem.h"

class EnterFrameCallSystem;
struct tagSkillSet;

namespace fightNS {

// All variants of one skill share its bind id: the id rounded down to a multiple of 1000.
int getSkillBindId(int skillId);

// One skill's cool-down on the server clock, per bind id and fighter. Idle (ready), pending
// (requested, waiting for the first frame in which the own hero is not in a hit stop) or
// cooling (end time ahead). Only the own player's cool-downs are announced (611).
class SkillItem : public PoolItem {
public:
    // The frame callback that starts a pending cool-down is made here, paused.
    SkillItem();

    // The skill table row of `skillId`; false (and nothing changed) when it has none.
    bool init(int skillId);
    // Ready: the server time has reached the end and nothing is pending.
    bool isCoolDown() const;
    // Starts the cool-down now: end = now + the row's cool-down.
    void coolDown();
    // Delayed: pending until the first frame without hit stop; else at once.
    void makeCoolDown(bool delayed);
    void onEnterFrame(float dt);
    // Back to idle from any state.
    void clearCoolDown();
    void reset() override;
    void dispose() override;

    // The one pool every judge takes its skill items from; kept for the process.
    static ObjectPool<SkillItem>& pool();

    int m_bindId = 0;
    uint64_t m_ownerId = 0;
    const tagSkillSet* m_skillSet = nullptr;
    bool m_pending = false;
    uint64_t m_coolDownEnd = 0;  // server milliseconds; 0 when never used
    EnterFrameCallSystem* m_frameCall = nullptr;
};

}  // namespace fightNS
