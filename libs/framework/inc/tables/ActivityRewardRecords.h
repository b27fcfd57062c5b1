#pragma once
#include "inc/tables/TableRecord.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <vector>

// Records of the activity and reward tables. Packed, copied raw from the files; `id` at
// offset 0; reservedNN fields are bytes no reader touches.

#pragma pack(push, 1)

// One weekly opening window, embedded in the activity rows.
struct tagUnlockTimeGroup {
    int32_t weekday;  // 0 = every day; 1 to 7 = Monday to Sunday
    int32_t startHour;
    int32_t startMinute;
    int32_t endHour;
    int32_t endMinute;
};

// ActivitySet: the activity raids of the activity hub.
struct tagActivitySet {
    int32_t id;
    char name[100];
    int32_t questId;  // 0 = none
    int32_t sortOrder;
    char icon[100];
    int32_t tab;  // 1 to 3
    int32_t staminaCost;
    int32_t minLevel;
    char raidDesc[100];
    char rewardText[100];
    char timeText[100];
    char timeText2[100];
    int32_t timesPerReset;
    int32_t raidCount;  // used entries of raidIds (at most 127)
    int32_t raidIds[127];
    int32_t timeGroupCount;  // used entries of timeGroups (at most 14)
    tagUnlockTimeGroup timeGroups[14];
};

// AchievementSet.
struct tagAchievementSet {
    int32_t id;
    int32_t preAchievement;  // 0 = none
    char name[58];
    int32_t refKind;
    int32_t refValue;
    int32_t goal;
    int32_t sortOrder;
    char desc[100];
    int32_t amount1;  // below 1 = none
    int32_t amount2;  // below 1 = none
    int32_t rewardId;
    char reserved194[12];
};

struct tagContinuousItem {
    int32_t itemId;
    int32_t count;
    char reserved8[50];
};

// ContinuousSet: online and continuous-login rewards, one row per slot.
struct tagContinuousSet {
    int32_t id;
    int32_t amount1;  // icon of item 83300; below 1 counts as 0
    int32_t amount2;  // icon of item 87300; below 1 counts as 0
    int32_t rewardId;
    int32_t itemCount;  // used entries of items (at most 4)
    tagContinuousItem items[4];
};

// LevelRewardSet: level rewards claimed one after another.
struct tagLevelRewardSet {
    int32_t id;
    int32_t level;
    char reserved8[4];
    char name[100];
    int32_t rewardId;
    int32_t amount87300;
    int32_t amount83300;
    int32_t amount83301;
    int32_t amount83302;
    int32_t amount83303;
};

// LevelGiftConfigSet: the level gift's count by hour (id = hour + 1).
struct tagLevelGiftConfigSet {
    int32_t id;
    int32_t countMin;
    int32_t countMax;
    float perMinute;
    int32_t perHour;
};

// ClickGoldSet: exchange amounts by player level.
struct tagClickGoldSet {
    int32_t id;
    int32_t gold;
    int32_t fateCoin;
};

// ClickGoldCountSet: the n-th diamond-to-gold exchange of the day.
struct tagClickGoldCountSet {
    int32_t id;
    int32_t goldRate;
    int32_t price;
};

// TenActivityPriceSet: treasure-hunt prices (rows 1, 2, 10, 11).
struct tagTenActivityPriceSet {
    int32_t id;
    char reserved4[4];
    int32_t price;
};

// Treasure-hunt preview goods of the gold hunt, the diamond hunt and either hunt.
struct tagTenActivityGoldSet {
    int32_t id;
    int32_t rewardId;
    int32_t itemId;
    char reserved12[8];
    int32_t grade;
    char reserved24[4];
    int32_t gradeValue;
    int32_t show;  // 1 = shown
};
struct tagTenActivityDiamondSet {
    int32_t id;
    int32_t rewardId;
    int32_t itemId;
    char reserved12[8];
    int32_t grade;
    char reserved24[4];
    int32_t gradeValue;
    int32_t show;
    char reserved36[12];
};
struct tagTenActivitySpecialSet {
    int32_t id;
    int32_t pool;  // 1 = the gold hunt's preview
    int32_t rewardId;
    int32_t itemId;
    char reserved16[8];
    int32_t grade;
    char reserved28[4];
    int32_t gradeValue;
    int32_t show;
    char reserved40[16];
};

// TenActivityMazaiSet: the lucky henchman of a period.
struct tagTenActivityMazaiSet {
    int32_t id;
    int32_t machaiId;
    char reserved8[68];
};

// Held for their keys only.
struct tagSignRewardSet {
    int32_t id;
    char reserved4[28];
};
struct tagSpecialRewardSet {
    int32_t id;
    char reserved4[184];
};
struct tagZhuanzhuanPointSet {
    int32_t id;
    char reserved4[4];
};
struct tagZhuanzhuanDailyRewardSet {
    int32_t id;
    char reserved4[8];
};
struct tagZhuanzhuanRandomRewardSet {
    int32_t id;
    char reserved4[16];
};
struct tagZhuanzhuanPreviewSet {
    int32_t id;
    char reserved4[8];
};
struct tagZhuanzhuanRankRewardSet {
    int32_t id;
    char reserved4[48];
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagUnlockTimeGroup, 20);

