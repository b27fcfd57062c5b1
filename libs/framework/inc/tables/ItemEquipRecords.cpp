/*
 * Answers item and equipment questions from ids and table rows: which range an id falls in,
 * captions and icon style, attribute totals, and the costs of strengthening, star-up and exchange.
 * The functions keep no state and work on the rows or tables handed to them. Cost products are
 * widened to 64 bits before multiplying, except strengthening gold, which is computed in single
 * precision and clamped to 32 bits.
 */
#include "inc/tables/ItemEquipRecords.h"

#include "inc/ResMapTempete.h"

namespace fightNS {

namespace {

struct IdRange {
    int first;
    int last;
    ItemIdRange range;
};

// Both ends are inclusive and the ranges do not overlap, so their order does not affect the
// result. Ids in the gaps, such as 90500 or 100000, come out as None.
constexpr IdRange kItemIdRanges[] = {
    {8000, 9999, ItemIdRange::LifeGridStone},     {10000, 56999, ItemIdRange::Equipment},
    {57000, 57999, ItemIdRange::Wing},            {58000, 58999, ItemIdRange::Fashion},
    {59000, 59999, ItemIdRange::Title},           {60000, 69999, ItemIdRange::Gem},
    {70000, 89999, ItemIdRange::BagItem},         {91000, 91999, ItemIdRange::BagItem},
    {92000, 98999, ItemIdRange::HenchmanEquip},   {101000, 101999, ItemIdRange::Henchman},
    {105001, 109900, ItemIdRange::PetItem},       {111000, 2999999, ItemIdRange::Monster},
    {3000000, 3019999, ItemIdRange::FashionItem},
};

struct KindCaption {
    int kind;
    int textId;
};

constexpr KindCaption kKindCaptions[] = {
    {0, 101}, {31, 101}, {1, 102}, {3, 104}, {4, 105}, {7, 106}, {8, 107}, {11, 108}, {21, 581}, {23, 76},
};
// Used for a kind not listed above, for example 2 or 5.
constexpr int kOtherKindCaption = 103;

}  // namespace

ItemIdRange itemIdRangeOf(int itemId) {
    for (const IdRange& r : kItemIdRanges) {
        if (itemId >= r.first && itemId <= r.last) return r.range;
    }
    return ItemIdRange::None;
}

int itemKindCaptionTextId(int kind) {
    for (const KindCaption& c : kKindCaptions) {
        if (c.kind == kind) return c.textId;
    }
    return kOtherKindCaption;
}

bool isItemIconInset(const tagItemAttrSet& item) {
    if (item.iconInset == 1) return true;
    // For kind 8 either condition is enough: id 78150 is inset whatever its useRule, while the
    // same id with another kind needs iconInset 1.
    return item.kind == 8 && (item.useRule == 5 || (item.id >= 78101 && item.id <= 78199));
}

int materialUnits(int64_t amount, int unitValue) {
    if (amount <= 0) return 0;
    const int64_t value = unitValue > 0 ? unitValue : 1;
    // Adding value - 1 rounds the division up: 25 at 10 per unit gives 34 / 10 = 3, and 20 gives
    // 29 / 10 = 2. The sum is 64-bit and the result is capped to fit an int.
    const int64_t units = (amount + value - 1) / value;
    return units > INT32_MAX ? INT32_MAX : static_cast<int>(units);
}

bool equipFitsJob(const tagEquipAttrSet& equip, int job) {
    return equip.job == 5 || equip.job == 0 || equip.job == job;
}

int effectiveMaxStrengthen(const tagEquipAttrSet& equip) {
    return equip.maxStrengthen > 1000 ? 1000 : equip.maxStrengthen;
}

AttrTotals equipAttrTotal(const tagEquipAttrSet& equip, const tagEquipStrengthenSet* strengthen,
                          const tagEquipUpgradeSet* upgrade, int level, int star) {
    AttrTotals totals{};
    const int n = usedCount(equip.attrCount, 10);
    for (int i = 0; i < n; ++i) addAttr(totals, equip.attrs[i].type, static_cast<double>(equip.attrs[i].value));
    // Position i of both gain arrays pairs with kEquipGainAttrIds[i], so the orders must stay in
    // step: at level 10 a gain[3] of 1.5 adds 15 to attribute 25.
    for (int i = 0; i < 9; ++i) {
        const int attr = kEquipGainAttrIds[i];
        if (strengthen != nullptr) addAttr(totals, attr, static_cast<double>(level) * strengthen->gain[i]);
        if (upgrade != nullptr) addAttr(totals, attr, static_cast<double>(star) * upgrade->gain[i]);
    }
    return totals;
}

AttrTotals equipAttrTotal(const tagEquipAttrSet& equip, const ResMapTempete<tagEquipStrengthenSet>& strengthens,
                          const ResMapTempete<tagEquipUpgradeSet>& upgrades, int level, int star) {
    return equipAttrTotal(equip, strengthens.getDataById(equip.strengthenId), upgrades.getDataById(equip.upgradeId),
                          level, star);
}

int64_t strengthenStoneAmount(const tagEquipStrengthenSet& rule, int level) {
    return int64_t{level} * rule.stonePerLevel;
}

uint32_t strengthenGold(const tagEquipStrengthenSet& rule, const ResMapTempete<tagEquipGlodCalculateSet>& curve, int level) {
    const tagEquipGlodCalculateSet* row = curve.getDataById(level);
    if (row == nullptr) return 0;
    // Single precision, as the table's floats multiply: 0.7 x 10 is 7 here, not 6.999.
    const float gold = row->factor * rule.goldFactor;
    // Converting a negative or out-of-range float to unsigned is undefined; keep it in range.
    if (!(gold > 0.0f)) return 0;
    // As a float this constant rounds to 2 to the power 32, so every value that passes the test
    // fits in uint32_t.
    if (gold >= 4294967295.0f) return UINT32_MAX;
    return static_cast<uint32_t>(gold);
}

int64_t starUpStoneAmount(const tagEquipUpgradeSet& rule, int star) {
    return int64_t{star} * rule.stonePerStar;
}

int64_t starUpGold(const tagEquipUpgradeSet& rule, int star) {
    return int64_t{star} * rule.goldPerStar;
}

int64_t starUpExtraCount(const tagEquipUpgradeSet& rule, int star) {
    if (rule.extraItem <= 0 || rule.extraPerStar == 0) return 0;
    return int64_t{star} * rule.extraPerStar;
}

// The result holds pointers to the rows, not copies, so it must not be used after the table's
// records are gone.
std::vector<const tagEquipExchangeSet*> listedExchangeGoods(const ResMapTempete<tagEquipExchangeSet>& table) {
    std::vector<const tagEquipExchangeSet*> out;
    forEachRecord(table, [&](const tagEquipExchangeSet& goods) {
        if (goods.listed != 0) out.push_back(&goods);
        return true;
    });
    return out;
}

int exchangesLeft(const tagEquipExchangeSet& goods, int made) {
    // The subtraction is 64-bit so it cannot overflow; a limit of 5 with 7 made gives -2, returned
    // as 0.
    const int64_t left = int64_t{goods.limit} - made;
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace fightNS
