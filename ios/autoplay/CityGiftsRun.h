#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's first-recharge gift, in the main city: the city's first-recharge button opens it
// with the sample's rewards and the recharge caption (city_first_recharge.png); a touch on its
// close area closes it. Touches only.
std::vector<PhasedRun::Phase> firstRechargePhases(PhasedRun& run);

// The run's level rewards, in the main city: the interface's level-package button opens the
// next package, the sample's first with its fixed diamonds (city_level_rewards.png); with none
// ready its close area closes it. Touches only.
std::vector<PhasedRun::Phase> levelRewardPhases(PhasedRun& run);
