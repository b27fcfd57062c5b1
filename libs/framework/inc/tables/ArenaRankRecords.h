#pragma once
#include "inc/tables/TableRecord.h"

#include <cstdint>

// Records of the arena and ranking tables. Packed, copied raw from the files; `id` at
// offset 0; reservedNN fields are bytes no reader touches.

#pragma pack(push, 1)

// ArenaRewardSet: the reward of one arena battle by player level.
struct tagArenaRewardSet {
    int32_t id;  // player level
    char reserved4[4];
    int32_t winReward;
    char reserved12[4];
    int32_t losePercent;
};

// CompetitiveRewardDaySet: daily rewards by rank bracket [rankFrom, id].
struct tagCompetitiveRewardDaySet {
    int32_t id;  // last rank of the bracket
    int32_t rankFrom;
    int32_t coins;
    int32_t diamonds;
    int32_t points;
    int32_t rewardId;
    char reserved24[4];
};

// ArenaStoreSet: the goods of the arena store.
struct tagArenaStoreSet {
    int32_t id;
    int32_t rewardId;  // non-zero: the bundle is sold
    int32_t itemId;    // sold when rewardId is 0
    char reserved12[60];
    int32_t count;
    char reserved76[4];
    int32_t price;  // arena coins
};

// FightRewardSet: rewards of the fighting-capacity competition.
struct tagFightRewardSet {
    int32_t id;
    char reserved4[8];
    int32_t firstAmount1;  // icon of item 87300
    int32_t firstAmount2;  // icon of item 83300
    int32_t firstRewardId;
    int32_t secondAmount1;
    int32_t secondAmount2;
    int32_t secondRewardId;
};

// RankSet: the kinds of leaderboard.
struct tagRankSet {
    int32_t id;
    char menuName[50];
    char column1[50];
    char column2[54];
    char badgeIcon[50];
    int32_t inMenu;
    char reserved212[4];
    int32_t showWing;
};

// RankWorshipConfigSet: the champions of the worship screen, one node per row.
struct tagRankWorshipConfigSet {
    int32_t id;
    char icon[34];
    int32_t showWing;
    int32_t showAvatar;
    char reserved46[4];
    int32_t cooldown;  // seconds between two worships of the champion
};

// RankWorshipPublishSet: the awards a player can publish for a champion.
struct tagRankWorshipPublishSet {
    int32_t id;
    int32_t count;  // used entries of prices; below 1: no award
    int32_t prices[33];
};

// RankWorshipRewardSet: held for its key only.
struct tagRankWorshipRewardSet {
    int32_t id;
    char reserved4[156];
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagArenaRewardSet, 20);
TABLE_FIELD_AT(tagArenaRewardSet, winReward, 8);
TABLE_FIELD_AT(tagArenaRewardSet, losePercent, 16);

TABLE_RECORD_SIZE(tagCompetitiveRewardDaySet, 28);
TABLE_FIELD_AT(tagCompetitiveRewardDaySet, rankFrom, 4);
TABLE_FIELD_AT(tagCompetitiveRewardDaySet, coins, 8);
TABLE_FIELD_AT(tagCompetitiveRewardDaySet, diamonds, 12);
TABLE_FIELD_AT(tagCompetitiveRewardDaySet, points, 16);
TABLE_FIELD_AT(tagCompetitiveRewardDaySet, rewardId, 20);

TABLE_RECORD_SIZE(tagArenaStoreSet, 84);
TABLE_FIELD_AT(tagArenaStoreSet, rewardId, 4);
TABLE_FIELD_AT(tagArenaStoreSet, itemId, 8);
TABLE_FIELD_AT(tagArenaStoreSet, count, 72);
TABLE_FIELD_AT(tagArenaStoreSet, price, 80);

TABLE_RECORD_SIZE(tagFightRewardSet, 36);
TABLE_FIELD_AT(tagFightRewardSet, firstAmount1, 12);
TABLE_FIELD_AT(tagFightRewardSet, secondRewardId, 32);

TABLE_RECORD_SIZE(tagRankSet, 220);
TABLE_FIELD_AT(tagRankSet, menuName, 4);
TABLE_FIELD_AT(tagRankSet, column1, 54);
TABLE_FIELD_AT(tagRankSet, column2, 104);
TABLE_FIELD_AT(tagRankSet, badgeIcon, 158);
TABLE_FIELD_AT(tagRankSet, inMenu, 208);
TABLE_FIELD_AT(tagRankSet, showWing, 216);

TABLE_RECORD_SIZE(tagRankWorshipConfigSet, 54);
TABLE_FIELD_AT(tagRankWorshipConfigSet, icon, 4);
TABLE_FIELD_AT(tagRankWorshipConfigSet, showWing, 38);
TABLE_FIELD_AT(tagRankWorshipConfigSet, showAvatar, 42);
TABLE_FIELD_AT(tagRankWorshipConfigSet, cooldown, 50);

TABLE_RECORD_SIZE(tagRankWorshipPublishSet, 140);
TABLE_FIELD_AT(tagRankWorshipPublishSet, count, 4);
TABLE_FIELD_AT(tagRankWorshipPublishSet, prices, 8);

TABLE_RECORD_SIZE(tagRankWorshipRewardSet, 160);

namespace fightNS {

// What a lost arena battle gives: winReward x losePercent / 100 (integer division, in 64 bits
// so a large reward cannot overflow).
int64_t arenaLoseReward(const tagArenaRewardSet& reward);

// A daily bracket with its own caption (ranks 1 to 3) rather than "from--to".
inline bool competitiveIsSingleRank(const tagCompetitiveRewardDaySet& row) { return row.id <= 3; }

// Award slots a worship layer with `slots` slots fills: min(slots, count), never more than
// the record holds, 0 for a count below 1.
int worshipAwardCount(const tagRankWorshipPublishSet& row, int slots);

}  // namespace fightNS
