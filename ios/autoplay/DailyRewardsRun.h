#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's daily rewards, in the main city: the main layer's package button opens the
// pop-out menu (town screen 68); its sign-in entry opens the calendar on the server's month
// (city_sign_in.png: two days signed, today's slot open); today's slot opens the reward
// window, whose confirm signs in (212, answered by 213): the calendar covers today and the
// reward popup shows the day's reward (city_sign_in_reward.png); the popup and the calendar
// are closed by their buttons; the menu again, its gift-code entry opens the gift-code window,
// where a typed code is exchanged at the local gift-code service, which grants it: notice 410,
// the window closed (city_gift_code.png). Touches and the code box's keyboard only.
std::vector<PhasedRun::Phase> dailyRewardsPhases(PhasedRun& run);
