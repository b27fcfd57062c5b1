#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fightNS {

// One equipment piece of a fashion, copied by value.
struct EquipData {
    int32_t pieceId = 0;     // id in tagFashionEquipUpgradeSet
    int32_t pieceLevel = 0;  // 0 until the server reports a level
};

// One wardrobe slot; copies carry every field and the pieces.
struct FashionData {
    int32_t fashionId = 0;    // id in tagFashionDressSet; 0 = empty slot
    int32_t state = 2;        // 0 owned, 1 owned and worn, 2 not owned
    int32_t quality = 1;      // colour grade at its star
    int32_t star = 0;
    int32_t serverFc = 0;     // kept, not shown
    int32_t effectValue = 0;  // 0 = no effect line
    std::vector<EquipData> pieces;  // in the order of the dress's piece ids, ids 0 skipped
};

// The text of a fashion effect's value: types 5 to 7 "<attribute name> +<value>", type 1
// "<effect name> <value>", others empty (and a missing row).
std::string getEffectStr(int effectId, int effectLevel, int value);

}  // namespace fightNS
