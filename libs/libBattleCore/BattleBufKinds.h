#pragma once
#include "BattleBuf.h"
#include "EntityJudge.h"

namespace fightNS {

// Type 1: the fighter's images drawn half transparent; the hit test skips it while it lasts.
class BattleBufInvincibility : public BattleBuf {
public:
    void onEnter() override;
    void onExit() override;
};

// Types 4 and 9: more HP and max HP. Its end never kills: HP and max HP stay at 1 or more.
class BattleBufHPAdd : public BattleBuf {
public:
    void onEnter() override;
    void onExit() override;
};

// A judge number raised by the value on enter and lowered by it on exit; a result below 0 is
// stored as 0 both times, so a debuff larger than the number can leave it higher at the end.
template <float EntityJudge::*Field>
class BattleBufJudgeValue : public BattleBuf {
public:
    void onEnter() override { add(static_cast<float>(m_value)); }
    void onExit() override { add(-static_cast<float>(m_value)); }

private:
    void add(float amount) {
        if (EntityJudge* judge = getJudge()) {
            const float v = judge->*Field + amount;
            judge->*Field = v < 0 ? 0 : v;
        }
    }
};

class BattleBufAttackAdd : public BattleBufJudgeValue<&EntityJudge::m_attack> {};         // 5, 10, 15
class BattleBufDefenceAdd : public BattleBufJudgeValue<&EntityJudge::m_defence> {};       // 6, 11, 16
class BattleBufCritMul : public BattleBufJudgeValue<&EntityJudge::m_critDamage> {};       // 7
class BattleBufCrit : public BattleBufJudgeValue<&EntityJudge::m_crit> {};                // 8
class BattleBufDamageAdd : public BattleBufJudgeValue<&EntityJudge::m_damageAddPecent> {};    // 12
class BattleBufDamageSub : public BattleBufJudgeValue<&EntityJudge::m_damagReducePercent> {};  // 13
class BattleBufHit : public BattleBufJudgeValue<&EntityJudge::m_hit> {};                  // 17

// Types 19 and 20: a larger (fraction above 0) or smaller body, with attack and defence
// changed by the same fraction. The size goes back to what it was before the buff.
class BattleBufModleSize : public BattleBuf {
public:
    void reset() override;
    void onEnter() override;
    void onExit() override;

    float m_fraction = 0;
    float m_prevSize = 1;
    float m_attackBonus = 0;
    float m_defenceBonus = 0;
};

}  // namespace fightNS
