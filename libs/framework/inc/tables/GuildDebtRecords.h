#pragma once
#include "inc/tables/TableRecord.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <map>
#include <vector>

// Records of the guild and debt-collection tables. Packed, copied raw from the files; `id` at
// offset 0; reservedNN fields are bytes no reader touches.

#pragma pack(push, 1)

// GangLevelSet: the guild levels.
struct tagGangLevelSet {
    int32_t id;
    int32_t createPrice;  // read from the level-1 row
    int32_t upgradeNeed;
    int32_t expTotal;
    char reserved16[16];
    char desc[600];
    int32_t bossTimes;
};

// GangSchoolLevelSet and GangStoreLvSet: building levels.
struct tagGangSchoolLevelSet {
    int32_t id;
    int32_t upgradeNeed;
    int32_t guildLevelNeed;
    char desc[600];
};
struct tagGangStoreLvSet {
    int32_t id;
    int32_t upgradeNeed;
    int32_t guildLevelNeed;
    char desc[600];
};

// GuildJobSet: the offices and their permission flags (1 grants the named mask bit).
struct tagGuildJobSet {
    int32_t id;
    char name[50];
    int32_t right11;
    int32_t right0;
    int32_t right5;
    int32_t right1;
    int32_t right2;
    int32_t right3;
    int32_t right4;
    int32_t right10;
    int32_t right6;
    int32_t right7;
    int32_t right8;
    int32_t right9;
};

// GuildIconSet: the guild emblems.
struct tagGuildIconSet {
    int32_t id;
    char icon[50];
};

// GuildDonateSet: the kinds of donation.
struct tagGuildDonateSet {
    int32_t id;
    int32_t goldCost;     // 1 or more: paid in gold
    int32_t diamondCost;  // paid when goldCost is below 1
    int32_t personalGain;
    int32_t guildGain;
    int32_t dailyCount;  // donations of this kind a member may make each day
    int32_t recommended;
};

// GuildStoreSet: goods bought with personal contribution.
struct tagGuildStoreSet {
    int32_t id;
    char reserved4[4];
    int32_t itemId;
    int32_t count;
    char reserved16[4];
    int32_t price;
};

// GangSchoolSet: the schools of the boxing hall.
struct tagGangSchoolSet {
    int32_t id;
    char name[30];
    int32_t preSchool;  // 0 = none
    int32_t preLevel;
    char reserved42[4];
    int32_t hallLevel;
    char icon[30];
    int32_t expLimit;
};

struct tagGangSkillAttr {
    char name[24];
    float value;
};

// GangSkillSet: school skills by id, grade and level.
struct tagGangSkillSet {
    int32_t id;
    int32_t grade;
    int32_t level;
    char name[20];
    char icon[30];
    int32_t attrCount;  // used entries of attrs (0 to 2)
    tagGangSkillAttr attrs[2];
    int32_t upgradeCost;
};

// GangBossPlaceSet: the places of the guild boss.
struct tagGangBossPlaceSet {
    int32_t id;
    char name[80];
    int32_t openDayFrom;  // 0 = Sunday to 6 = Saturday
    int32_t openDayTo;
    char text2[80];
    char text3[80];
    int32_t chapterCount;  // used entries of chapters (at most 30)
    int32_t chapters[30];
};

// GangChaterInfoSet: the chapters of the guild boss (also their map ids).
struct tagGangChaterInfoSet {
    int32_t id;
    char name[80];
    char caption2[80];
    char caption3[80];
    int32_t rewardA1;
    int32_t rewardA2;
    int32_t rewardB1;
    int32_t rewardB2;
    int32_t rewardB3;
    char reserved264[40];
};

// GangBossBufConfigSet: guild-boss buffs by number.
struct tagGangBossBufConfigSet {
    int32_t id;
    char icon[88];
};

// GangBossBuyBuffSet: price of the n-th cheering buff.
struct tagGangBossBuyBuffSet {
    int32_t id;
    int32_t price;
};

// ZhuizhaiSet: the debtors by level.
struct tagZhuizhaiSet {
    int32_t id;
    char name[30];
    char portrait[30];  // frame name of the debtor's picture
    int32_t quality;
    int32_t baseReward1;
    int32_t baseReward2;
    int32_t item1;
    int32_t item1Count;
    int32_t item2;
    int32_t item2Count;
    char reserved92[16];
};

// ZhuizhaiBuyHijackSet: price of the n-th plunder try bought today.
struct tagZhuizhaiBuyHijackSet {
    int32_t id;
    int32_t price;
};

