#pragma once
#include "inc/tables/TableRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// Records of the shop and VIP tables. Packed, copied raw from the files; `id` at offset 0;
// reservedNN fields are bytes no reader touches.

#pragma pack(push, 1)

// VIPSet: what each VIP level grants; rows in ascending level order.
struct tagVIPSet {
    int32_t id;  // VIP level from 0
    int32_t rechargeNeed;
    int32_t giftValue;
    int32_t giftPrice;
    char reserved16[8];
    float noRaidCooldown;   // > 0: no cool-down between stage runs
    float noArenaCooldown;  // > 0: no cool-down between arena challenges
    int32_t raidResetTimes;
    int32_t activityResetTimes;
    int32_t teamCopyBuyTimes;
    int32_t bossResetTimes;
    char reserved48[4];
    int32_t arenaBuyTimes;
    int32_t reliveTimes;
    int32_t anabasisResetTimes;
    float anabasisBoxBonus;
    int32_t goldExchangeTimes;
    int32_t goldExchange10;
    int32_t staminaBuyTimes;
    char reserved80[4];
    int32_t sweepOpen;
    int32_t sweep10Open;
    int32_t type3SweepOpen;
    int32_t type3Sweep10Open;
    char reserved100[4];
    int32_t autoHunt;
    int32_t autoSell;
    int32_t autoPickUp;
    int32_t huntSpots;
    int32_t hijackBuyTimes;
    int32_t dailyGiftReward;
    int32_t buyGiftReward;
    int32_t friendLimit;
    int32_t potionUseTimes;
    int32_t wingPowerBuyTimes;
    int32_t soulExchangeTimes;
    int32_t canCreateGuild;
    int32_t petBossCallTimes;
    int32_t petActionBuyTimes;
    int32_t bossSweepOpen;
};

// VIPResetSet: the price of the n-th purchase of each limited count (rows 1 to 10).
struct tagVIPResetSet {
    int32_t id;
    int32_t raidResetPrice;
    int32_t teamCopyBuyPrice;
    int32_t bossResetPrice;
    int32_t arenaBuyPrice;
    char reserved20[4];
    int32_t staminaPrice;
    char reserved28[4];
    int32_t relivePrice;
    int32_t fateCoinExchangePrice;
    int32_t reliveValue;
    int32_t wingPowerPrice;
    int32_t soulExchangePrice;
    int32_t activityResetPrice;
    int32_t petBossCallPrice;
    int32_t petActionPrice;
};

// VIPDescSet: the privilege lines of one VIP level.
struct tagVIPDescSet {
    int32_t id;
    int32_t lineCount;  // 0 to 15
    char lines[15][200];
};

// VIPRechargeSet: the recharge offers. The card list shows the product code as the card's
// title and `diamonds` as its price, which the month-card panel reads there too.
struct tagVIPRechargeSet {
    int32_t id;
    char productCode[28];
    int32_t diamonds;
    char reserved36[4];
    int32_t cardDays;
    int32_t platform;  // recharge channel number
    int32_t firstBonus;   // diamonds shown while the card was never bought
    int32_t repeatBonus;  // diamonds shown once it was
    int32_t doubleFlag;   // 1 or more: the first purchase is doubled
    int32_t sortValue;    // the card list's order
    char icon[12];        // a frame of "ui/allplist/Vip.plist"
    int32_t cardKind;  // 0 plain, 1 timed card, 2 permanent card
    char reserved80[4];
};

// MallGoldSet and MallDiamondSet: goods of the gold and diamond tabs.
struct tagMallGoldSet {
    int32_t id;
    int32_t rewardId;
    int32_t itemId;
    char reserved12[58];
    int32_t goldPrice;
    int32_t diamondPrice;
    int32_t cornerTag;
    int32_t salePrice;  // 0 = no sale
    char reserved86[12];
};
struct tagMallDiamondSet {
    int32_t id;
    int32_t rewardId;
    int32_t itemId;
    char reserved12[58];
    int32_t goldPrice;
    int32_t diamondPrice;
    char reserved78[4];
    int32_t salePrice;  // 0 = no sale: diamondPrice is charged
    char reserved86[12];
};

// MallVipSet and MallScoreSet: goods of the VIP and points tabs.
struct tagMallVipSet {
    int32_t id;
    int32_t rewardId;
    int32_t itemId;
    char reserved12[58];
    int32_t goldPrice;
    int32_t diamondPrice;
    int32_t otherPrice;  // gold beans
    int32_t cornerTag;
    int32_t salePrice;
    char reserved90[12];
};
struct tagMallScoreSet {
    int32_t id;
    int32_t rewardId;
    int32_t itemId;
    char reserved12[58];
    int32_t goldPrice;
    int32_t diamondPrice;
    int32_t otherPrice;  // red points
    int32_t cornerTag;
    int32_t salePrice;
    char reserved90[12];
};

