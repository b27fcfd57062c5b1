#pragma once
#include <cstdint>

#include "ActionRepeatFilter.h"
#include "engine/Mat4.h"
#include "engine/Types.h"

namespace fightNS {

// The one outlet of the battle's events: every entity action, damage, henchman call, created
// monster and henchman buff passes here. It applies the event locally (or queues it for the
// brain group's next pass), samples it into the fight record, and on shared maps sends it to the
// game server: actions (686) only on team maps, damage (684 on team maps, 438 otherwise; on a
// boss raid only the own player's) and henchman calls (440) whenever the host type is not 0.
// Owned by the brain group. Main thread only.
class BattleSender {
public:
    static constexpr int kActionId = 686;
    static constexpr int kDamageId = 438;
    static constexpr int kTeamDamageId = 684;
    static constexpr int kMazaiCallId = 440;

    void sendActionData(uint64_t entityId, int actId, int fromState, int toState, int dir, int x, int y);
    // A skill always; a repeated stand never; a repeated move in the same direction once per 20 s.
    bool checkNeedSendAct(int toState, int dir, uint64_t entityId);
    // Creates the monster at once (an id of 0 takes the next automatic id) and returns its id,
    // 0 when it could not be made (no row, or the id is held by a living entity); noted in the
    // fight record in battle scenes; sends nothing.
    uint64_t sendCreateEntity(int monsterId, int camp, int x, int y, int showType, uint64_t entityId, float hpDegree,
                              float attackDegree, float defenceDegree, int level);
    void sendDamageData(int actId, int curFrame, int curState, uint64_t attackerId, uint64_t suffererId,
                        int hitProperId, int damageResult, const cocos2d::Vec2& hitPoint,
                        const cocos2d::Vec3& sufferPoint, int stateFlag);
    void sendCallMazai(int realId, int star, int quality, int qualityLevel, int henchmanLevel, int entityId,
                       int attack, uint64_t ownerId);
    // Noted in the fight record in battle scenes; sends nothing.
    void sendAddBuf(uint64_t entityId, int bufId, int lastTime, int bufValue);
    // Host types 0 to 2 reset the time offset; other values are ignored.
    void updateMapHost(int hostType);
    // A battle starts: no entity has a last-sent action.
    void clearLastActions() { m_lastActData.clear(); }

    int m_timeOffset = 0;
    // The last action sent per entity (to state, server second, direction).
    ActionRepeatFilter m_lastActData;
};

}  // namespace fightNS
