#pragma once

namespace fightNS {

// Attribute ids: one id space, 0 to 65, for a player's numeric attributes. It keys
// PlayerBaseInfo (attrid/attrval), PlayerAttr, PlayerAttrByIdRequest, the attr list of
// GetUserDetailAnswer and the attribute entries of the configuration records. Ids without a
// name here are carried and stored by number.
enum AttrIdDefine : int {
    ATTR_MAX_HP = 1,
    ATTR_ATTACK = 2,
    ATTR_DEFENCE = 3,
    ATTR_HIT = 6,
    ATTR_DODGE = 7,
    ATTR_CRIT = 8,
    ATTR_TOUGH = 9,
    ATTR_CRIT_ATTACK = 10,
    ATTR_DAMAGE_ADD_PERCENT = 24,
    ATTR_DAMAGE_REDUCE_PERCENT = 25,
    ATTR_RAND_SEED = 26,
    ATTR_VIP_LEVEL = 31,
    ATTR_SCENE_ID = 32,
    ATTR_POS_X = 33,
    ATTR_POS_Y = 34,
    ATTR_AVATAR_ID = 35,
    ATTR_WING_ID = 36,
    ATTR_GOLD = 37,
    ATTR_DIAMOND = 38,
    ATTR_POWER = 39,
    ATTR_EXP = 40,
    ATTR_LEVEL = 41,
    ATTR_JOB = 42,
    ATTR_FIGHTING_CAPACITY = 43,
    ATTR_MYSTERY_SHOP_STATE = 44,
    ATTR_STRENGTH_RESET_TIME = 46,
    ATTR_TITLE_ID = 47,
    ATTR_ARENA_GOLD = 48,
    ATTR_DRAGON_SOUL = 49,
    ATTR_TMP_VIP_LEVEL = 50,
    ATTR_SWEEP_BOOK = 52,
    ATTR_RED_JIFEN = 56,
    ATTR_POWER_REFRESH_TIME = 57,
    ATTR_JIN_DOU = 58,
    ATTR_OLD_MAN_MYSTERY_SHOP_STATE = 59,
    ATTR_WING_POWER = 60,
    ATTR_WING_POWER_BUY_TIMES = 61,
    ATTR_HAPPY_VALUE = 62,
    ATTR_FAME_NUM = 63,
    ATTR_PET = 64,
    ATTR_SKIN = 65,

    ATTR_ID_COUNT = 66,  // ids 0 to 65
};

// True for the attributes whose getters hand out the value with its fraction (combat values,
// percentages, the temporary VIP level and sweep tickets); the rest are read as unsigned.
bool isFloatAttr(int id);

}  // namespace fightNS
