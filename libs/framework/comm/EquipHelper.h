#pragma once
#include <cstdint>
#include <map>

#include "inc/ResMapTempete.h"

struct tagEquipAttrSet;
struct tagFormulaConstantSet;
struct tagEquipStrengthenSet;
struct tagEquipUpgradeSet;
struct tagEquipGlodCalculateSet;

// Equipment numbers the client shows before the server confirms them: attributes and fighting
// capacity at a strengthen and upgrade level, what levels cost, how far given pools raise a
// level and what a new piece inherits from the one it replaces. Stateless over the bound
// tables, except the two denomination maps the cost functions build once. Attribute arrays are
// indexed by attribute id and hold 66 values. Main thread only.
class EquipHelper {
public:
    static constexpr int kAttrCount = 66;

    // The first four must not be null.
    void init(ResMapTempete<tagEquipAttrSet>* attr, ResMapTempete<tagFormulaConstantSet>* formula,
              ResMapTempete<tagEquipStrengthenSet>* strengthen, ResMapTempete<tagEquipUpgradeSet>* upgrade,
              ResMapTempete<tagEquipGlodCalculateSet>* gold);
    // init with the table store's holders.
    void initFromStore();

    // Adds the piece's attributes into attrs; -1 without its record.
    int get_equip_attr(uint32_t equipId, uint32_t strengthenLevel, uint32_t upgradeLevel, float* attrs) const;
    // The weighted sum of attributes 1, 2, 3, 7, 6, 8, 10, 9, 25, 24, 21, 22, 23 with formula
    // row 1's weights up to its count, truncated.
    uint32_t calculate_fighting_capacity(const float* attrs) const;
    uint32_t equip_fighting_capacity(uint32_t equipId, uint32_t strengthenLevel, uint32_t upgradeLevel) const;

    // What levels 1 to `level` cost, added to the outputs; -1 when a record is missing.
    int calculate_strengthen_ex(uint32_t strengthenId, uint32_t level, uint32_t& gold, uint32_t& material);
    int calculate_upgrade_ex(uint32_t upgradeId, uint32_t level, uint32_t& gold, uint32_t& material,
                             std::map<uint32_t, uint32_t>& items);
    // How far `level` rises from the pools; 0 when at least one level was gained.
    int equip_calculate_strengthen(uint32_t equipId, int gold, int material, uint16_t& level, bool inherit);
    int equip_calculate_upgrade(uint32_t equipId, int gold, int material, std::map<uint32_t, uint32_t>& items,
                                uint16_t& level);
    // The levels a new piece inherits from the old one; 0 when set.
    int check_equip_inherit(uint32_t oldId, uint16_t& oldStrengthen, uint16_t& oldUpgrade, uint32_t newId,
                            uint16_t& newStrengthen, uint16_t& newUpgrade, bool force, bool compareBase);

    // Material denominations: key -> value, ordered by key. Rounds x to a multiple of the
    // largest key that fits it (one more when rounding up and x is not a multiple); the
    // smallest key when none fits (0 without keys).
    using Denominations = std::map<float, int>;
    static uint32_t roundToDenomination(const Denominations& keys, uint32_t x, bool up);
    // The map of formula row 4 or 5 (n values, then n keys); false without the row.
    bool denominations(int row, Denominations& out) const;

private:
    void assertBound() const;

    ResMapTempete<tagEquipAttrSet>* m_attr = nullptr;
    ResMapTempete<tagFormulaConstantSet>* m_formula = nullptr;
    ResMapTempete<tagEquipStrengthenSet>* m_strengthen = nullptr;
    ResMapTempete<tagEquipUpgradeSet>* m_upgrade = nullptr;
    ResMapTempete<tagEquipGlodCalculateSet>* m_gold = nullptr;
    Denominations m_strengthenKeys;
    Denominations m_upgradeKeys;
};
