#pragma once
#include "inc/tables/TableRecord.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Records of the first-generation henchman tables. Packed, copied raw from the files; `id` at
// offset 0; reservedNN fields are bytes no reader touches. Every table that carries three
// values carries main attributes 1, 2 (the life value) and 3 in that order.

#pragma pack(push, 1)

// MaChaiSet: one row per henchman.
struct tagMaChaiSet {
    int32_t id;
    char name[46];
    int32_t avatarId;
    char reserved54[300];
    int32_t skillBase;  // skill at training level d is row skillBase + d
    int32_t buffBase;   // buff at training level d >= 3 is row buffBase + d - 3; 0 = none
    int32_t dupItem;    // given instead when the henchman is already owned
    int32_t dupCount;
    float modelSize;
    int32_t baseAttr[3];
    char reserved386[28];
    char fightName[30];  // the name its plunder fighter goes by: the fight's behaviour tree
    int32_t fightBonus;
    char reserved448[4];
};

// MaChaiExpSet: experience needed per level, by quality 0 to 3.
struct tagMaChaiExpSet {
    int32_t id;  // henchman level
    int32_t exp[4];
    char reserved20[16];
};

// MaChaiLevelUpProperSet: growth of the main attributes per level.
struct tagMaChaiLevelUpProperSet {
    int32_t id;
    float growth[3];
};

// MaChaiStarUpProperSet: what each star adds.
struct tagMaChaiStarUpProperSet {
    int32_t id;
    float growthPerStar[3];
    int32_t attrPerStar[3];
};

// MaChaiStarUpRequireSet: by henchman id and star.
struct tagMaChaiStarUpRequireSet {
    int32_t id;
    int32_t star;
    char reserved8[12];
    int32_t maxLevel;  // no more experience is gained at this level
};

// MaChaiTrainUpProperSet: main attributes per training level.
struct tagMaChaiTrainUpProperSet {
    int32_t id;
    int32_t attrPerTrain[3];
};

// MaChaiTrainRequireSet: by henchman id and training level.
struct tagMaChaiTrainRequireSet {
    int32_t id;
    int32_t train;
    char reserved8[36];
    int32_t trainAttr[3];
};

struct tagMaChaiMaterial {
    int32_t itemId;  // 0 = unused entry
    int32_t count;
};

// MaChaiEquipSet: henchman equipment and its pieces (ids 92000 to 98999).
struct tagMaChaiEquipSet {
    int32_t id;
    char name[30];
    char desc[100];
    char icon[20];
    int32_t quality;
    int32_t level;  // henchman level needed to wear it
    tagMaChaiMaterial materials[3];
    int32_t attr[3];
    int32_t kind;  // 1 = equipment, 2 = a piece
};

// MaChaiSkillSet.
struct tagMaChaiSkillSet {
    int32_t id;
    char name[50];
    char desc[200];
    int32_t level;
    float hpFactor;     // battle life = hpFactor x main attribute 2
    float battleValue;  // handed unchanged to the henchman's battle judge
    char reserved266[20];
    int32_t fightBonus;
};

// MaChaiBuffSet: the buff a henchman casts on its owner when called.
struct tagMaChaiBuffSet {
    int32_t id;
    char name[50];
    int32_t level;
    char desc[228];
    int32_t kind;  // 1 to 20, see MaChaiBuffKind
    float value;
    float duration;  // seconds
    int32_t fightBonus;
};

// MaChaiSupportOpenSet: support slots 1 to 5.
struct tagMaChaiSupportOpenSet {
    int32_t id;
    int32_t openLevel;
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagMaChaiSet, 452);
TABLE_FIELD_AT(tagMaChaiSet, name, 4);
TABLE_FIELD_AT(tagMaChaiSet, avatarId, 50);
TABLE_FIELD_AT(tagMaChaiSet, skillBase, 354);
TABLE_FIELD_AT(tagMaChaiSet, buffBase, 358);
TABLE_FIELD_AT(tagMaChaiSet, dupItem, 362);
TABLE_FIELD_AT(tagMaChaiSet, dupCount, 366);
TABLE_FIELD_AT(tagMaChaiSet, modelSize, 370);
TABLE_FIELD_AT(tagMaChaiSet, baseAttr, 374);
TABLE_FIELD_AT(tagMaChaiSet, fightBonus, 444);