TABLE_RECORD_SIZE(tagActivitySet, 1424);
TABLE_FIELD_AT(tagActivitySet, questId, 104);
TABLE_FIELD_AT(tagActivitySet, sortOrder, 108);
TABLE_FIELD_AT(tagActivitySet, icon, 112);
TABLE_FIELD_AT(tagActivitySet, tab, 212);
TABLE_FIELD_AT(tagActivitySet, staminaCost, 216);
TABLE_FIELD_AT(tagActivitySet, minLevel, 220);
TABLE_FIELD_AT(tagActivitySet, raidDesc, 224);
TABLE_FIELD_AT(tagActivitySet, rewardText, 324);
TABLE_FIELD_AT(tagActivitySet, timeText, 424);
TABLE_FIELD_AT(tagActivitySet, timeText2, 524);
TABLE_FIELD_AT(tagActivitySet, timesPerReset, 624);
TABLE_FIELD_AT(tagActivitySet, raidCount, 628);
TABLE_FIELD_AT(tagActivitySet, raidIds, 632);
TABLE_FIELD_AT(tagActivitySet, timeGroupCount, 1140);
TABLE_FIELD_AT(tagActivitySet, timeGroups, 1144);

TABLE_RECORD_SIZE(tagAchievementSet, 206);
TABLE_FIELD_AT(tagAchievementSet, name, 8);
TABLE_FIELD_AT(tagAchievementSet, refKind, 66);
TABLE_FIELD_AT(tagAchievementSet, sortOrder, 78);
TABLE_FIELD_AT(tagAchievementSet, desc, 82);
TABLE_FIELD_AT(tagAchievementSet, amount1, 182);
TABLE_FIELD_AT(tagAchievementSet, rewardId, 190);

TABLE_RECORD_SIZE(tagContinuousItem, 58);
TABLE_RECORD_SIZE(tagContinuousSet, 252);
TABLE_FIELD_AT(tagContinuousSet, itemCount, 16);
TABLE_FIELD_AT(tagContinuousSet, items, 20);

TABLE_RECORD_SIZE(tagLevelRewardSet, 136);
TABLE_FIELD_AT(tagLevelRewardSet, level, 4);
TABLE_FIELD_AT(tagLevelRewardSet, name, 12);
TABLE_FIELD_AT(tagLevelRewardSet, rewardId, 112);
TABLE_FIELD_AT(tagLevelRewardSet, amount87300, 116);
TABLE_FIELD_AT(tagLevelRewardSet, amount83303, 132);

TABLE_RECORD_SIZE(tagLevelGiftConfigSet, 20);
TABLE_FIELD_AT(tagLevelGiftConfigSet, perMinute, 12);
TABLE_FIELD_AT(tagLevelGiftConfigSet, perHour, 16);

TABLE_RECORD_SIZE(tagClickGoldSet, 12);
TABLE_RECORD_SIZE(tagClickGoldCountSet, 12);
TABLE_RECORD_SIZE(tagTenActivityPriceSet, 12);
TABLE_FIELD_AT(tagTenActivityPriceSet, price, 8);

TABLE_RECORD_SIZE(tagTenActivityGoldSet, 36);
TABLE_FIELD_AT(tagTenActivityGoldSet, grade, 20);
TABLE_FIELD_AT(tagTenActivityGoldSet, gradeValue, 28);
TABLE_FIELD_AT(tagTenActivityGoldSet, show, 32);
TABLE_RECORD_SIZE(tagTenActivityDiamondSet, 48);
TABLE_FIELD_AT(tagTenActivityDiamondSet, show, 32);
TABLE_RECORD_SIZE(tagTenActivitySpecialSet, 56);
TABLE_FIELD_AT(tagTenActivitySpecialSet, pool, 4);
TABLE_FIELD_AT(tagTenActivitySpecialSet, grade, 24);
TABLE_FIELD_AT(tagTenActivitySpecialSet, show, 36);

TABLE_RECORD_SIZE(tagTenActivityMazaiSet, 76);

TABLE_RECORD_SIZE(tagSignRewardSet, 32);
TABLE_RECORD_SIZE(tagSpecialRewardSet, 188);
TABLE_RECORD_SIZE(tagZhuanzhuanPointSet, 8);
TABLE_RECORD_SIZE(tagZhuanzhuanDailyRewardSet, 12);
TABLE_RECORD_SIZE(tagZhuanzhuanRandomRewardSet, 20);
TABLE_RECORD_SIZE(tagZhuanzhuanPreviewSet, 12);
TABLE_RECORD_SIZE(tagZhuanzhuanRankRewardSet, 52);

struct tagCommonRewardSet;
struct tagEquipAttrSet;
struct tagMaChaiSet;

