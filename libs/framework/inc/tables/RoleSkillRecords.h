#pragma once
#include "inc/tables/TableRecord.h"

// Records of the role, skill, monster and stage tables. Packed, copied raw from the files;
// `id` at offset 0 except where noted; reservedNN fields are bytes no reader touches.

#pragma pack(push, 1)

// ExpSet: one row per role level.
struct tagExpSet {
    int32_t id;          // role level
    int32_t exp;         // experience total at which the level begins
    int32_t maxStamina;  // stamina cap at this level
    char reserved12[4];
};

// RoleAttrSet: held by RoleAttrDataMap, keyed by `key`; no feature reads the rows.
struct tagRoleAttrSet {
    int32_t id;
    int32_t key;
    char reserved8[12];
};

// AvatarResSet: models of roles, henchmen and monsters.
struct tagAvatarResSet {
    int32_t id;
    char model[120];  // action files "role/<model>.mobile"; empty = no model
    char icon[20];    // head icon sprite frame
};

// SkillSet: a family is the block of ids sharing id / 1000; id 1 belongs to no family.
struct tagSkillSet {
    int32_t id;
    char name[150];
    int32_t bindSlot;
    int32_t iJob;
    int32_t needLevel;
    char desc[150];
    char nextDesc[150];
    int32_t skillClass;
    int32_t rank;
    int32_t bindable;
    int32_t damagePercent;
    int32_t maxHits;
    int32_t damageFlat;
    int32_t coolDown;  // milliseconds before the skill is ready again
    int32_t upgradeCost;
    char icon[150];
    int32_t damageRange;
    int32_t bindValue;
    char reserved656[24];
    int32_t hidden;  // 1 = left out of the next-rank search and of button binding
};

// BuffIconSet: henchman buff icons of the battle screen.
struct tagBuffIconSet {
    int32_t id;
    char icon[32];  // empty = no icon
};

// MonsterSet: monsters and bosses.
struct tagMonsterSet {
    int32_t id;
    char name[100];
    int32_t avatarId;
    int32_t hp;
    int32_t attack;
    int32_t defence;
    int32_t crit;
    int32_t critResist;
    int32_t hit;
    int32_t dodge;
    int32_t level;
    float modelScale;
    int32_t damageReduce;
    int32_t damageAdd;
    int32_t aiParam;
    char aiName[120];
    int32_t kind;  // 1 to 5
    int32_t talkId;
    int32_t hpBars;
};

// One opening condition of a map.
struct tagUnLockCond {
    int32_t type;  // 1 level, 2 VIP level, 3 stage cleared, 4 main quest finished; else none
    int32_t value;
};

// MapSet: stages and maps.
struct tagMapSet {
    int32_t id;
    int32_t type;
    int32_t chapter;
    int32_t cityId;
    char name[40];
    char desc[100];
    char icon[20];
    int32_t bgmId;
    int32_t spawn[4];  // (x, y) normally, then (x, y) while the side flag is set
    char sceneName[20];
    int32_t timeLimit;
    int32_t walkPoint[2];
    int32_t walkPoint2[2];
    char mapFolder[20];
    int32_t stamina;
    int32_t recommendPower;
    char reserved264[8];
    int32_t dailyLimit;
    int32_t arenaCooldown;  // seconds between arena challenges (first arena map)
    char reserved280[8];
    int32_t unlockCount;
    char reserved292[4];
    tagUnLockCond unlock[2];
    int32_t raidRewardId;
    int32_t bossId;
    int32_t iconCount;
    int32_t iconIds[10];
    int32_t iMountGroupNum;
    int32_t mountGroups[10];
    int32_t maxOthers;
};

// HateSet: walked in file order by monster targeting.
struct tagHateSet {
    int32_t threshold;  // exclusive upper bound of the row's distances; also the key
    int32_t value;
};

// FightNumLevel: fighting-capacity grades.
struct tagFightNumLevel {
    int32_t id;
    int32_t maxValue;
    int32_t minValue;
    char image[20];  // picture name without ".png"
};

// FightNumUp: held; no feature reads the rows.
struct tagFightNumUp {
    int32_t id;
    char reserved4[44];
};

// One entry of a grow-stronger page.
struct tagIwillBeStrongEntry {
    char reserved0[4];
    char name[50];
    char text[150];
};

// IwillBeStrongUiSet: pages of the grow-stronger screen, numbered from 1.
struct tagIwillBeStrongSet {
    int32_t id;
    char title[50];
    int32_t iconFlag;
    char subtitle[50];
    int32_t uiId;
    int32_t entryCount;  // 0 to 5
    tagIwillBeStrongEntry entries[5];
};

// GetEquipWay: where an item or material is obtained.
struct tagGetEquipWay {
    int32_t id;
    int32_t textId;
    char reserved8[40];
    int32_t stageCount;  // 0 = show textId instead
    int32_t stages[16];
};

// One entry of a reward list; itemId 0 is an empty slot.
struct tagCommonRewardEntry {
    int32_t itemId;
    int32_t amount;
    char reserved8[8];
};

