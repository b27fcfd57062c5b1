#pragma once
#include <cstdint>

namespace fightNS {

// One floor of the tower as the floor screen shows it. The raid id is set only for floors the
// tower state lists as passed; the three marks are non-zero when held.
struct SHVScoreData {
    int32_t raid = 0;
    int32_t floor = 0;
    int32_t score = 0;
    int32_t tenSecond = 0;
    int32_t combo = 0;
    int32_t unharmed = 0;
};

}  // namespace fightNS
