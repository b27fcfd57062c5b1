/*
 * Works out equipment attributes, capacity, level costs and inherited levels from the bound
 * tables. Binding comes first, because the level and attribute calculations assert that the four
 * required tables are there. Attributes are summed into an array, which the capacity formula then
 * weighs. Costs run in two directions: the _ex functions price levels from 1 upward, while the
 * equip_calculate functions spend pools to climb. check_equip_inherit joins the two by pricing the
 * old piece's levels and spending the result on the new piece.
 */
#include "comm/EquipHelper.h"

#include <algorithm>

#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "inc/GameConfigData.h"

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
// Ids of FormulaConstant rows: the capacity weights, then the denominations for strengthen and for
// upgrade material.
constexpr int kWeightsRow = 1;
constexpr int kStrengthenKeysRow = 4;
constexpr int kUpgradeKeysRow = 5;
// Hard limits on the levels that spending pools can reach; a record's own maxStrengthen can lower
// the first.
constexpr uint32_t kStrengthenCap = 1000;
constexpr uint32_t kUpgradeCap = 10;
// The attributes each per-level float of the strengthen and upgrade records raises, in order.
constexpr int kGainAttrs[9] = {1, 2, 3, 25, 6, 7, 8, 9, 24};
// The capacity's 13 values, in weight order.
constexpr int kCapacityAttrs[13] = {1, 2, 3, 7, 6, 8, 10, 9, 25, 24, 21, 22, 23};
constexpr int kCapacitySlots = 20;
}  // namespace

void EquipHelper::init(ResMapTempete<tagEquipAttrSet>* attr, ResMapTempete<tagFormulaConstantSet>* formula,
                       ResMapTempete<tagEquipStrengthenSet>* strengthen, ResMapTempete<tagEquipUpgradeSet>* upgrade,
                       ResMapTempete<tagEquipGlodCalculateSet>* gold) {
    // gold may be null: calculate_strengthen_ex then fails from level 1 on, while
    // equip_calculate_strengthen counts each level's gold cost as 0.
    GAME_ASSERT(attr && formula && strengthen && upgrade);
    m_attr = attr;
    m_formula = formula;
    m_strengthen = strengthen;
    m_upgrade = upgrade;
    m_gold = gold;
}

void EquipHelper::initFromStore() {
    fightNS::GameConfigData& s = *fightNS::GameConfigData::getInstance();
    init(&s.m_EquipAttrSet, &s.m_FormulaConstant, &s.m_EquipStrengthenSet, &s.m_EquipUpgradeSet,
         &s.m_EquipGlodCalculateSet);
}

void EquipHelper::assertBound() const {
    const bool equipAttrData = m_attr != nullptr, formulaConstantData = m_formula != nullptr,
               equipStrengthenData = m_strengthen != nullptr, equipUpgradeData = m_upgrade != nullptr;
    GAME_ASSERT(equipAttrData && formulaConstantData && equipStrengthenData && equipUpgradeData);
}

// Adds onto what attrs already holds, so the caller clears the array first unless it wants a
// running sum. An unknown id returns -1 before attrs is touched. A missing strengthen or upgrade
// record only leaves its gain out, and the result is still 0. With strengthen level 4 and gain[3]
// at 0.5, attribute 25 rises by 2.
int EquipHelper::get_equip_attr(uint32_t equipId, uint32_t strengthenLevel, uint32_t upgradeLevel, float* attrs) const {
    assertBound();
    const tagEquipAttrSet* e = m_attr->getDataById(static_cast<int>(equipId));
    if (e == nullptr) return -1;
    for (int i = 0; i < fightNS::usedCount(e->attrCount, 10); ++i) {
        const int id = e->attrs[i].type;
        // A table row naming an attribute outside the record is refused, not written past it.
        if (id < 0 || id >= kAttrCount) {
            GameDebugger::sendLog(kLogTag, 0, "get_equip_attr: equipment %u names attribute %d", equipId, id);
            continue;
        }
        attrs[id] += static_cast<float>(e->attrs[i].value);
    }
    if (strengthenLevel != 0) {
        if (const tagEquipStrengthenSet* s = m_strengthen->getDataById(e->strengthenId))
            for (int k = 0; k < 9; ++k) attrs[kGainAttrs[k]] += static_cast<float>(strengthenLevel) * s->gain[k];
    }
    if (upgradeLevel != 0) {
        if (const tagEquipUpgradeSet* u = m_upgrade->getDataById(e->upgradeId))
            for (int k = 0; k < 9; ++k) attrs[kGainAttrs[k]] += static_cast<float>(upgradeLevel) * u->gain[k];
    }
    return 0;
}

