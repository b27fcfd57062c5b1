#pragma once
#include "inc/tables/TableRecord.h"

#include <cstdint>
#include <ctime>

// Records of the raid, boss, tower and hero-challenge tables. Packed, copied raw from the
// files; `id` at offset 0; reservedNN fields are bytes no reader touches.

#pragma pack(push, 1)

// RaidRewardSet: the reward of a stage.
struct tagRaidRewardSet {
    int32_t id;
    char reserved4[20];
    int32_t gold;     // also the gold activity's lowest amount
    int32_t goldMax;  // the gold activity's highest amount
    int32_t exp;
    char reserved36[4];
    int32_t huntingCoin;
    char reserved44[8];
    int32_t rewardId;  // reward bundle; below 1 = none
};

// RaidStarRewardSet: chapter star gifts, found by walking for (chapter, difficulty, stars).
struct tagRaidStarRewardSet {
    int32_t id;
    int32_t difficulty;
    int32_t chapter;
    int32_t stars;
    int32_t amount1;  // icon of item 83300; below 1 counts as 0
    int32_t amount2;  // icon of item 87300; below 1 counts as 0
    int32_t itemId;   // 0 or less = none
    int32_t itemCount;
};

// RentRaidSet: keyed by an occupied stage.
struct tagRentRaidSet {
    int32_t id;
    int32_t coinCost;
};

// MultiRaidSet: the team copies, numbered from 1 in tab order. Two whole numbers are stored
// as floats.
struct tagMultiRaidSet {
    int32_t id;
    char reserved4[50];
    int32_t mapId;
    float dailyTimes;
    float rewardId;  // RaidRewardSet id
    char reserved66[4];
};

// The six strength factors a boss row scales by its strength.
struct tagBossRates {
    float attackRate;
    float defenceRate;
    float hitRate;
    float dodgeRate;
    float critRate;
    float critResistRate;
};

// WorldBossSet: the world bosses.
struct tagWorldBossSet {
    int32_t id;
    char name[30];
    int32_t waitSceneId;
    int32_t bossSceneId;
    char startTime[10];  // "%d:%d:%d", in the server's display zone
    int32_t level;
    char reserved56[52];
    int32_t awardKind;  // 1 gold, 2 diamonds
    char reserved112[20];
    float hpPerLevel;
    tagBossRates rates;
};

// SummonBossSet: the bosses a player can summon.
struct tagSummonBossSet {
    int32_t id;
    char name[34];
    int32_t level;
    char reserved42[12];
    int32_t bossSceneId;
    int32_t callPrice;  // price of callItemCount summon items
    int32_t callItemId;
    int32_t callItemCount;
    int32_t bigCallItemCount;
    int32_t allCallLimit;
    int32_t joinLimit;
    int32_t playerCallLimit;
    int32_t rewardId;
    char reserved90[12];
    int32_t iconItem2;
    char reserved106[4];
    int32_t iconItem3;
    char reserved114[12];
    float hpPerLevel;
    tagBossRates rates;
};

struct tagSummonWindow {
    char start[10];  // "%u:%u:%u"
    char end[10];
};

// SummonBossTimeSet: when each summoned boss may be summoned.
struct tagSummonBossTimeSet {
    int32_t id;
    int32_t windowCount;  // 0 or less: never
    tagSummonWindow windows[4];
};

struct tagTowerSwap {
    int32_t from;
    int32_t to;
};

// ThousandTowerSet: the floors of the tower.
struct tagThousandTowerSet {
    int32_t id;
    int32_t sceneId;
    int32_t rewardFlag;
    int32_t baseScore;
    int32_t bonusScore2;
    int32_t bonusScore3;
    int32_t bonusScore1;
    int32_t reward1;
    int32_t reward2;
    int32_t reward3;
    int32_t rapidPassGold;
    float monsterScale;
    int32_t swapCount;  // used entries of swaps (0 to 3)
    tagTowerSwap swaps[3];
};

// ThousandTowerTimeSet: keyed by the time grade of a run.
struct tagThousandTowerTimeSet {
    int32_t id;
    float scoreRate;
};

// ThousandTowerRankSet: ranking awards by bracket [id, rankTo].
struct tagThousandTowerRankSet {
    int32_t id;
    int32_t rankTo;
    int32_t rewardId;
};