namespace fightNS {

// Whether a list of `count` windows is open at `t` in the device's zone: for one of the
// first `count` windows the weekday matches (0 = every day, Sunday counts as 7) and the time
// lies from start:00 to end:59, both included. Never open for a count of 0 or less.
bool unlockTimeOpenAt(const tagUnlockTimeGroup* groups, int count, time_t t);
// The same now, on the server clock.
bool unlockTimeOpen(const tagUnlockTimeGroup* groups, int count);
// An activity's own windows (count kept inside its array).
bool activityOpenAt(const tagActivitySet& activity, time_t t);
bool activityOpen(const tagActivitySet& activity);

// Id of the first activity in file order whose used raid ids hold `raidId`; 0 when none.
int activityIdForRaid(const ResMapTempete<tagActivitySet>& table, int raidId);

// Tries left: timesPerReset x (resets + 1) - used.
int64_t activityTriesLeft(const tagActivitySet& activity, int resets, int used);

// The activity hub's list of a tab: rows by sortOrder, a later row with the same sortOrder
// taking the earlier one's place.
std::map<int, const tagActivitySet*> activityHubList(const ResMapTempete<tagActivitySet>& table, int tab);

// The currency item a level reward's icon shows: the first non-zero amount in the order
// 83303, 87300, 83301, 83302, 83300; 0 when all are 0 (the icon then comes from the bundle).
int levelRewardCurrencyIcon(const tagLevelRewardSet& reward);

// The item of a level reward's icon: its currency icon, else the first used bundle entry that
// is equipment of `job` (or of job 0) or a bag item; 0 when there is none.
int levelRewardIconItem(const tagLevelRewardSet& reward, const ResMapTempete<tagCommonRewardSet>& bundles,
                        const ResMapTempete<tagEquipAttrSet>& equipment, int job);

// The item and count a login-reward entry shows: a henchman (101000 to 101999) the player
// already owns shows the item and count its MaChaiSet row gives instead, when that row names one.
struct ShownItem {
    int itemId;
    int count;
};
ShownItem continuousShownItem(const tagContinuousItem& entry, bool henchmanOwned, const ResMapTempete<tagMaChaiSet>& henchmen);

// Row id of an hour of the day: hour + 1, hour 0 using row 24.
int levelGiftRowForHour(int hour);
// The count drawn for an hour with the fraction r: trunc(countMax - (countMax - countMin) x r).
int levelGiftDrawCount(const tagLevelGiftConfigSet& row, float r);
// The same with r from the shared generator reseeded with 10000 (every draw is alike).
int levelGiftDraw(const tagLevelGiftConfigSet& row);
// The count shown later: trunc(drawn - hourlyDecrease) - minute x perMinute in floats; a
// result below 0 shows 1.
int levelGiftShownCount(int drawn, int64_t hourlyDecrease, int minute, const tagLevelGiftConfigSet& row);

// Fate coins of one diamond-to-fate-coin exchange at diamond price p:
// trunc(fateCoin x ((p / 10) x 0.3 + 1)), p / 10 an integer division.
int64_t fateCoinExchange(const tagClickGoldSet& row, int price);

// The ten-at-once diamond-to-gold exchange from the n-th: the sum of goldRate and of price of
// rows n to n + 9. False when one of them is missing.
struct ClickGoldTen {
    int64_t goldRate = 0;
    int64_t price = 0;
};
bool clickGoldTenSum(const ResMapTempete<tagClickGoldCountSet>& table, int n, ClickGoldTen& out);

// The preview group of a grade: grade / 10.
inline int tenActivityPreviewGroup(int grade) { return grade / 10; }

// One good a bundle or a preview shows.
struct BundleGood {
    int itemId;
    int amount;  // 0 for an item shown without a bundle
};

// The used entries of a bundle that belong to `job` (item id / 10000 equals the job), in
// bundle order; empty slots are skipped.
std::vector<BundleGood> bundleEntriesOfJob(const tagCommonRewardSet& bundle, int job);

// One group of the treasure-hunt preview: the goods of the rows whose grade / 10 is `group`,
// and the gradeValue of the last of those rows.
struct TreasurePreviewGroup {
    int group = 0;
    int gradeValue = 0;
    std::vector<BundleGood> goods;
};

struct TreasurePreviewTables {
    const ResMapTempete<tagTenActivityGoldSet>& gold;
    const ResMapTempete<tagTenActivityDiamondSet>& diamond;
    const ResMapTempete<tagTenActivitySpecialSet>& special;
    const ResMapTempete<tagCommonRewardSet>& bundles;
};

// The preview of the gold hunt (or the diamond hunt): its own table, then the special rows of
// its pool (1 = gold), each walked in file order taking the rows whose show is 1. A row with a
// bundle (rewardId above 0) shows the bundle's entries for `job`, else its item. Groups in
// ascending order.
std::vector<TreasurePreviewGroup> treasureHuntPreview(const TreasurePreviewTables& tables, bool goldHunt, int job);

}  // namespace fightNS
