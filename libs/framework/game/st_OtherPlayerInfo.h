#pragma once
#include <cstdint>

#include "AttrIdDefine.h"

namespace fightNS {

// The public record of a player, the own player's and every other one's: its id, the
// attribute block and the 50 skill slots. Getters read the attribute block; the integer ones
// truncate the float to an unsigned value.
struct st_OtherPlayerInfo {
    static constexpr int kSkillSlots = 50;

    st_OtherPlayerInfo();

    uint64_t getId() const { return m_playerId; }
    void setId(uint64_t id) { m_playerId = id; }

    // Stores a value from outside: an id of ATTR_ID_COUNT or more is logged and refused.
    bool setAttr(uint32_t id, float value);
    float getAttr(int id) const { return id >= 0 && id < ATTR_ID_COUNT ? m_attrValues[id] : 0.0f; }
    // The attribute as the unsigned getters give it.
    uint32_t getAttrUnsigned(int id) const;

    float getMaxHp() const { return m_attrValues[ATTR_MAX_HP]; }
    float getAttack() const { return m_attrValues[ATTR_ATTACK]; }
    float getDefence() const { return m_attrValues[ATTR_DEFENCE]; }
    float getHit() const { return m_attrValues[ATTR_HIT]; }
    float getDodge() const { return m_attrValues[ATTR_DODGE]; }
    float getCrit() const { return m_attrValues[ATTR_CRIT]; }
    float getCritAttack() const { return m_attrValues[ATTR_CRIT_ATTACK]; }
    float getDamageAddPecent() const { return m_attrValues[ATTR_DAMAGE_ADD_PERCENT]; }
    float getDamagReducePercent() const { return m_attrValues[ATTR_DAMAGE_REDUCE_PERCENT]; }

    uint32_t getRandSeed() const { return getAttrUnsigned(ATTR_RAND_SEED); }
    uint32_t getWingId() const { return getAttrUnsigned(ATTR_WING_ID); }
    uint32_t getLevel() const { return getAttrUnsigned(ATTR_LEVEL); }
    uint32_t getJob() const { return getAttrUnsigned(ATTR_JOB); }

    uint64_t m_playerId = 0;
    float m_attrValues[ATTR_ID_COUNT];  // by attribute id
    uint32_t m_skills[kSkillSlots];
};

// A float attribute as an unsigned 32-bit value: truncated; NaN and values outside the
// 64-bit range give 0, negative ones wrap as the integer conversion does.
uint32_t attrToUnsigned(float value);

}  // namespace fightNS
