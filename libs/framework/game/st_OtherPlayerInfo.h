#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "game/BaseAttr.h"

class PlayerBaseInfo;
class SkillListAnswer;

namespace fightNS {

// One henchman of a player as its list answer gave it; `attack` is the henchman's attack
// total, truncated.
struct fightMachaiBaseInfo {
    int32_t id = 0;
    int32_t star = 0;
    int32_t quality = 0;
    int32_t qualityLevel = 0;
    int32_t level = 0;
    int32_t attack = 0;
    int32_t state = 0;
};

// The public record of a player, the own player's and every other one's. A plain record: the
// owner sets the id, HP, camp, AI timer, henchman cursor and pet move frames before use.
// Getters read the attribute block; most truncate the float to an unsigned integer.
struct st_OtherPlayerInfo {
    static constexpr int kSkillSlots = 50;

    st_OtherPlayerInfo();

    uint64_t getId() const { return m_playerId; }
    void setId(uint64_t id) { m_playerId = id; }

    // Stores a value from outside: an id of ATTR_ID_COUNT or more is logged and refused.
    bool setAttr(uint32_t id, double value);
    double getAttr(int id) const { return m_attr.values.get(id); }
    // The attribute as the unsigned getters give it: truncated, negative and NaN give 0.
    uint32_t getAttrUnsigned(int id) const { return m_attr.values.getUint(id); }

    float getMaxHp() const { return m_attr.values.getFloat(ATTR_MAX_HP); }
    float getAttack() const { return m_attr.values.getFloat(ATTR_ATTACK); }
    float getDefence() const { return m_attr.values.getFloat(ATTR_DEFENCE); }
    float getHit() const { return m_attr.values.getFloat(ATTR_HIT); }
    float getDodge() const { return m_attr.values.getFloat(ATTR_DODGE); }
    float getCrit() const { return m_attr.values.getFloat(ATTR_CRIT); }
    float getTough() const { return m_attr.values.getFloat(ATTR_TOUGH); }
    float getCritAttack() const { return m_attr.values.getFloat(ATTR_CRIT_ATTACK); }
    float getDamageAddPecent() const { return m_attr.values.getFloat(ATTR_DAMAGE_ADD_PERCENT); }
    float getDamagReducePercent() const { return m_attr.values.getFloat(ATTR_DAMAGE_REDUCE_PERCENT); }
    float getTmpVipLevel() const { return m_attr.values.getFloat(ATTR_TMP_VIP_LEVEL); }
    float getSweepBook() const { return m_attr.values.getFloat(ATTR_SWEEP_BOOK); }

    uint32_t getRandSeed() const { return getAttrUnsigned(ATTR_RAND_SEED); }
    uint32_t getVipLevel() const { return getAttrUnsigned(ATTR_VIP_LEVEL); }
    uint32_t getSceneId() const { return getAttrUnsigned(ATTR_SCENE_ID); }
    uint32_t getPosX() const { return getAttrUnsigned(ATTR_POS_X); }
    uint32_t getPosY() const { return getAttrUnsigned(ATTR_POS_Y); }
    uint32_t getAvatarId() const { return getAttrUnsigned(ATTR_AVATAR_ID); }
    uint32_t getWingId() const { return getAttrUnsigned(ATTR_WING_ID); }
    uint32_t getGold() const { return getAttrUnsigned(ATTR_GOLD); }
    uint32_t getDiamond() const { return getAttrUnsigned(ATTR_DIAMOND); }
    uint32_t getPower() const { return getAttrUnsigned(ATTR_POWER); }
    uint32_t getExp() const { return getAttrUnsigned(ATTR_EXP); }
    uint32_t getLevel() const { return getAttrUnsigned(ATTR_LEVEL); }
    uint32_t getJob() const { return getAttrUnsigned(ATTR_JOB); }
    uint32_t getFightingCapacity() const { return getAttrUnsigned(ATTR_FIGHTING_CAPACITY); }
    uint32_t getMysteryShopState() const { return getAttrUnsigned(ATTR_MYSTERY_SHOP_STATE); }
    uint32_t getStrengthResetTime() const { return getAttrUnsigned(ATTR_STRENGTH_RESET_TIME); }
    uint32_t getTitleId() const { return getAttrUnsigned(ATTR_TITLE_ID); }
    uint32_t getArenaGold() const { return getAttrUnsigned(ATTR_ARENA_GOLD); }
    uint32_t getDragonSoul() const { return getAttrUnsigned(ATTR_DRAGON_SOUL); }
    uint32_t getRedJiFen() const { return getAttrUnsigned(ATTR_RED_JIFEN); }
    uint32_t getPowerRefreshTime() const { return getAttrUnsigned(ATTR_POWER_REFRESH_TIME); }
    uint32_t getJinDou() const { return getAttrUnsigned(ATTR_JIN_DOU); }
    uint32_t getOldManMysteryShopState() const { return getAttrUnsigned(ATTR_OLD_MAN_MYSTERY_SHOP_STATE); }
    uint32_t getWingPower() const { return getAttrUnsigned(ATTR_WING_POWER); }
    uint32_t getWingPowerBuyTimes() const { return getAttrUnsigned(ATTR_WING_POWER_BUY_TIMES); }
    uint32_t getHappyValue() const { return getAttrUnsigned(ATTR_HAPPY_VALUE); }
    uint32_t getFameNum() const { return getAttrUnsigned(ATTR_FAME_NUM); }
    uint32_t getPet() const { return getAttrUnsigned(ATTR_PET); }
    uint32_t getSkin() const { return getAttrUnsigned(ATTR_SKIN); }

    int32_t getCampType() const { return m_campType; }
    std::string getName() const { return m_attr.name; }
    void setName(const std::string& name) { m_attr.name = name; }
    // The larger of the VIP level and the temporary one.
    uint32_t getMyselfVipLevel() const;

    void setSceneId(uint32_t sceneId) { m_attr.values.set(ATTR_SCENE_ID, sceneId); }
    void setMysteryShopState() { m_attr.values.set(ATTR_MYSTERY_SHOP_STATE, 0); }
    void setOldManMysteryShopState() { m_attr.values.set(ATTR_OLD_MAN_MYSTERY_SHOP_STATE, 0); }

    // Completes a skill-list answer before it is stored: every visible skill table row of this
    // player's job and level that is no family head (id multiple of 1000) and whose hundred is
    // not listed yet is appended.
    void judgeSkillList(SkillListAnswer* answer) const;
    // Whether a listed, visible skill (never 1, at most 10,000,000) shares id's hundred.
    static bool isInSkillList(int id, const SkillListAnswer* answer);

    uint64_t m_playerId = 0;
    int32_t m_curHp = 0;
    int32_t m_campType = 0;
    BaseAttr m_attr;
    uint32_t m_skills[kSkillSlots];
    float m_aiTimer = 0.0f;
    std::vector<fightMachaiBaseInfo> m_machais;
    int32_t m_machaiCursor = 0;
    // Server seconds before which the battle calls none of the player's henchmen.
    uint64_t m_machaiNextCallTime = 0;
    uint64_t m_petEntityId = 0;
    time_t m_petStateTime = 0;
    int32_t m_petRandomMoveFrames = 0;
    int32_t m_petAiState = 2;
};

// A float attribute as an unsigned 32-bit value: truncated; NaN and values outside the
// 64-bit range give 0, negative ones wrap as the integer conversion does.
uint32_t attrToUnsigned(float value);

}  // namespace fightNS
