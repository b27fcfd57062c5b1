#pragma once
#include <cstdint>
#include <vector>

class BossRaidInfoAnswer;

namespace fightNS {

// One boss as the server reports it in an info answer (602), fields in the answer's order.
// For world bosses state 1 ends the highlight; for summoned bosses 3 means not summoned.
// timestamp is when the player last left the boss's fight.
struct boss_info {
    int32_t id = 0;
    int32_t state = 0;
    int32_t timestamp = 0;
    int32_t bosscallallnum = 0;
    int32_t playercallnum = 0;
    int32_t playerjoinnum = 0;
    int32_t itemid1 = 0;
    int32_t itemnum1 = 0;
    int32_t itemid2 = 0;
    int32_t itemnum2 = 0;
    uint64_t summonplayerid = 0;
};

// One record per listed id; a list shorter than the ids reads 0 for what it lacks.
std::vector<boss_info> bossInfosOf(const BossRaidInfoAnswer& answer);

}  // namespace fightNS