TABLE_RECORD_SIZE(tagMaChaiExpSet, 36);
TABLE_FIELD_AT(tagMaChaiExpSet, exp, 4);

TABLE_RECORD_SIZE(tagMaChaiLevelUpProperSet, 16);
TABLE_FIELD_AT(tagMaChaiLevelUpProperSet, growth, 4);

TABLE_RECORD_SIZE(tagMaChaiStarUpProperSet, 28);
TABLE_FIELD_AT(tagMaChaiStarUpProperSet, growthPerStar, 4);
TABLE_FIELD_AT(tagMaChaiStarUpProperSet, attrPerStar, 16);

TABLE_RECORD_SIZE(tagMaChaiStarUpRequireSet, 24);
TABLE_FIELD_AT(tagMaChaiStarUpRequireSet, star, 4);
TABLE_FIELD_AT(tagMaChaiStarUpRequireSet, maxLevel, 20);

TABLE_RECORD_SIZE(tagMaChaiTrainUpProperSet, 16);
TABLE_FIELD_AT(tagMaChaiTrainUpProperSet, attrPerTrain, 4);

TABLE_RECORD_SIZE(tagMaChaiTrainRequireSet, 56);
TABLE_FIELD_AT(tagMaChaiTrainRequireSet, train, 4);
TABLE_FIELD_AT(tagMaChaiTrainRequireSet, trainAttr, 44);

TABLE_RECORD_SIZE(tagMaChaiEquipSet, 202);
TABLE_FIELD_AT(tagMaChaiEquipSet, name, 4);
TABLE_FIELD_AT(tagMaChaiEquipSet, desc, 34);
TABLE_FIELD_AT(tagMaChaiEquipSet, icon, 134);
TABLE_FIELD_AT(tagMaChaiEquipSet, quality, 154);
TABLE_FIELD_AT(tagMaChaiEquipSet, level, 158);
TABLE_FIELD_AT(tagMaChaiEquipSet, materials, 162);
TABLE_FIELD_AT(tagMaChaiEquipSet, attr, 186);
TABLE_FIELD_AT(tagMaChaiEquipSet, kind, 198);

TABLE_RECORD_SIZE(tagMaChaiSkillSet, 290);
TABLE_FIELD_AT(tagMaChaiSkillSet, desc, 54);
TABLE_FIELD_AT(tagMaChaiSkillSet, level, 254);
TABLE_FIELD_AT(tagMaChaiSkillSet, hpFactor, 258);
TABLE_FIELD_AT(tagMaChaiSkillSet, battleValue, 262);
TABLE_FIELD_AT(tagMaChaiSkillSet, fightBonus, 286);

TABLE_RECORD_SIZE(tagMaChaiBuffSet, 302);
TABLE_FIELD_AT(tagMaChaiBuffSet, level, 54);
TABLE_FIELD_AT(tagMaChaiBuffSet, desc, 58);
TABLE_FIELD_AT(tagMaChaiBuffSet, kind, 286);
TABLE_FIELD_AT(tagMaChaiBuffSet, value, 290);
TABLE_FIELD_AT(tagMaChaiBuffSet, duration, 294);
TABLE_FIELD_AT(tagMaChaiBuffSet, fightBonus, 298);

TABLE_RECORD_SIZE(tagMaChaiSupportOpenSet, 8);
TABLE_FIELD_AT(tagMaChaiSupportOpenSet, openLevel, 4);

