/*
 * Computes henchman attributes, fighting capacity, prices and bonds from rows of the shared table
 * store. In both rule sets the capacity functions first obtain a _MercenaryAttr, from getAttr or
 * getAttrEx, then weight it with formula row 1; the older path also adds flat bonuses. Prices come
 * from formula row 40. Table numbers pass through figure or unsignedOf before they are narrowed,
 * so that out-of-range values saturate.
 */
#include "comm/MercenaryHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "comm/GameDebugger.h"
#include "inc/GameConfigData.h"

namespace {
constexpr int kWeightsRow = 1;
constexpr int kTradeRow = 40;
constexpr int kAttrCount = 66;
// Attribute ids in the order of the fields array in getAttrEx; the two lists are matched by
// position and must change together.
constexpr int kExAttrs[13] = {1, 2, 3, 6, 7, 8, 9, 10, 21, 22, 23, 24, 25};
// The largest float an int holds.
constexpr double kIntEnd = 2147483520.0;

const fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// A damaged table's number must not turn into an undefined conversion where a screen shows it:
// NaN is 0 and a value beyond an int its nearest end.
float figure(double v) {
    // Only NaN differs from itself. It has to be caught here because clamp would let it through.
    if (!(v == v)) return 0.0f;
    return static_cast<float>(std::clamp(v, -kIntEnd, kIntEnd));
}

// A capacity or price: a negative (or NaN) value is 0, one beyond the range the largest.
uint32_t unsignedOf(double v) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // ends as 0.
    if (!(v > 0.0)) return 0;
    if (v >= 4294967295.0) return UINT32_MAX;
    return static_cast<uint32_t>(v);
}
}  // namespace

_MercenaryAttr MercenaryHelper::getAttr(int id, int level, int star, int, int qualityLevel,
                                        const std::vector<int>* equipment) const {
    const fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
    const fightNS::MaChaiTables tables{store.m_MaChaiSet,          store.m_MaChaiLevelUpProperSet,
                              store.m_MaChaiStarUpProperSet, store.m_MaChaiTrainUpProperSet,
                              store.m_MaChaiTrainRequireSet, store.m_MaChaiEquipSet,
                              store.m_MaChaiSkillSet,     store.m_MaChaiBuffSet};
    fightNS::MaChaiState state;
    state.id = id;
    state.level = level;
    state.star = star;
    state.train = qualityLevel;
    if (equipment != nullptr) state.equipment = *equipment;

    // The level weights are the first three values of formula constant 6; 0 without the row.
    std::array<float, 3> weights{0.0f, 0.0f, 0.0f};
    if (const tagFormulaConstantSet* row = store.m_FormulaConstant.getDataById(6)) {
        // Weights start at value 2 of the row; the value before them is the count that the trade
        // functions check.
        for (int k = 0; k < 3; ++k) weights[k] = row->floatValue(k + 2);
    }
    const std::array<double, 3> main = fightNS::machaiMainAttrs(tables, state, weights);
    _MercenaryAttr out;
    out.hp = figure(main[0]);
    out.attack = figure(main[1]);
    out.defence = figure(main[2]);
    return out;
}

uint32_t MercenaryHelper::__getFightCapacity(int hp, int attack, int defence) const {
    const tagFormulaConstantSet* row = store().m_FormulaConstant.getDataById(kWeightsRow);
    if (row == nullptr) return 0;
    const float sum = row->floatValue(2) * static_cast<float>(hp) + row->floatValue(3) * static_cast<float>(attack) +
                      row->floatValue(4) * static_cast<float>(defence);
    // The fraction is dropped: weights 0.5, 2 and 1 with hp 101, attack 10 and defence 5 give
    // 75.5, returned as 75.
    return unsignedOf(sum);
}

int MercenaryHelper::getFightCapacity(int id, int level, int star, int quality, int qualityLevel,
                                      const std::vector<int>* equipment) const {
    const _MercenaryAttr a = getAttr(id, level, star, quality, qualityLevel, equipment);
    // Summed wide: a damaged bonus must not overflow the int it is shown as.
    int64_t c = __getFightCapacity(static_cast<int>(a.hp), static_cast<int>(a.attack), static_cast<int>(a.defence));
    // Each bonus is optional: a missing skill or buff row adds nothing, but without the henchman's
    // own row neither of the others can be looked up.
    if (const tagMaChaiSet* henchman = store().m_MaChaiSet.getDataById(id)) {
        c += henchman->fightBonus;
        if (const tagMaChaiSkillSet* skill = store().m_MaChaiSkillSet.getDataById(henchman->skillBase + qualityLevel))
            c += skill->fightBonus;
        if (qualityLevel >= 3) {
            // Buff rows begin at quality level 3, which reads row buffBase itself; level 5 reads
            // buffBase + 2.
            if (const tagMaChaiBuffSet* buff = store().m_MaChaiBuffSet.getDataById(henchman->buffBase + qualityLevel - 3))
                c += buff->fightBonus;
        }
    }
    // The weighted part alone can reach 4294967295, which is returned as 2147483647.
    return static_cast<int>(std::clamp<int64_t>(c, INT32_MIN, INT32_MAX));
}

int MercenaryHelper::getRequiredExpByQuality(int row, int stage) const {
    return fightNS::machaiExpToNext(store().m_MaChaiExpSet, row, stage);
}