// AnabasisPassSet: the passes of the hero challenge.
struct tagAnabasisPassSet {
    int32_t id;
    int32_t levelOffset;
    char reserved8[8];
    int32_t opponentCount;
    int32_t opponents[12];
};

// AnabasisDiffiSet: monster strength by kind x 1000 + level.
struct tagAnabasisDiffiSet {
    int32_t id;
    char reserved4[8];
    float hpDegree;
    float attackDegree;
    float defenceDegree;
};

// AnabasisRewardSet: chests by id and player level range.
struct tagAnabasisRewardSet {
    int32_t id;
    int32_t levelMax;
    int32_t levelMin;
    int32_t rewardA;  // RaidRewardSet id with the VIP chest bonus
    int32_t rewardB;  // RaidRewardSet id without it (optional)
    int32_t extraGold;
};

// Held for their keys only.
struct tagRaidDifficultySet {
    int32_t id;
    char reserved4[4];
};
struct tagBossDifficultySet {
    int32_t id;
    char reserved4[4];
};
struct tagBossRaidDifficultySet {
    int32_t id;
    char reserved4[12];
};
struct tagBossRaidLevelSet {
    int32_t id;
    char reserved4[12];
};
struct tagSummonBossRewardSet {
    int32_t id;
    char reserved4[28];
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagRaidRewardSet, 56);
TABLE_FIELD_AT(tagRaidRewardSet, gold, 24);
TABLE_FIELD_AT(tagRaidRewardSet, goldMax, 28);
TABLE_FIELD_AT(tagRaidRewardSet, exp, 32);
TABLE_FIELD_AT(tagRaidRewardSet, huntingCoin, 40);
TABLE_FIELD_AT(tagRaidRewardSet, rewardId, 52);

TABLE_RECORD_SIZE(tagRaidStarRewardSet, 32);
TABLE_FIELD_AT(tagRaidStarRewardSet, difficulty, 4);
TABLE_FIELD_AT(tagRaidStarRewardSet, chapter, 8);
TABLE_FIELD_AT(tagRaidStarRewardSet, stars, 12);
TABLE_FIELD_AT(tagRaidStarRewardSet, itemCount, 28);

TABLE_RECORD_SIZE(tagRentRaidSet, 8);

TABLE_RECORD_SIZE(tagMultiRaidSet, 70);
TABLE_FIELD_AT(tagMultiRaidSet, mapId, 54);
TABLE_FIELD_AT(tagMultiRaidSet, dailyTimes, 58);
TABLE_FIELD_AT(tagMultiRaidSet, rewardId, 62);

TABLE_RECORD_SIZE(tagBossRates, 24);
TABLE_RECORD_SIZE(tagWorldBossSet, 160);
TABLE_FIELD_AT(tagWorldBossSet, waitSceneId, 34);
TABLE_FIELD_AT(tagWorldBossSet, bossSceneId, 38);
TABLE_FIELD_AT(tagWorldBossSet, startTime, 42);
TABLE_FIELD_AT(tagWorldBossSet, level, 52);
TABLE_FIELD_AT(tagWorldBossSet, awardKind, 108);
TABLE_FIELD_AT(tagWorldBossSet, hpPerLevel, 132);
TABLE_FIELD_AT(tagWorldBossSet, rates, 136);

TABLE_RECORD_SIZE(tagSummonBossSet, 154);
TABLE_FIELD_AT(tagSummonBossSet, level, 38);
TABLE_FIELD_AT(tagSummonBossSet, bossSceneId, 54);
TABLE_FIELD_AT(tagSummonBossSet, callPrice, 58);
TABLE_FIELD_AT(tagSummonBossSet, callItemId, 62);
TABLE_FIELD_AT(tagSummonBossSet, callItemCount, 66);
TABLE_FIELD_AT(tagSummonBossSet, bigCallItemCount, 70);
TABLE_FIELD_AT(tagSummonBossSet, allCallLimit, 74);
TABLE_FIELD_AT(tagSummonBossSet, joinLimit, 78);
TABLE_FIELD_AT(tagSummonBossSet, playerCallLimit, 82);
TABLE_FIELD_AT(tagSummonBossSet, rewardId, 86);
TABLE_FIELD_AT(tagSummonBossSet, iconItem2, 102);
TABLE_FIELD_AT(tagSummonBossSet, iconItem3, 110);
TABLE_FIELD_AT(tagSummonBossSet, hpPerLevel, 126);
TABLE_FIELD_AT(tagSummonBossSet, rates, 130);

