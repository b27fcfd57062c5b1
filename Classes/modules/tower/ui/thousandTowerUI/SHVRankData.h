#pragma once
#include <cstdint>
#include <string>

namespace fightNS {

// One line of the tower ranking, as the ranking answer lists it.
struct SHVRankData {
    int32_t rank = 0;  // 0 for the first place, -1 unranked
    std::string name;
    uint64_t playerId = 0;
    int32_t level = 0;
    int32_t vipLevel = 0;
    int32_t score = 0;
    int32_t floor = 0;
    int32_t job = 0;
};

}  // namespace fightNS
