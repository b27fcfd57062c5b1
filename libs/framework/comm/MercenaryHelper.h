#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

// The result of the henchman attribute formulas: 13 values, all 0 before each computation.
struct _MercenaryAttr {
    float hp = 0;           // attribute 1
    float attack = 0;       // 2
    float defence = 0;      // 3
    float hit = 0;          // 6
    float dodge = 0;        // 7
    float crit = 0;         // 8
    float tough = 0;        // 9
    float critAttack = 0;   // 10
    float attr21 = 0;
    float attr22 = 0;
    float attr23 = 0;
    float damageAdd = 0;    // 24
    float damageReduce = 0; // 25
};

// Henchman formulas over the henchman tables of the table store, in both generations of the
// rules: attributes and fighting capacity, the experience per quality, sale and merge prices
// and bonds. Stateless; main thread only.
class MercenaryHelper {
public:
    // Old rules. HP, attack and defence of a henchman; the other values stay 0 and quality is
    // not used. Missing rows add nothing; a henchman without a row gets all 0.
    _MercenaryAttr getAttr(int id, int level, int star, int quality, int qualityLevel,
                           const std::vector<int>* equipment) const;
    // Formula row 1's first three weights x the values, truncated; 0 without the row.
    uint32_t __getFightCapacity(int hp, int attack, int defence) const;
    // The capacity of getAttr's totals plus the henchman's, its skill's and (from quality
    // level 3) its buff's bonuses.
    int getFightCapacity(int id, int level, int star, int quality, int qualityLevel,
                         const std::vector<int>* equipment) const;
    // Experience of the row for stage 0 to 3; 0 otherwise or without the row.
    int getRequiredExpByQuality(int row, int stage) const;

    // Newer rules. The 13 values from the henchman's attribute triples and its star's
    // multipliers; `scratch66` receives every attribute by id.
    _MercenaryAttr getAttrEx(int id, int level, int star, float* scratch66) const;
    // The 13 values weighted by formula row 1's first 13 weights (the count is not read), truncated.
    uint32_t __getFightCapcityEx(const _MercenaryAttr& attr) const;
    uint32_t getFightCapacityEx(int id, int level, int star) const;
    // sell base + level x K1 x K2 (formula row 40, at least two values); -1 when it cannot be priced.
    int getSellMachai(uint32_t id, uint32_t level, uint32_t* price) const;
    // a = merge base + level x K3, b = K1 x (sell base + level) (row 40, at least three values).
    int getMergeMachai(uint32_t id, uint32_t level, uint32_t* a, uint32_t* b) const;
    // The bonds whose every non-zero member is owned, in file order, with their attribute pairs.
    int getTiesMachai(const std::set<uint32_t>& owned, std::vector<uint32_t>& ties,
                      std::map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>>& attrs) const;
};
