#pragma once

#include <cstdint>
#include <map>

#include "PlayerWorld.h"

// A sample reward row (an achievement, a login day) as the local game server pays it: its gold,
// diamonds and bundle join `reward`; of the bundles, 9401 adds every entry to the reward, and
// 9402, whose entry the role's job chooses, goes into `byJob` under `key`. Any other bundle
// gives nothing.
void paySampleRow(int gold, int diamonds, int bundle, uint32_t key, PurseReward& reward,
                  std::map<uint32_t, JobBundle>& byJob);