TABLE_RECORD_SIZE(tagSummonWindow, 20);
TABLE_RECORD_SIZE(tagSummonBossTimeSet, 88);
TABLE_FIELD_AT(tagSummonBossTimeSet, windowCount, 4);
TABLE_FIELD_AT(tagSummonBossTimeSet, windows, 8);

TABLE_RECORD_SIZE(tagThousandTowerSet, 76);
TABLE_FIELD_AT(tagThousandTowerSet, baseScore, 12);
TABLE_FIELD_AT(tagThousandTowerSet, bonusScore2, 16);
TABLE_FIELD_AT(tagThousandTowerSet, bonusScore3, 20);
TABLE_FIELD_AT(tagThousandTowerSet, bonusScore1, 24);
TABLE_FIELD_AT(tagThousandTowerSet, rapidPassGold, 40);
TABLE_FIELD_AT(tagThousandTowerSet, monsterScale, 44);
TABLE_FIELD_AT(tagThousandTowerSet, swapCount, 48);
TABLE_FIELD_AT(tagThousandTowerSet, swaps, 52);

TABLE_RECORD_SIZE(tagThousandTowerTimeSet, 8);
TABLE_RECORD_SIZE(tagThousandTowerRankSet, 12);

TABLE_RECORD_SIZE(tagAnabasisPassSet, 68);
TABLE_FIELD_AT(tagAnabasisPassSet, levelOffset, 4);
TABLE_FIELD_AT(tagAnabasisPassSet, opponentCount, 16);
TABLE_FIELD_AT(tagAnabasisPassSet, opponents, 20);

TABLE_RECORD_SIZE(tagAnabasisDiffiSet, 24);
TABLE_FIELD_AT(tagAnabasisDiffiSet, hpDegree, 12);
TABLE_FIELD_AT(tagAnabasisDiffiSet, attackDegree, 16);
TABLE_FIELD_AT(tagAnabasisDiffiSet, defenceDegree, 20);

TABLE_RECORD_SIZE(tagAnabasisRewardSet, 24);
TABLE_FIELD_AT(tagAnabasisRewardSet, levelMax, 4);
TABLE_FIELD_AT(tagAnabasisRewardSet, levelMin, 8);
TABLE_FIELD_AT(tagAnabasisRewardSet, extraGold, 20);

TABLE_RECORD_SIZE(tagRaidDifficultySet, 8);
TABLE_RECORD_SIZE(tagBossDifficultySet, 8);
TABLE_RECORD_SIZE(tagBossRaidDifficultySet, 16);
TABLE_RECORD_SIZE(tagBossRaidLevelSet, 16);
TABLE_RECORD_SIZE(tagSummonBossRewardSet, 32);