// CommonRewardSet: reward lists referred to by number.
struct tagCommonRewardSet {
    int32_t id;
    int32_t jobFiltered;
    int32_t count;
    int32_t showCount;
    char reserved16[4];
    tagCommonRewardEntry entries[40];
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagExpSet, 16);
TABLE_FIELD_AT(tagExpSet, exp, 4);
TABLE_FIELD_AT(tagExpSet, maxStamina, 8);

TABLE_RECORD_SIZE(tagRoleAttrSet, 20);
TABLE_FIELD_AT(tagRoleAttrSet, key, 4);

TABLE_RECORD_SIZE(tagAvatarResSet, 144);
TABLE_FIELD_AT(tagAvatarResSet, model, 4);
TABLE_FIELD_AT(tagAvatarResSet, icon, 124);

TABLE_RECORD_SIZE(tagSkillSet, 684);
TABLE_FIELD_AT(tagSkillSet, name, 4);
TABLE_FIELD_AT(tagSkillSet, bindSlot, 154);
TABLE_FIELD_AT(tagSkillSet, iJob, 158);
TABLE_FIELD_AT(tagSkillSet, needLevel, 162);
TABLE_FIELD_AT(tagSkillSet, desc, 166);
TABLE_FIELD_AT(tagSkillSet, nextDesc, 316);
TABLE_FIELD_AT(tagSkillSet, skillClass, 466);
TABLE_FIELD_AT(tagSkillSet, rank, 470);
TABLE_FIELD_AT(tagSkillSet, bindable, 474);
TABLE_FIELD_AT(tagSkillSet, damagePercent, 478);
TABLE_FIELD_AT(tagSkillSet, maxHits, 482);
TABLE_FIELD_AT(tagSkillSet, damageFlat, 486);
TABLE_FIELD_AT(tagSkillSet, coolDown, 490);
TABLE_FIELD_AT(tagSkillSet, upgradeCost, 494);
TABLE_FIELD_AT(tagSkillSet, icon, 498);
TABLE_FIELD_AT(tagSkillSet, damageRange, 648);
TABLE_FIELD_AT(tagSkillSet, bindValue, 652);
TABLE_FIELD_AT(tagSkillSet, hidden, 680);

TABLE_RECORD_SIZE(tagBuffIconSet, 36);
TABLE_FIELD_AT(tagBuffIconSet, icon, 4);

TABLE_RECORD_SIZE(tagMonsterSet, 288);
TABLE_FIELD_AT(tagMonsterSet, avatarId, 104);
TABLE_FIELD_AT(tagMonsterSet, hp, 108);
TABLE_FIELD_AT(tagMonsterSet, critResist, 124);
TABLE_FIELD_AT(tagMonsterSet, level, 136);
TABLE_FIELD_AT(tagMonsterSet, modelScale, 140);
TABLE_FIELD_AT(tagMonsterSet, aiParam, 152);
TABLE_FIELD_AT(tagMonsterSet, aiName, 156);
TABLE_FIELD_AT(tagMonsterSet, kind, 276);
TABLE_FIELD_AT(tagMonsterSet, talkId, 280);
TABLE_FIELD_AT(tagMonsterSet, hpBars, 284);

TABLE_RECORD_SIZE(tagUnLockCond, 8);

TABLE_RECORD_SIZE(tagMapSet, 412);
TABLE_FIELD_AT(tagMapSet, chapter, 8);
TABLE_FIELD_AT(tagMapSet, cityId, 12);
TABLE_FIELD_AT(tagMapSet, name, 16);
TABLE_FIELD_AT(tagMapSet, desc, 56);
TABLE_FIELD_AT(tagMapSet, icon, 156);
TABLE_FIELD_AT(tagMapSet, bgmId, 176);
TABLE_FIELD_AT(tagMapSet, spawn, 180);
TABLE_FIELD_AT(tagMapSet, sceneName, 196);
TABLE_FIELD_AT(tagMapSet, timeLimit, 216);
TABLE_FIELD_AT(tagMapSet, walkPoint, 220);
TABLE_FIELD_AT(tagMapSet, walkPoint2, 228);
TABLE_FIELD_AT(tagMapSet, mapFolder, 236);
TABLE_FIELD_AT(tagMapSet, stamina, 256);
TABLE_FIELD_AT(tagMapSet, recommendPower, 260);
TABLE_FIELD_AT(tagMapSet, dailyLimit, 272);
TABLE_FIELD_AT(tagMapSet, arenaCooldown, 276);
TABLE_FIELD_AT(tagMapSet, unlockCount, 288);
TABLE_FIELD_AT(tagMapSet, unlock, 296);
TABLE_FIELD_AT(tagMapSet, raidRewardId, 312);
TABLE_FIELD_AT(tagMapSet, bossId, 316);
TABLE_FIELD_AT(tagMapSet, iconCount, 320);
TABLE_FIELD_AT(tagMapSet, iconIds, 324);
TABLE_FIELD_AT(tagMapSet, iMountGroupNum, 364);
TABLE_FIELD_AT(tagMapSet, mountGroups, 368);
TABLE_FIELD_AT(tagMapSet, maxOthers, 408);