namespace fightNS {

// What a henchman buff does to its owner for its duration.
enum class MaChaiBuffKind : int32_t {
    Invincible = 1,
    SuperArmour = 2,
    RecoverLife = 3,
    LifeByCurrent = 4,
    AttackByCurrent = 5,
    DefenceByCurrent = 6,
    CritMultiplier = 7,
    CritChance = 8,
    Life = 9,
    Attack = 10,
    Defence = 11,
    DamageDealt = 12,
    DamageTaken = 13,
    ClearEnemyBuffs = 14,
    EnemyAttackDown = 15,
    EnemyDefenceDown = 16,
    EnemyHitDown = 17,
    ClearCoolDowns = 18,
    ModelSizeUp = 19,
    EnemyModelSizeDown = 20,
};

// The tables the first-generation henchman rules read, borrowed from the table store.
struct MaChaiTables {
    const ResMapTempete<tagMaChaiSet>& henchmen;
    const ResMapTempete<tagMaChaiLevelUpProperSet>& levelUp;
    const ResMapTempete<tagMaChaiStarUpProperSet>& starUp;
    const ResMapTempete<tagMaChaiTrainUpProperSet>& trainUp;
    const ResMultiMapTempete<tagMaChaiTrainRequireSet>& trainRequire;
    const ResMapTempete<tagMaChaiEquipSet>& equipment;
    const ResMapTempete<tagMaChaiSkillSet>& skills;
    const ResMapTempete<tagMaChaiBuffSet>& buffs;
};

// A henchman's state as the rules see it.
struct MaChaiState {
    int id = 0;
    int level = 0;
    int star = 0;
    int train = 0;
    std::vector<int> equipment;  // MaChaiEquipSet ids worn; unknown ids add nothing
};

// Main attributes 1, 2, 3. `levelWeights` are the first three values of formula constant 6.
// A henchman without a MaChaiSet row has all three at 0; missing growth rows add nothing.
std::array<double, 3> machaiMainAttrs(const MaChaiTables& tables, const MaChaiState& state,
                                      const std::array<float, 3>& levelWeights);

// The fighting value: unsigned truncation of the weighted main attributes (weights: the
// first three values of formula constant 1) plus the bonuses of the row, its skill and,
// from training level 3, its buff. 0 without a MaChaiSet row.
uint32_t machaiFightValue(const MaChaiTables& tables, const MaChaiState& state,
                          const std::array<float, 3>& levelWeights, const std::array<float, 3>& fightWeights);

// The skill row at training level `train`, or null.
const tagMaChaiSkillSet* machaiSkillAt(const MaChaiTables& tables, const tagMaChaiSet& henchman, int train);

// The buff row at training level `train`: null at training level 2 or below, for a buffBase
// of 0 and when the row is missing.
const tagMaChaiBuffSet* machaiBuffAt(const MaChaiTables& tables, const tagMaChaiSet& henchman, int train);

// Experience to the next level for a quality: exp[quality] of the level's row; 0 for a
// quality outside 0 to 3 or a missing row.
int machaiExpToNext(const ResMapTempete<tagMaChaiExpSet>& table, int level, int quality);

// Highest level at a star, or 0 when the (id, star) row is missing.
int machaiMaxLevelAtStar(const ResMultiMapTempete<tagMaChaiStarUpRequireSet>& table, int id, int star);

// Support slots open at `roleLevel`: the rows whose openLevel the level reaches.
int machaiSupportOpenCount(const ResMapTempete<tagMaChaiSupportOpenSet>& table, int roleLevel);

// An equipment row made by composing: any material entry names an item.
bool machaiEquipIsComposed(const tagMaChaiEquipSet& equip);

// Whether `count` pieces of `equipId` can be made from what `owned` reports: every material
// entry is held `count` times over, or is itself composed and can be made in that multiplied
// count. A recipe that loops back on itself, or nests deeper than any table needs, cannot be made.
bool machaiEquipCanCompose(const ResMapTempete<tagMaChaiEquipSet>& table, int equipId, int64_t count,
                           const std::function<int64_t(int itemId)>& owned);

}  // namespace fightNS