// MysteryShopSet: goods the mystery shop can offer.
struct tagMysteryShopSet {
    int32_t id;
    int32_t rewardId;
    int32_t itemId;
    char reserved12[108];
    int32_t byGold;     // > 0: paid in gold
    int32_t byDiamond;  // > 0: paid in diamonds
    int32_t beanPrice;  // when neither is set; 0 = free
    int32_t cornerTag;
    int32_t price;
    char reserved140[12];
};

// ShopUseDiamondSet: gold price of the n-th store refresh (rows 1 to 3).
struct tagShopUseDiamondSet {
    int32_t id;
    int32_t mallRefreshPrice;
    int32_t arenaRefreshPrice;
    int32_t guildRefreshPrice;
};

// FirstTopUpSet: the first-recharge rewards, ids 1 to count.
struct tagFirstTopUpSet {
    int32_t id;
    int32_t rewardId;
    int32_t itemId;
    int32_t count;
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagVIPSet, 164);
TABLE_FIELD_AT(tagVIPSet, rechargeNeed, 4);
TABLE_FIELD_AT(tagVIPSet, giftPrice, 12);
TABLE_FIELD_AT(tagVIPSet, noRaidCooldown, 24);
TABLE_FIELD_AT(tagVIPSet, noArenaCooldown, 28);
TABLE_FIELD_AT(tagVIPSet, raidResetTimes, 32);
TABLE_FIELD_AT(tagVIPSet, bossResetTimes, 44);
TABLE_FIELD_AT(tagVIPSet, arenaBuyTimes, 52);
TABLE_FIELD_AT(tagVIPSet, anabasisResetTimes, 60);
TABLE_FIELD_AT(tagVIPSet, anabasisBoxBonus, 64);
TABLE_FIELD_AT(tagVIPSet, goldExchangeTimes, 68);
TABLE_FIELD_AT(tagVIPSet, staminaBuyTimes, 76);
TABLE_FIELD_AT(tagVIPSet, sweepOpen, 84);
TABLE_FIELD_AT(tagVIPSet, type3Sweep10Open, 96);
TABLE_FIELD_AT(tagVIPSet, autoHunt, 104);
TABLE_FIELD_AT(tagVIPSet, huntSpots, 116);
TABLE_FIELD_AT(tagVIPSet, hijackBuyTimes, 120);
TABLE_FIELD_AT(tagVIPSet, friendLimit, 132);
TABLE_FIELD_AT(tagVIPSet, canCreateGuild, 148);
TABLE_FIELD_AT(tagVIPSet, petBossCallTimes, 152);
TABLE_FIELD_AT(tagVIPSet, petActionBuyTimes, 156);
TABLE_FIELD_AT(tagVIPSet, bossSweepOpen, 160);

TABLE_RECORD_SIZE(tagVIPResetSet, 64);
TABLE_FIELD_AT(tagVIPResetSet, arenaBuyPrice, 16);
TABLE_FIELD_AT(tagVIPResetSet, staminaPrice, 24);
TABLE_FIELD_AT(tagVIPResetSet, relivePrice, 32);
TABLE_FIELD_AT(tagVIPResetSet, fateCoinExchangePrice, 36);
TABLE_FIELD_AT(tagVIPResetSet, reliveValue, 40);
TABLE_FIELD_AT(tagVIPResetSet, activityResetPrice, 52);
TABLE_FIELD_AT(tagVIPResetSet, petActionPrice, 60);

TABLE_RECORD_SIZE(tagVIPDescSet, 3008);
TABLE_FIELD_AT(tagVIPDescSet, lineCount, 4);
TABLE_FIELD_AT(tagVIPDescSet, lines, 8);

TABLE_RECORD_SIZE(tagVIPRechargeSet, 84);
TABLE_FIELD_AT(tagVIPRechargeSet, productCode, 4);
TABLE_FIELD_AT(tagVIPRechargeSet, diamonds, 32);
TABLE_FIELD_AT(tagVIPRechargeSet, cardDays, 40);
TABLE_FIELD_AT(tagVIPRechargeSet, platform, 44);
TABLE_FIELD_AT(tagVIPRechargeSet, firstBonus, 48);
TABLE_FIELD_AT(tagVIPRechargeSet, sortValue, 60);
TABLE_FIELD_AT(tagVIPRechargeSet, icon, 64);
TABLE_FIELD_AT(tagVIPRechargeSet, cardKind, 76);

TABLE_RECORD_SIZE(tagMallGoldSet, 98);
TABLE_FIELD_AT(tagMallGoldSet, goldPrice, 70);
TABLE_FIELD_AT(tagMallGoldSet, diamondPrice, 74);
TABLE_FIELD_AT(tagMallGoldSet, cornerTag, 78);
TABLE_FIELD_AT(tagMallGoldSet, salePrice, 82);
TABLE_RECORD_SIZE(tagMallDiamondSet, 98);
TABLE_FIELD_AT(tagMallDiamondSet, diamondPrice, 74);
TABLE_FIELD_AT(tagMallDiamondSet, salePrice, 82);