// Held for their keys only.
struct tagGangSiteLvSet {
    int32_t id;
    char reserved4[608];
};
struct tagPersonalSiteLvSet {
    int32_t id;
    char reserved4[40];
};
struct tagPersonalSiteExpRewardSet {
    int32_t id;
    char reserved4[8];
};
struct tagBarItemSet {
    int32_t id;
    char reserved4[296];
};
struct tagBarWaiterSet {
    int32_t id;
    char reserved4[588];
};
struct tagGangMCTaskSet {
    int32_t id;
    char reserved4[66];
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagGangLevelSet, 636);
TABLE_FIELD_AT(tagGangLevelSet, createPrice, 4);
TABLE_FIELD_AT(tagGangLevelSet, upgradeNeed, 8);
TABLE_FIELD_AT(tagGangLevelSet, expTotal, 12);
TABLE_FIELD_AT(tagGangLevelSet, desc, 32);
TABLE_FIELD_AT(tagGangLevelSet, bossTimes, 632);

TABLE_RECORD_SIZE(tagGangSchoolLevelSet, 612);
TABLE_FIELD_AT(tagGangSchoolLevelSet, guildLevelNeed, 8);
TABLE_FIELD_AT(tagGangSchoolLevelSet, desc, 12);
TABLE_RECORD_SIZE(tagGangStoreLvSet, 612);
TABLE_FIELD_AT(tagGangStoreLvSet, guildLevelNeed, 8);
TABLE_FIELD_AT(tagGangStoreLvSet, desc, 12);

TABLE_RECORD_SIZE(tagGuildJobSet, 102);
TABLE_FIELD_AT(tagGuildJobSet, right11, 54);
TABLE_FIELD_AT(tagGuildJobSet, right0, 58);
TABLE_FIELD_AT(tagGuildJobSet, right5, 62);
TABLE_FIELD_AT(tagGuildJobSet, right1, 66);
TABLE_FIELD_AT(tagGuildJobSet, right4, 78);
TABLE_FIELD_AT(tagGuildJobSet, right10, 82);
TABLE_FIELD_AT(tagGuildJobSet, right6, 86);
TABLE_FIELD_AT(tagGuildJobSet, right9, 98);

TABLE_RECORD_SIZE(tagGuildIconSet, 54);

TABLE_RECORD_SIZE(tagGuildDonateSet, 28);
TABLE_FIELD_AT(tagGuildDonateSet, guildGain, 16);
TABLE_FIELD_AT(tagGuildDonateSet, dailyCount, 20);
TABLE_FIELD_AT(tagGuildDonateSet, recommended, 24);

TABLE_RECORD_SIZE(tagGuildStoreSet, 24);
TABLE_FIELD_AT(tagGuildStoreSet, itemId, 8);
TABLE_FIELD_AT(tagGuildStoreSet, count, 12);
TABLE_FIELD_AT(tagGuildStoreSet, price, 20);

TABLE_RECORD_SIZE(tagGangSchoolSet, 84);
TABLE_FIELD_AT(tagGangSchoolSet, preSchool, 34);
TABLE_FIELD_AT(tagGangSchoolSet, preLevel, 38);
TABLE_FIELD_AT(tagGangSchoolSet, hallLevel, 46);
TABLE_FIELD_AT(tagGangSchoolSet, icon, 50);
TABLE_FIELD_AT(tagGangSchoolSet, expLimit, 80);

TABLE_RECORD_SIZE(tagGangSkillAttr, 28);
TABLE_RECORD_SIZE(tagGangSkillSet, 126);
TABLE_FIELD_AT(tagGangSkillSet, grade, 4);
TABLE_FIELD_AT(tagGangSkillSet, level, 8);
TABLE_FIELD_AT(tagGangSkillSet, icon, 32);
TABLE_FIELD_AT(tagGangSkillSet, attrCount, 62);
TABLE_FIELD_AT(tagGangSkillSet, attrs, 66);
TABLE_FIELD_AT(tagGangSkillSet, upgradeCost, 122);

TABLE_RECORD_SIZE(tagGangBossPlaceSet, 376);
TABLE_FIELD_AT(tagGangBossPlaceSet, openDayFrom, 84);
TABLE_FIELD_AT(tagGangBossPlaceSet, openDayTo, 88);
TABLE_FIELD_AT(tagGangBossPlaceSet, text2, 92);
TABLE_FIELD_AT(tagGangBossPlaceSet, text3, 172);
TABLE_FIELD_AT(tagGangBossPlaceSet, chapterCount, 252);
TABLE_FIELD_AT(tagGangBossPlaceSet, chapters, 256);

TABLE_RECORD_SIZE(tagGangChaterInfoSet, 304);
TABLE_FIELD_AT(tagGangChaterInfoSet, caption2, 84);
TABLE_FIELD_AT(tagGangChaterInfoSet, caption3, 164);
TABLE_FIELD_AT(tagGangChaterInfoSet, rewardA1, 244);
TABLE_FIELD_AT(tagGangChaterInfoSet, rewardB3, 260);

