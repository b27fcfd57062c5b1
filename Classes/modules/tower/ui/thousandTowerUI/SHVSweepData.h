#pragma once
#include <array>
#include <cstdint>

namespace fightNS {

// One floor the server passed without a fight: its number, score and up to three items (an
// empty slot holds id 0).
struct SHVSweepData {
    int32_t floor = 0;
    int32_t score = 0;
    std::array<int32_t, 3> ids{};
    std::array<int32_t, 3> counts{};
};

}  // namespace fightNS