TABLE_RECORD_SIZE(tagMallVipSet, 102);
TABLE_FIELD_AT(tagMallVipSet, otherPrice, 78);
TABLE_FIELD_AT(tagMallVipSet, cornerTag, 82);
TABLE_FIELD_AT(tagMallVipSet, salePrice, 86);
TABLE_RECORD_SIZE(tagMallScoreSet, 102);
TABLE_FIELD_AT(tagMallScoreSet, otherPrice, 78);
TABLE_FIELD_AT(tagMallScoreSet, cornerTag, 82);

TABLE_RECORD_SIZE(tagMysteryShopSet, 152);
TABLE_FIELD_AT(tagMysteryShopSet, byGold, 120);
TABLE_FIELD_AT(tagMysteryShopSet, byDiamond, 124);
TABLE_FIELD_AT(tagMysteryShopSet, beanPrice, 128);
TABLE_FIELD_AT(tagMysteryShopSet, cornerTag, 132);
TABLE_FIELD_AT(tagMysteryShopSet, price, 136);

TABLE_RECORD_SIZE(tagShopUseDiamondSet, 16);
TABLE_RECORD_SIZE(tagFirstTopUpSet, 16);

namespace fightNS {

// The allowance kinds 0 to 20 under which the VIP tips and resets select a tagVIPSet field.
enum class VipKind : int {
    RaidReset = 0,
    ActivityReset = 1,
    Relive = 2,
    BossReset = 3,
    ArenaBuy = 4,
    AnabasisReset = 5,
    GoldExchange = 6,
    GoldExchange10 = 7,
    StaminaBuy = 8,
    Sweep = 9,
    Sweep10 = 10,
    Type3Sweep = 11,
    Type3Sweep10 = 12,
    AutoHunt = 13,
    AutoSell = 14,
    AutoPickUp = 15,
    HijackBuy = 16,
    TeamCopyBuy = 17,
    PetActionBuy = 18,
    PetBossCall = 19,
    BossSweep = 20,
};

// The field of a kind; 0 for a kind outside 0 to 20.
int32_t vipAllowance(const tagVIPSet& vip, int kind);

// The lowest VIP level granting a kind: the id of the first row in file order whose field is
// above 0; -1 when none does.
int lowestVipLevelFor(const ResMapTempete<tagVIPSet>& table, int kind);

// The lowest VIP level with a sweep: the id of the first row whose sweepOpen (kind 9) or
// sweep10Open (kind 10) is 1; 0 when none is.
int lowestVipLevelWithSweep(const ResMapTempete<tagVIPSet>& table, int kind);

// The lowest VIP level at which life-grid hunting spot 3, 4 or 5 opens: the first row whose
// huntSpots exceeds spot - 1; -1 when none does or the spot is not 3 to 5.
int huntSpotOpenVipLevel(const ResMapTempete<tagVIPSet>& table, int spot);

// The price row of the n-th purchase for callers that clamp n to 10 (and to at least 1).
const tagVIPResetSet* vipResetRowClamped(const ResMapTempete<tagVIPResetSet>& table, int n);

// The price row of the n-th store refresh, n clamped to 1 .. 3.
const tagShopUseDiamondSet* shopRefreshRow(const ResMapTempete<tagShopUseDiamondSet>& table, int n);

// One privilege line as the VIP page shows it: line i (from 0) gets the number lineCount - i,
// so the last used line is line 1 at the top.
struct VipDescLine {
    int number;
    std::string text;
};
std::vector<VipDescLine> vipDescLines(const tagVIPDescSet& desc);
// "%d%s%s" of a line: number, ".", text.
std::string vipDescLineText(const VipDescLine& line);

// The badge of a corner tag: 1 "ComerSeller.png", 2 "ConerTimeLimit.png", 3
// "ConerLimite.png", 4 "ConerPromotion.png", 5 "ConerNew.png"; null for any other value.
const char* mallCornerBadge(int cornerTag);

// What the diamond tab charges: salePrice, or diamondPrice when there is no sale.
inline int mallDiamondCharge(const tagMallDiamondSet& goods) {
    return goods.salePrice != 0 ? goods.salePrice : goods.diamondPrice;
}

// How a mystery-shop goods is paid.
enum class MysteryPay { Gold, Diamond, Beans, Free };
MysteryPay mysteryShopPay(const tagMysteryShopSet& goods);

// The recharge offers of a channel in file order; `cardKind` -1 takes every kind.
std::vector<const tagVIPRechargeSet*> rechargeOffersFor(const ResMapTempete<tagVIPRechargeSet>& table,
                                                        int platform, int cardKind);

}  // namespace fightNS