_MercenaryAttr MercenaryHelper::getAttrEx(int id, int level, int star, float* scratch66) const {
    const tagMachaiExSet* machaiSet = store().m_MachaiExSet.getDataById(id);
    // scratch66 must have room for 66 floats. It is cleared before the rows are checked, so a
    // missing henchman or star row yields all zeros and a log line.
    for (int i = 0; i < kAttrCount; ++i) scratch66[i] = 0.0f;
    const tagMachaiStarUpExSet* starRow = store().m_MachaiStarUpExSet.getDataById(star);
    if (machaiSet == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "getAttrEx: no MachaiExSet row %d", id);  // no attributes
    } else if (starRow == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "getAttrEx: no star row %d", star);
    } else {
        for (int i = 0; i < fightNS::usedCount(machaiSet->attrCount, 6); ++i) {
            const tagMachaiExAttr& t = machaiSet->attrs[i];
            // The range is tested on the float, before the cast, and in a form that NaN fails too;
            // an entry outside 0 to 65 would index past the array.
            if (!(t.type >= 0.0f && t.type < static_cast<float>(kAttrCount))) continue;
            const int attr = static_cast<int>(t.type);
            // With base 100, growth 5, level 10 and star factors 1.2 and 1.1 this is 120 + 55 =
            // 175. It assigns rather than adds, so if two entries share a type the later one wins.
            scratch66[attr] = figure(t.base * starRow->baseFactor + static_cast<float>(level) * t.growth * starRow->growthFactor);
        }
    }
    _MercenaryAttr out;
    float* fields[13] = {&out.hp,       &out.attack, &out.defence, &out.hit,    &out.dodge,     &out.crit,        &out.tough,
                         &out.critAttack, &out.attr21, &out.attr22,  &out.attr23, &out.damageAdd, &out.damageReduce};
    // Attributes outside the 13 ids are left in scratch66 only, for callers that want them.
    for (int k = 0; k < 13; ++k) *fields[k] = scratch66[kExAttrs[k]];
    return out;
}

uint32_t MercenaryHelper::__getFightCapcityEx(const _MercenaryAttr& a) const {
    const tagFormulaConstantSet* fcSet = store().m_FormulaConstant.getDataById(kWeightsRow);
    if (fcSet == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "capacity: no FormulaConstant row %d", kWeightsRow);
        return 0;
    }
    // This order follows the weights in the row, not the struct: dodge comes before hit,
    // critAttack before tough and damageReduce before damageAdd. Dodge therefore takes value 5 and
    // hit value 6; reordering the list would silently change every capacity.
    const float values[13] = {a.hp,         a.attack,    a.defence, a.dodge,  a.hit,    a.crit,  a.critAttack,
                              a.tough,      a.damageReduce, a.damageAdd, a.attr21, a.attr22, a.attr23};
    float sum = 0.0f;
    for (int i = 0; i < 13; ++i) sum += values[i] * fcSet->floatValue(i + 2);
    return unsignedOf(sum);
}

uint32_t MercenaryHelper::getFightCapacityEx(int id, int level, int star) const {
    float scratch[kAttrCount];
    return __getFightCapcityEx(getAttrEx(id, level, star, scratch));
}

// On -1 the price is left unwritten. With sell base 100, level 10 and factors 2 and 1.5 the price
// is 100 + 10 * 2 * 1.5 = 130.
int MercenaryHelper::getSellMachai(uint32_t id, uint32_t level, uint32_t* price) const {
    if (price == nullptr) return -1;
    const tagFormulaConstantSet* row = store().m_FormulaConstant.getDataById(kTradeRow);
    const tagMachaiExSet* h = store().m_MachaiExSet.getDataById(static_cast<int>(id));
    // value1 is the number of factors the row holds; the formula reads two of them, at values 2
    // and 3.
    if (row == nullptr || h == nullptr || row->value1 < 2) return -1;
    *price = unsignedOf(static_cast<float>(h->sellValue) + static_cast<float>(level) * row->floatValue(2) * row->floatValue(3));
    return 0;
}

int MercenaryHelper::getMergeMachai(uint32_t id, uint32_t level, uint32_t* a, uint32_t* b) const {
    // Either output may be null when the caller wants just the other, but not both.
    if (a == nullptr && b == nullptr) return -1;
    const tagFormulaConstantSet* row = store().m_FormulaConstant.getDataById(kTradeRow);
    const tagMachaiExSet* h = store().m_MachaiExSet.getDataById(static_cast<int>(id));
    if (row == nullptr || h == nullptr || row->value1 < 3) return -1;
    if (a != nullptr)
        *a = unsignedOf(static_cast<float>(h->mergeValue) + static_cast<float>(level) * row->floatValue(4));
    // The level is added before the factor applies: sell base 100, level 10 and factor 2 give 220.
    if (b != nullptr) *b = unsignedOf(row->floatValue(2) * static_cast<float>(h->sellValue + level));
    return 0;
}

// Results are appended to ties and attrs without clearing them, so the caller should pass empty
// containers unless it means to accumulate.
int MercenaryHelper::getTiesMachai(const std::set<uint32_t>& owned, std::vector<uint32_t>& ties,
                                   std::map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>>& attrs) const {
    const ResMapTempete<tagMachaiQingyiExSet>& bonds = store().m_MachaiQingyiExSet;
    const std::vector<int> have(owned.begin(), owned.end());
    for (int i = 0; i < bonds.getCount(); ++i) {
        const tagMachaiQingyiExSet& bond = bonds.getData()[i];
        if (!fightNS::machaiTieActive(bond, have)) continue;
        const uint32_t bondId = static_cast<uint32_t>(bond.id);
        // Recorded before the attributes are read, so an active bond without attributes appears in
        // ties but gets no entry in attrs.
        ties.push_back(bondId);
        for (const tagAttrEntry& e : fightNS::machaiTieAttrs(bond, have))
            attrs[bondId].emplace_back(static_cast<uint32_t>(e.type), static_cast<uint32_t>(e.value));
    }
    return 0;
}
