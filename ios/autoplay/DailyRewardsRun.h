#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's daily rewards, in the main city: the package button (function 17) opens the
// pop-out menu (town screen 68); its sign-in entry opens the calendar on the server's month
// (city_sign_in.png: two days signed, today's slot open); today's slot opens the reward
// window, whose confirm signs in (212, answered by 213): the calendar covers today and the
// reward popup shows the day's reward (city_sign_in_reward.png); the popup and the calendar
// are closed by their buttons. Touches only.
std::vector<PhasedRun::Phase> dailyRewardsPhases(PhasedRun& run);