// Falls back to the store's formula table when none is bound. A count of 2 with weights 0.5 and 2
// turns attribute 1 at 100 and attribute 2 at 30 into 50 + 60 = 110.
uint32_t EquipHelper::calculate_fighting_capacity(const float* attrs) const {
    const ResMapTempete<tagFormulaConstantSet>& formula =
        m_formula != nullptr ? *m_formula : fightNS::GameConfigData::getInstance()->m_FormulaConstant;
    const tagFormulaConstantSet* row = formula.getDataById(kWeightsRow);
    const int n = row != nullptr ? row->value1 : 0;
    if (row == nullptr || n < 0 || n > kCapacitySlots) {
        // Without its weights no capacity can be worked out: it counts as none.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "capacity: FormulaConstant row %d %s", kWeightsRow,
                              row == nullptr ? "is missing" : "names more weights than there are slots");
        return 0;
    }
    float val[kCapacitySlots] = {};
    for (int k = 0; k < 13; ++k) val[k] = attrs[kCapacityAttrs[k]];
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) sum += val[i] * row->floatValue(i + 2);
    // Converting a float the unsigned type cannot hold is undefined: a negative (or NaN) sum
    // is 0, one beyond the range the largest capacity.
    if (!(sum > 0.0f)) return 0;
    // The bound is 2^32, which a float holds exactly; UINT32_MAX itself would be rounded up to it.
    if (sum >= 4294967296.0f) return UINT32_MAX;
    return static_cast<uint32_t>(sum);
}

// Starts from a zeroed array because get_equip_attr adds to it; an unknown piece has capacity 0.
uint32_t EquipHelper::equip_fighting_capacity(uint32_t equipId, uint32_t strengthenLevel, uint32_t upgradeLevel) const {
    float attrs[kAttrCount] = {};
    if (get_equip_attr(equipId, strengthenLevel, upgradeLevel, attrs) != 0) return 0;
    return calculate_fighting_capacity(attrs);
}

// With keys 10 and 50, 73 becomes 50 rounded down and 100 rounded up, while 7 fits no key and
// becomes 10 in both directions.
uint32_t EquipHelper::roundToDenomination(const Denominations& keys, uint32_t x, bool up) {
    if (keys.empty()) return 0;
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        const uint32_t k = static_cast<uint32_t>(it->first);
        // The cast cuts a key between 0 and 1 to 0, which must be skipped before the division.
        if (k == 0 || x / k < 1) continue;
        uint32_t result = k * (x / k);
        if (up && x % k != 0) result += k;
        if (result != 0) return result;
        break;
    }
    return static_cast<uint32_t>(keys.begin()->first);
}

// Clears out first, so a false result leaves it empty and the next cost call looks the row up
// again.
bool EquipHelper::denominations(int rowId, Denominations& out) const {
    out.clear();
    const ResMapTempete<tagFormulaConstantSet>& formula =
        m_formula != nullptr ? *m_formula : fightNS::GameConfigData::getInstance()->m_FormulaConstant;
    const tagFormulaConstantSet* row = formula.getDataById(rowId);
    if (row == nullptr) return false;
    // Values 2 to 14 hold at most 13 floats: n values, then n keys.
    const int values = row->value1;  // copied: std::min binds references, the row is packed
    // value1 counts values and keys together, so half of it is the number of pairs: with 6, slots
    // 2 to 4 are the values and 5 to 7 their keys.
    const int n = std::min(values, 13) / 2;
    // When a key repeats, emplace keeps the first value.
    for (int i = 0; i < n; ++i) out.emplace(row->floatValue(2 + n + i), static_cast<int>(row->floatValue(2 + i)));
    return true;
}

// The outputs are added to, not set, so the caller starts them at 0. A gold record missing midway
// returns -1 with the cheaper levels already added.
int EquipHelper::calculate_strengthen_ex(uint32_t strengthenId, uint32_t level, uint32_t& gold, uint32_t& material) {
    assertBound();
    if (m_strengthenKeys.empty() && !denominations(kStrengthenKeysRow, m_strengthenKeys)) return -1;
    const tagEquipStrengthenSet* s = m_strengthen->getDataById(static_cast<int>(strengthenId));
    if (s == nullptr) return -1;
    for (uint32_t i = 1; i <= level; ++i) {
        const tagEquipGlodCalculateSet* g = m_gold == nullptr ? nullptr : m_gold->getDataById(static_cast<int>(i));
        if (g == nullptr) return -1;
        gold += static_cast<uint32_t>(s->goldFactor * g->factor);
        // Rounding happens per level, not on the total: at 30 stones per level with keys 10 and
        // 50, level 1 adds 30 and level 2 turns 60 into 100, 130 together.
        material += roundToDenomination(m_strengthenKeys, i * static_cast<uint32_t>(s->stonePerLevel), true);
    }
    return 0;
}

