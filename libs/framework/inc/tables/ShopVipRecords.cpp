/*
 * Answers questions about the shop and VIP tables: which level grants something, which price row
 * applies, how goods are paid and which offers a channel has. The VIP level lookups share one
 * pattern: forEachRecord walks the rows and the callback returns false at the first match, so the
 * result is the lowest level only while rows stay in ascending order. Price lookups clamp the
 * purchase number and fetch by id instead. Returned offers point into the table and copy nothing.
 */
#include "inc/tables/ShopVipRecords.h"

#include <algorithm>

#include "inc/ResMapTempete.h"

namespace fightNS {

int32_t vipAllowance(const tagVIPSet& vip, int kind) {
    // The cast is valid for any int because VipKind has a fixed underlying type; unmatched numbers
    // reach the final return.
    switch (static_cast<VipKind>(kind)) {
        case VipKind::RaidReset: return vip.raidResetTimes;
        case VipKind::ActivityReset: return vip.activityResetTimes;
        case VipKind::Relive: return vip.reliveTimes;
        case VipKind::BossReset: return vip.bossResetTimes;
        case VipKind::ArenaBuy: return vip.arenaBuyTimes;
        case VipKind::AnabasisReset: return vip.anabasisResetTimes;
        case VipKind::GoldExchange: return vip.goldExchangeTimes;
        case VipKind::GoldExchange10: return vip.goldExchange10;
        case VipKind::StaminaBuy: return vip.staminaBuyTimes;
        case VipKind::Sweep: return vip.sweepOpen;
        case VipKind::Sweep10: return vip.sweep10Open;
        case VipKind::Type3Sweep: return vip.type3SweepOpen;
        case VipKind::Type3Sweep10: return vip.type3Sweep10Open;
        case VipKind::AutoHunt: return vip.autoHunt;
        case VipKind::AutoSell: return vip.autoSell;
        case VipKind::AutoPickUp: return vip.autoPickUp;
        case VipKind::HijackBuy: return vip.hijackBuyTimes;
        case VipKind::TeamCopyBuy: return vip.teamCopyBuyTimes;
        case VipKind::PetActionBuy: return vip.petActionBuyTimes;
        case VipKind::PetBossCall: return vip.petBossCallTimes;
        case VipKind::BossSweep: return vip.bossSweepOpen;
    }
    return 0;
}

int lowestVipLevelFor(const ResMapTempete<tagVIPSet>& table, int kind) {
    // -1 rather than 0 marks no match, since 0 is a real VIP level.
    int level = -1;
    forEachRecord(table, [&](const tagVIPSet& vip) {
        if (vipAllowance(vip, kind) > 0) {
            level = vip.id;
            return false;
        }
        return true;
    });
    return level;
}

int lowestVipLevelWithSweep(const ResMapTempete<tagVIPSet>& table, int kind) {
    if (kind != static_cast<int>(VipKind::Sweep) && kind != static_cast<int>(VipKind::Sweep10)) return 0;
    int level = 0;
    forEachRecord(table, [&](const tagVIPSet& vip) {
        // Only exactly 1 counts here, so a field of 2 is passed over although lowestVipLevelFor
        // would take it.
        if (vipAllowance(vip, kind) == 1) {
            level = vip.id;
            return false;
        }
        return true;
    });
    return level;
}

int huntSpotOpenVipLevel(const ResMapTempete<tagVIPSet>& table, int spot) {
    if (spot < 3 || spot > 5) return -1;
    int level = -1;
    forEachRecord(table, [&](const tagVIPSet& vip) {
        // For whole numbers this means at least `spot`: for spot 4, a row with 3 is passed over
        // and one with 4 matches.
        if (vip.huntSpots > spot - 1) {
            level = vip.id;
            return false;
        }
        return true;
    });
    return level;
}

const tagVIPResetSet* vipResetRowClamped(const ResMapTempete<tagVIPResetSet>& table, int n) {
    // An n of 0 reads row 1 and 14 reads row 10.
    return table.getDataById(std::max(1, std::min(n, 10)));
}

const tagShopUseDiamondSet* shopRefreshRow(const ResMapTempete<tagShopUseDiamondSet>& table, int n) {
    return table.getDataById(std::max(1, std::min(n, 3)));
}

std::vector<VipDescLine> vipDescLines(const tagVIPDescSet& desc) {
    std::vector<VipDescLine> lines;
    const int n = usedCount(desc.lineCount, 15);
    // With 3 lines, lines[0] is numbered 3 and lines[2] is numbered 1, while the vector keeps
    // table order.
    for (int i = 0; i < n; ++i) lines.push_back(VipDescLine{n - i, recordText(desc.lines[i])});
    return lines;
}

std::string vipDescLineText(const VipDescLine& line) {
    return std::to_string(line.number) + "." + line.text;
}

const char* mallCornerBadge(int cornerTag) {
    static const char* const kBadges[] = {"ComerSeller.png", "ConerTimeLimit.png", "ConerLimite.png",
                                          "ConerPromotion.png", "ConerNew.png"};
    return cornerTag >= 1 && cornerTag <= 5 ? kBadges[cornerTag - 1] : nullptr;
}

MysteryPay mysteryShopPay(const tagMysteryShopSet& goods) {
    // Gold is tested first, so goods with both fields set are paid in gold.
    if (goods.byGold > 0) return MysteryPay::Gold;
    if (goods.byDiamond > 0) return MysteryPay::Diamond;
    return goods.beanPrice != 0 ? MysteryPay::Beans : MysteryPay::Free;
}

std::vector<const tagVIPRechargeSet*> rechargeOffersFor(const ResMapTempete<tagVIPRechargeSet>& table,
                                                        int platform, int cardKind) {
    std::vector<const tagVIPRechargeSet*> offers;
    forEachRecord(table, [&](const tagVIPRechargeSet& offer) {
        // Any negative cardKind lifts the kind filter; the pointers last only as long as the
        // table's records.
        if (offer.platform == platform && (cardKind < 0 || offer.cardKind == cardKind)) offers.push_back(&offer);
        return true;
    });
    return offers;
}

}  // namespace fightNS
