#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's mail box, in the main city: the city's mail button opens it with the game server's
// mail and the reward service's mail listed (city_mail.png); the reward mail is opened
// (city_mail_open.png) and its take button claims it, which takes it off the reward list; the close area closes the box.
// Touches only.
std::vector<PhasedRun::Phase> mailPhases(PhasedRun& run);