int EquipHelper::calculate_upgrade_ex(uint32_t upgradeId, uint32_t level, uint32_t& gold, uint32_t& material,
                                      std::map<uint32_t, uint32_t>& items) {
    assertBound();
    if (m_upgradeKeys.empty() && !denominations(kUpgradeKeysRow, m_upgradeKeys)) return -1;
    const tagEquipUpgradeSet* u = m_upgrade->getDataById(static_cast<int>(upgradeId));
    if (u == nullptr) return -1;
    for (uint32_t i = 1; i <= level; ++i) {
        // The cost grows with the level: at 100 gold per star, three levels add 100 + 200 + 300 =
        // 600.
        gold += i * static_cast<uint32_t>(u->goldPerStar);
        material += i * static_cast<uint32_t>(u->stonePerStar);
        if (u->extraItem >= 1 && u->extraPerStar != 0)
            items[static_cast<uint32_t>(u->extraItem)] += i * static_cast<uint32_t>(u->extraPerStar);
    }
    // One record adds at most one item id, so a map passed in empty ends with one entry at most.
    GAME_ASSERT(items.size() < 2);
    return 0;
}

// Raises level one step at a time while a pool is positive. With inherit set, the pools need not
// cover a whole level. On -1 level is unchanged.
int EquipHelper::equip_calculate_strengthen(uint32_t equipId, int gold, int material, uint16_t& level, bool inherit) {
    assertBound();
    Denominations keys;
    if (!denominations(kStrengthenKeysRow, keys)) return -1;
    const tagEquipAttrSet* e = m_attr->getDataById(static_cast<int>(equipId));
    if (e == nullptr) return -1;
    const uint32_t cap = std::min(static_cast<uint32_t>(e->maxStrengthen), kStrengthenCap);
    uint32_t j = static_cast<uint32_t>(level) + 1;
    if (j > cap) return -1;
    bool gained = false;
    // Signed and wide, because an inherited level may take a pool below zero.
    int64_t goldLeft = gold, materialLeft = material;
    while (materialLeft > 0 || goldLeft > 0) {
        const tagEquipStrengthenSet* s = m_strengthen->getDataById(e->strengthenId);
        if (s == nullptr) break;
        const tagEquipGlodCalculateSet* g = m_gold == nullptr ? nullptr : m_gold->getDataById(static_cast<int>(j));
        const int64_t goldCost = g == nullptr ? 0 : static_cast<uint32_t>(s->goldFactor * g->factor);
        const uint32_t materialCost = j * static_cast<uint32_t>(s->stonePerLevel);
        // With inherit this check is skipped, so 10 gold left against a cost of 30 still gains the
        // level; the pool drops to -20 and no longer keeps the loop going.
        if (!inherit && (goldLeft < goldCost || materialLeft < static_cast<int64_t>(materialCost))) break;
        goldLeft -= goldCost;
        // Rounding up for inherit charges the same material that calculate_strengthen_ex adds for
        // that level, so the old piece's total is spent on the scale it was priced on.
        materialLeft -= roundToDenomination(keys, materialCost, inherit);
        level = static_cast<uint16_t>(j);
        gained = true;
        if (++j > cap) break;
    }
    return gained ? 0 : -1;
}

