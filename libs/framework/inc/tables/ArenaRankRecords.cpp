/*
 * Integer arithmetic on single arena and ranking rows; the loser's share rounds toward zero, so
 * 250 at 33 percent pays 82.
 */
#include "inc/tables/ArenaRankRecords.h"

#include <algorithm>

namespace fightNS {

int64_t arenaLoseReward(const tagArenaRewardSet& reward) {
    return int64_t{reward.winReward} * reward.losePercent / 100;
}

int worshipAwardCount(const tagRankWorshipPublishSet& row, int slots) {
    if (row.count < 1 || slots < 1) return 0;
    return std::min({row.count, slots, 33});
}

}  // namespace fightNS