TABLE_RECORD_SIZE(tagGangBossBufConfigSet, 92);
TABLE_RECORD_SIZE(tagGangBossBuyBuffSet, 8);

TABLE_RECORD_SIZE(tagZhuizhaiSet, 108);
TABLE_FIELD_AT(tagZhuizhaiSet, portrait, 34);
TABLE_FIELD_AT(tagZhuizhaiSet, quality, 64);
TABLE_FIELD_AT(tagZhuizhaiSet, baseReward1, 68);
TABLE_FIELD_AT(tagZhuizhaiSet, baseReward2, 72);
TABLE_FIELD_AT(tagZhuizhaiSet, item1, 76);
TABLE_FIELD_AT(tagZhuizhaiSet, item2Count, 88);

TABLE_RECORD_SIZE(tagZhuizhaiBuyHijackSet, 8);

TABLE_RECORD_SIZE(tagGangSiteLvSet, 612);
TABLE_RECORD_SIZE(tagPersonalSiteLvSet, 44);
TABLE_RECORD_SIZE(tagPersonalSiteExpRewardSet, 12);
TABLE_RECORD_SIZE(tagBarItemSet, 300);
TABLE_RECORD_SIZE(tagBarWaiterSet, 592);
TABLE_RECORD_SIZE(tagGangMCTaskSet, 70);

namespace fightNS {

// The permission mask of an office row: bit n set when its flag `rightN` is exactly 1.
uint32_t guildJobMask(const tagGuildJobSet& job);

// The masks of offices 0 to 3: row 1 for office 0, row 2 for office 2, row 3 for office 1,
// row 4 for office 3; a missing row leaves its office 0.
std::array<uint32_t, 4> guildOfficeMasks(const ResMapTempete<tagGuildJobSet>& table);

// The row the upgrade screen reads for a guild of `level`: the next level's, or the current
// level's when the guild is at the highest; null when neither exists.
const tagGangLevelSet* gangLevelUpgradeRow(const ResMapTempete<tagGangLevelSet>& table, int level);

// Diamonds to found a guild: createPrice of guild level 1; 0 without that row.
int guildCreatePrice(const ResMapTempete<tagGangLevelSet>& table);

// The price of a donation: goldCost when it is 1 or more (paid in gold), else diamondCost.
inline bool guildDonatePaidInGold(const tagGuildDonateSet& donate) { return donate.goldCost >= 1; }
inline int guildDonatePrice(const tagGuildDonateSet& donate) {
    return guildDonatePaidInGold(donate) ? donate.goldCost : donate.diamondCost;
}

// Ids of all schools in file order.
std::vector<int> gangSchoolIds(const ResMapTempete<tagGangSchoolSet>& table);

// The highest level of every skill id, over all rows.
std::map<int, int> gangSkillMaxLevels(const ResMultiMapTempete<tagGangSkillSet>& table);

// Used attribute lines of a skill row (0 to 2).
inline int gangSkillAttrCount(const tagGangSkillSet& skill) { return usedCount(skill.attrCount, 2); }

// Whether a place is open on weekday `weekday` (0 = Sunday to 6 = Saturday): from
// openDayFrom to openDayTo, both included.
bool gangBossPlaceOpenOn(const tagGangBossPlaceSet& place, int weekday);
// The same today: the server clock as local time.
bool gangBossPlaceOpen(const tagGangBossPlaceSet& place);
// Weekday (0 = Sunday) of `t` in the device's zone.
int localWeekday(time_t t);

// A chapter's index among the used chapters of its place, -1 when absent.
int gangBossChapterIndex(const tagGangBossPlaceSet& place, int chapterId);
// The place's last used chapter (shown when none is opened); 0 when it lists none.
int gangBossLastChapter(const tagGangBossPlaceSet& place);

// The price row of the n-th cheering buff: n clamped to 1 .. the table's count.
const tagGangBossBuyBuffSet* gangBossBuffPriceRow(const ResMapTempete<tagGangBossBuyBuffSet>& table, int n);

// A debtor's shown amount for a player of level L in a guild of level G with the growth
// constants p and q (formula constant 18): base x a x b / 1000000, with
// a = trunc(p x 1000) x (L - 1) / 100 + 1000 and b = trunc(q x 1000) x (G - 1) / 100 + 1000,
// unsigned 64-bit arithmetic. Levels below 1 count as 1 and negative amounts or constants as
// 0, which unsigned arithmetic could only wrap.
uint64_t debtRewardAmount(int32_t base, int level, int guildLevel, float p, float q);

}  // namespace fightNS