TABLE_RECORD_SIZE(tagHateSet, 8);
TABLE_RECORD_SIZE(tagFightNumLevel, 32);
TABLE_FIELD_AT(tagFightNumLevel, minValue, 8);
TABLE_FIELD_AT(tagFightNumLevel, image, 12);
TABLE_RECORD_SIZE(tagFightNumUp, 48);

TABLE_RECORD_SIZE(tagIwillBeStrongEntry, 204);
TABLE_RECORD_SIZE(tagIwillBeStrongSet, 1136);
TABLE_FIELD_AT(tagIwillBeStrongSet, iconFlag, 54);
TABLE_FIELD_AT(tagIwillBeStrongSet, subtitle, 58);
TABLE_FIELD_AT(tagIwillBeStrongSet, uiId, 108);
TABLE_FIELD_AT(tagIwillBeStrongSet, entryCount, 112);
TABLE_FIELD_AT(tagIwillBeStrongSet, entries, 116);

TABLE_RECORD_SIZE(tagGetEquipWay, 116);
TABLE_FIELD_AT(tagGetEquipWay, stageCount, 48);
TABLE_FIELD_AT(tagGetEquipWay, stages, 52);

TABLE_RECORD_SIZE(tagCommonRewardEntry, 16);
TABLE_RECORD_SIZE(tagCommonRewardSet, 660);
TABLE_FIELD_AT(tagCommonRewardSet, count, 8);
TABLE_FIELD_AT(tagCommonRewardSet, showCount, 12);
TABLE_FIELD_AT(tagCommonRewardSet, entries, 20);

#include <functional>
#include <vector>

struct tagItemAttrSet;

namespace fightNS {

// Level at which the experience bar is shown full without reading the table.
constexpr int kTopRoleLevel = 100;

// The experience span of a level's bar: from `begin` to `end` total experience.
struct ExpBarSpan {
    int begin = 0;
    int end = 0;
    bool full = false;  // the top level: the bar is full and the span unused
};

// Level L (2 to 99) spans exp(L) to exp(L + 1), level 1 spans 0 to exp(2). False when a
// needed row is missing or the level is below 1.
bool expBarSpan(const ResMapTempete<tagExpSet>& table, int level, ExpBarSpan& out);

// The next rank of `skill`: the first row in file order of the same family and class whose
// rank is one higher, id 1 and hidden rows left out; null when there is none.
const tagSkillSet* findNextSkillRank(const ResMapTempete<tagSkillSet>& table, const tagSkillSet& skill);

// Monster targeting: the first row in file order whose threshold exceeds `distance` gives
// the value; 0 when none does.
int hateValueForDistance(const ResMapTempete<tagHateSet>& table, int distance);

// The grade row of a fighting capacity: the first row with minValue <= capacity <= maxValue,
// else the last row; null only for an empty table.
const tagFightNumLevel* fightNumGradeFor(const ResMapTempete<tagFightNumLevel>& table, int capacity);

// Entity kind of the battle engine for a monster kind: 1..5 give 4..8, anything else 4.
int monsterEntityKind(int monsterKind);

// What the opening conditions of a map ask about the player.
struct UnlockFacts {
    int roleLevel = 0;
    int vipLevel = 0;
    std::function<bool(int stageId)> stageCleared;
    std::function<bool(int questId)> mainQuestFinished;
};

bool unlockCondHolds(const tagUnLockCond& cond, const UnlockFacts& facts);

// Index (0 or 1) of the first opening condition that fails, or -1 when the map is open. Both
// entries are tested; an unused entry carries a type without a condition.
int firstFailingUnlock(const tagMapSet& map, const UnlockFacts& facts);

// The level of the first level condition (type 1) among the map's used entries; 0 for none.
int firstUnlockLevel(const tagMapSet& map);

// Maps of one `type`, in file order.
std::vector<const tagMapSet*> mapsOfType(const ResMapTempete<tagMapSet>& table, int type);

// Time limit of a stage in seconds, 0 for none (boss raids, type 5, never have one).
int stageTimeLimit(const tagMapSet& map);

// The monster-group id at `index` of the map's groups; false for an index outside the used
// entries (a data error: nothing is created).
bool mapMountGroupAt(const tagMapSet& map, int index, int& groupId);

// Ids that reward readers handle apart from items.
bool isSpecialRewardId(int itemId);

// Entries of a reward list as readers walk them: `count` entries (or `showCount` for a
// preview), empty slots skipped; a job-filtered list keeps only the entries whose bag item is
// a job reward (use rule 3) of `job`.
std::vector<const tagCommonRewardEntry*> rewardEntriesFor(const tagCommonRewardSet& reward,
                                                          const ResMapTempete<tagItemAttrSet>& items,
                                                          int job, bool preview);

}  // namespace fightNS