// Every level must be fully covered by gold, material and the extra item. items is only read: the
// spending happens on a local copy of the count.
int EquipHelper::equip_calculate_upgrade(uint32_t equipId, int gold, int material, std::map<uint32_t, uint32_t>& items,
                                         uint16_t& level) {
    assertBound();
    Denominations keys;
    if (!denominations(kUpgradeKeysRow, keys)) return -1;
    const tagEquipAttrSet* e = m_attr->getDataById(static_cast<int>(equipId));
    if (e == nullptr) return -1;
    const tagEquipUpgradeSet* u = m_upgrade->getDataById(e->upgradeId);
    if (u == nullptr) return -1;
    auto held = items.find(static_cast<uint32_t>(u->extraItem));
    int64_t itemPool = held == items.end() ? 0 : held->second;
    int64_t goldLeft = gold, materialLeft = material;
    uint32_t j = static_cast<uint32_t>(level) + 1;
    if (j > kUpgradeCap) return -1;
    bool gained = false;
    while (itemPool > 0 || materialLeft > 0 || goldLeft >= 1) {
        // Widened before multiplying, so the product is not cut to 32 bits.
        const int64_t goldCost = static_cast<int64_t>(j) * u->goldPerStar;
        const int64_t materialCost = static_cast<int64_t>(j) * u->stonePerStar;
        const int64_t itemCost = static_cast<int64_t>(j) * u->extraPerStar;
        // From level 0 with 350 gold at 100 per star and enough of the rest, levels 1 and 2 take
        // 300; level 3 needs 300 more, so the climb stops at 2.
        if (goldLeft < goldCost || materialLeft < materialCost || itemPool < itemCost) break;
        goldLeft -= goldCost;
        materialLeft -= materialCost;
        itemPool -= itemCost;
        level = static_cast<uint16_t>(j);
        gained = true;
        // Also ends the loop for a record whose levels cost nothing, since the pools would never
        // shrink.
        if (++j == kUpgradeCap + 1) break;
    }
    return gained ? 0 : -1;
}

// Works in order: compare capacities, price the levels of both pieces, compare material, then
// spend the old piece's price on the new one. The old levels are only read, and the new ones stay
// as they were on -1.
int EquipHelper::check_equip_inherit(uint32_t oldId, uint16_t& oldStrengthen, uint16_t& oldUpgrade, uint32_t newId,
                                     uint16_t& newStrengthen, uint16_t& newUpgrade, bool force, bool compareBase) {
    assertBound();
    const tagEquipAttrSet* oldE = m_attr->getDataById(static_cast<int>(oldId));
    const tagEquipAttrSet* newE = m_attr->getDataById(static_cast<int>(newId));
    if (oldE == nullptr || newE == nullptr || oldE->attrCount < 1 || newE->attrCount < 1) return -1;
    const uint32_t oldCap = compareBase ? equip_fighting_capacity(oldId, 0, 0)
                                        : equip_fighting_capacity(oldId, oldStrengthen, oldUpgrade);
    const uint32_t newCap = compareBase ? equip_fighting_capacity(newId, 0, 0)
                                        : equip_fighting_capacity(newId, newStrengthen, newUpgrade);
    // Without force an equal capacity is not enough.
    if (!(newCap > oldCap || force)) return -1;
    uint32_t oldSGold = 0, oldSMaterial = 0, oldUGold = 0, oldUMaterial = 0;
    uint32_t newSGold = 0, newSMaterial = 0, newUGold = 0, newUMaterial = 0;
    std::map<uint32_t, uint32_t> oldItems, newItems;
    if (calculate_strengthen_ex(static_cast<uint32_t>(oldE->strengthenId), oldStrengthen, oldSGold, oldSMaterial) != 0 ||
        calculate_upgrade_ex(static_cast<uint32_t>(oldE->upgradeId), oldUpgrade, oldUGold, oldUMaterial, oldItems) != 0 ||
        calculate_strengthen_ex(static_cast<uint32_t>(newE->strengthenId), newStrengthen, newSGold, newSMaterial) != 0 ||
        calculate_upgrade_ex(static_cast<uint32_t>(newE->upgradeId), newUpgrade, newUGold, newUMaterial, newItems) != 0)
        return -1;
    // Only half the upgrade material carries over, rounded down: 41 gives 20. Gold and extra items
    // pass on in full.
    const uint32_t halved = oldUMaterial / 2;
    // The new piece must hold less material than it would receive: 40 + 10 against 30 + 20 is
    // refused. The 64-bit sums cannot wrap.
    if (!force && static_cast<uint64_t>(newSMaterial) + newUMaterial >= static_cast<uint64_t>(oldSMaterial) + halved)
        return -1;
    // Climbing starts at 0, so inherited levels replace the new piece's own instead of adding to
    // them.
    uint16_t strengthen = 0, upgrade = 0;
    const bool s = equip_calculate_strengthen(newId, static_cast<int>(oldSGold), static_cast<int>(oldSMaterial), strengthen,
                                              true) == 0;
    if (s) newStrengthen = strengthen;
    const bool u = equip_calculate_upgrade(newId, static_cast<int>(oldUGold), static_cast<int>(halved), oldItems, upgrade) == 0;
    if (u) newUpgrade = upgrade;
    // One gain is enough; the level that gained nothing keeps its former value.
    return s || u ? 0 : -1;
}
