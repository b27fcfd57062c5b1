#include "SamplePromptData.h"
#include "SampleShopData.h"

#include <cstddef>

#include "SampleDebtData.h"
#include "SampleKitData.h"
#include "SampleShopData.h"
#include "inc/GameConfigData.h"

namespace sample_data {
namespace {

using table_writer::RecordBytes;

// Level 0 grants two potions a day, the founding of a guild and a stage's single sweep (the
// run's player is of level 0) and nothing else; from level 1 the counts grow by the level and
// the switches open at fixed levels, so each reset-tips type has a next level.
RecordBytes vipLevel(int v) {
    RecordBytes r(sizeof(tagVIPSet));
    r.i32(0, v).i32(offsetof(tagVIPSet, potionUseTimes), 2 + v).i32(offsetof(tagVIPSet, canCreateGuild), 1);
    r.i32(offsetof(tagVIPSet, sweepOpen), 1);
    r.i32(offsetof(tagVIPSet, friendLimit), 20 + 5 * v);  // the friend cap
    r.i32(offsetof(tagVIPSet, wingPowerBuyTimes), 2 + v);
    r.i32(offsetof(tagVIPSet, hijackBuyTimes), debtAttemptsBuyable(v));
    // Every level may change diamonds for gold a few times a day (the run buys once).
    r.i32(offsetof(tagVIPSet, goldExchangeTimes), kGoldExchangesAtZero + 5 * v);
    // Stamina and dragon soul too (the run buys stamina once).
    r.i32(offsetof(tagVIPSet, staminaBuyTimes), 2 + 2 * v).i32(offsetof(tagVIPSet, soulExchangeTimes), 3 + v);
    if (v == 0) return r;
    auto from = [v](int level) { return v >= level ? 1 : 0; };
    r.i32(offsetof(tagVIPSet, rechargeNeed), 100 * v)
        .i32(offsetof(tagVIPSet, raidResetTimes), v)
        .i32(offsetof(tagVIPSet, activityResetTimes), v)
        .i32(offsetof(tagVIPSet, teamCopyBuyTimes), v)
        .i32(offsetof(tagVIPSet, bossResetTimes), v)
        .i32(offsetof(tagVIPSet, arenaBuyTimes), 2 * v)
        .i32(offsetof(tagVIPSet, reliveTimes), v)
        .i32(offsetof(tagVIPSet, anabasisResetTimes), v)
        .i32(offsetof(tagVIPSet, goldExchange10), from(4))
        .i32(offsetof(tagVIPSet, sweep10Open), from(4))
        .i32(offsetof(tagVIPSet, type3SweepOpen), from(3))
        .i32(offsetof(tagVIPSet, type3Sweep10Open), from(5))
        .i32(offsetof(tagVIPSet, autoHunt), from(3))
        .i32(offsetof(tagVIPSet, autoSell), from(3))
        .i32(offsetof(tagVIPSet, autoPickUp), from(5))
        .i32(offsetof(tagVIPSet, huntSpots), v >= 6 ? 5 : 4)  // the fifth hunting level from VIP 6
        .i32(offsetof(tagVIPSet, hijackBuyTimes), v)
        .i32(offsetof(tagVIPSet, petBossCallTimes), v / 2)
        .i32(offsetof(tagVIPSet, petActionBuyTimes), v)
        .i32(offsetof(tagVIPSet, bossSweepOpen), from(6));
    return r;
}

// The n-th purchase of a count costs n times the first.
RecordBytes resetPrices(int n) {
    RecordBytes r(sizeof(tagVIPResetSet));
    r.i32(0, n)
        .i32(offsetof(tagVIPResetSet, raidResetPrice), 20 * n)
        .i32(offsetof(tagVIPResetSet, teamCopyBuyPrice), 20 * n)
        .i32(offsetof(tagVIPResetSet, bossResetPrice), 30 * n)
        .i32(offsetof(tagVIPResetSet, arenaBuyPrice), 10 * n)
        .i32(offsetof(tagVIPResetSet, staminaPrice), 50 * n)
        .i32(offsetof(tagVIPResetSet, relivePrice), 10 * n)
        .i32(offsetof(tagVIPResetSet, fateCoinExchangePrice), 10 * n)
        .i32(offsetof(tagVIPResetSet, reliveValue), 1000 * n)
        .i32(offsetof(tagVIPResetSet, wingPowerPrice), 20 * n)
        .i32(offsetof(tagVIPResetSet, soulExchangePrice), 20 * n)
        .i32(offsetof(tagVIPResetSet, activityResetPrice), 20 * n)
        .i32(offsetof(tagVIPResetSet, petBossCallPrice), 50 * n)
        .i32(offsetof(tagVIPResetSet, petActionPrice), 20 * n);
    return r;
}

// Goods bought with god-weapon fragments (70010).
RecordBytes exchange(int id, int goods, const char* name, int count, int price, int limit) {
    RecordBytes r(sizeof(tagEquipExchangeSet));
    r.i32(0, id)
        .i32(offsetof(tagEquipExchangeSet, goodsId), goods)
        .text(offsetof(tagEquipExchangeSet, name), 50, name)
        .i32(offsetof(tagEquipExchangeSet, goodsCount), count)
        .i32(offsetof(tagEquipExchangeSet, listed), 1)
        .i32(offsetof(tagEquipExchangeSet, priceItem), 70010)
        .i32(offsetof(tagEquipExchangeSet, priceCount), price)
        .i32(offsetof(tagEquipExchangeSet, limit), limit);
    return r;
}

// A function the next-function pick lists (previewOrder > 0) with what opens it.
RecordBytes function(int id, const char* name, int level, int quest, int pickOrder) {
    RecordBytes r(sizeof(tagUISet));
    r.i32(0, id)
        .text(offsetof(tagUISet, name), 30, name)
        .i32(offsetof(tagUISet, openLevel), level)
        .i32(offsetof(tagUISet, openQuest), quest)
        .i32(offsetof(tagUISet, previewOrder), pickOrder);
    return r;
}

RecordBytes potion(int id, const char* name, int gain, int quality, const char* icon) {
    RecordBytes r(sizeof(tagItemAttrSet));
    r.i32(0, id)
        .text(offsetof(tagItemAttrSet, name), 200, name)
        .i32(offsetof(tagItemAttrSet, kind), 9)
        .i32(offsetof(tagItemAttrSet, value), gain)
        .i32(offsetof(tagItemAttrSet, quality), quality)
        .text(offsetof(tagItemAttrSet, icon), 200, icon);
    return r;
}

}  // namespace

bool writeSamplePromptTables(const std::string& root, std::string& error) {
    std::vector<RecordBytes> levels, prices;
    for (int v = 0; v <= 10; ++v) levels.push_back(withVipGifts(vipLevel(v), v));
    for (int n = 1; n <= 10; ++n) prices.push_back(resetPrices(n));
    return writeTableRows(root, "VIPSet", sizeof(tagVIPSet), levels, error) &&
           writeTableRows(root, "VIPResetSet", sizeof(tagVIPResetSet), prices, error) &&
           writeTableRows(root, "EquipExchangeSet", sizeof(tagEquipExchangeSet),
                 {exchange(1, 70030, "宝箱", 1, 5, 3), exchange(2, 10001, "青锋剑", 1, 20, 1),
                  exchange(3, 92002, "佣兵刀碎片", 2, 8, 5)},
                 error);
}

std::vector<RecordBytes> withPromptFunctions(std::vector<RecordBytes> rows) {
    // The pets: on the city's bar after the others from the run role's level 12; the pet
    // window's renown and pet-boss tabs open on the role's fourth day.
    RecordBytes pets = function(54, "宠物", 12, 1001, 2);
    pets.i32(offsetof(tagUISet, announce), 2).i32(offsetof(tagUISet, order), 9).i32(offsetof(tagUISet, openDays), 3);
    rows.push_back(pets);
    return rows;
}

std::vector<RecordBytes> potionItemRows() {
    return {potion(89100, "小体力药水", 30, 1, "potion_small.png"), potion(89200, "中体力药水", 60, 2, "potion_middle.png"),
            potion(89300, "大体力药水", 120, 3, "potion_large.png")};
}

}  // namespace sample_data
