#pragma once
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

// Henchman formulas over the first-generation henchman tables of the table store.
class MercenaryHelper {
public:
    // HP, attack and defence of a henchman; the other values stay 0 and quality is not used.
    // Missing rows add nothing; a henchman without a row gets all 0.
    _MercenaryAttr getAttr(int id, int level, int star, int quality, int qualityLevel,
                           const std::vector<int>* equipment) const;
};
