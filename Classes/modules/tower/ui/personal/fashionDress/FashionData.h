#pragma once
#include <cstdint>

namespace fightNS {

// One equipment piece of a fashion, copied by value.
struct EquipData {
    int32_t pieceId = 0;     // id in tagFashionEquipUpgradeSet
    int32_t pieceLevel = 0;  // 0 until the server reports a level
};

}  // namespace fightNS