namespace fightNS {

// Gold shown during a gold-activity battle for a running total `dealt` against a monster of
// `maxHp`: gold + (1 - cos(3.14 x min(D, M) / M)) x (goldMax - gold) x 0.5, cut to unsigned.
// A monster without hit points shows the lowest amount.
uint32_t goldActivityReward(const tagRaidRewardSet& reward, double dealt, double maxHp);

// The star gift of key k: the first row in file order with chapter k / 10000, difficulty
// (k % 10000) / 1000 and stars (k % 1000) / 10; null when none.
const tagRaidStarRewardSet* raidStarRewardFor(const ResMapTempete<tagRaidStarRewardSet>& table, int key);

// Team-copy tries and reward id, whole numbers stored as floats, cut to integers.
int multiRaidDailyTimes(const tagMultiRaidSet& copy);
int multiRaidRewardId(const tagMultiRaidSet& copy);

// The attack, defence, hit, dodge, critical-hit and resistance a boss gets: s x factor with
// s = maxHp / hpPerLevel. A divisor of 0 leaves every value 0 (a data error).
struct BossStrength {
    float attack = 0.f;
    float defence = 0.f;
    float hit = 0.f;
    float dodge = 0.f;
    float crit = 0.f;
    float critResist = 0.f;
};
BossStrength bossStrength(float hpPerLevel, const tagBossRates& rates, double maxHp);
inline BossStrength bossStrength(const tagWorldBossSet& boss, double maxHp) {
    return bossStrength(boss.hpPerLevel, boss.rates, maxHp);
}
inline BossStrength bossStrength(const tagSummonBossSet& boss, double maxHp) {
    return bossStrength(boss.hpPerLevel, boss.rates, maxHp);
}

// Seconds of the day of a "h:m:s" text; false when the text does not hold three numbers.
bool parseTimeOfDay(const char* text, size_t size, int& seconds);

// A world boss's start as seconds of the day in the server's display zone; false for a
// malformed text.
bool worldBossStartSeconds(const tagWorldBossSet& boss, int& seconds);

// Summoning is allowed when the time of day `secondsOfDay` lies from a window's start to its
// end, both included, for any of the first windowCount windows; never for a count of 0 or
// less. Malformed windows are skipped.
bool summonWindowOpenAt(const tagSummonBossTimeSet& times, int secondsOfDay);
// The same at the server's display time now (the UTC+8 wall clock).
bool summonWindowOpen(const tagSummonBossTimeSet& times);
// Seconds of the day the server's display time `t` reads on the device (local time of `t`).
int displaySecondsOfDay(time_t t);

// Diamonds for the summon items missing: (callItemCount - owned) x callPrice / callItemCount
// (integer division); 0 when nothing is missing or the row names no item count.
int64_t summonMissingItemCost(const tagSummonBossSet& boss, int owned);
// Price shown for the second summon offer: callPrice x bigCallItemCount / callItemCount.
int64_t summonBigCallPrice(const tagSummonBossSet& boss);

// The floor of a scene: the first row in file order whose sceneId matches; null when none.
const tagThousandTowerSet* towerFloorForScene(const ResMapTempete<tagThousandTowerSet>& table, int sceneId);
// The next reward floor: the first row after `current` (in file order) with rewardFlag above
// 0; null when none follows or `current` is not a row of the table.
const tagThousandTowerSet* towerNextRewardFloor(const ResMapTempete<tagThousandTowerSet>& table,
                                                const tagThousandTowerSet* current);
// The monster a floor creates for `monsterId`: the `to` of the first used swap whose `from`
// matches, else the monster itself.
int towerSwappedMonster(const tagThousandTowerSet& floor, int monsterId);
// Display scale of a floor's monster figure; 0.75 when the floor has no row.
float towerMonsterScale(const tagThousandTowerSet* floor);
// Settlement score: baseScore plus each bonus whose star condition holds plus
// factor x baseScore for the time grade's row (none: no bonus), cut to an integer.
int towerScore(const tagThousandTowerSet& floor, const bool stars[3],
               const ResMapTempete<tagThousandTowerTimeSet>& times, int timeGrade);
// The first bracket in file order holding `rank`; null when none.
const tagThousandTowerRankSet* towerRankBracket(const ResMapTempete<tagThousandTowerRankSet>& table, int rank);

// Hero-challenge difficulty key: kind x 1000 + max(20, level + levelOffset).
int anabasisDifficultyKey(int kind, int level, int levelOffset);
// The level the key uses (also the level of the created monsters).
int anabasisDifficultyLevel(int level, int levelOffset);

// An opponent picked at random (shared generator, not reseeded) from the first opponentCount
// entries of a pass, for when the server names none; 0 when the pass lists none.
int anabasisRandomOpponent(const tagAnabasisPassSet& pass);

// What a hero-challenge chest shows. `bonus` is the anabasisBoxBonus of the player's VIP
// level. False when the chest row for the level or its rewardA row is missing.
struct AnabasisChest {
    int64_t gold = 0;
    int64_t huntingCoin = 0;
};
bool anabasisChestFor(const ResMultiMapTempete<tagAnabasisRewardSet>& chests,
                      const ResMapTempete<tagRaidRewardSet>& rewards, int chestId, int level, float bonus,
                      AnabasisChest& out);

}  // namespace fightNS
