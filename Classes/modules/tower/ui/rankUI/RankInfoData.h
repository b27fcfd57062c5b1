#pragma once
#include <cstdint>
#include <string>

namespace fightNS {

// One row of the leaderboard (the guild ranking: the guild's president and its name).
struct RankInfoData {
    uint64_t playerId = 0;  // 0: none
    int value = 0;
    int job = 0;
    int rank = 0;  // from 1
    int avatarId = 0;  // 0: by the job
    int wingId = 0;
    std::string name;
    std::string guildName;
};

}  // namespace fightNS
