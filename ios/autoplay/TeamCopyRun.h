#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's team copy, in the main city: the quest button, the daily tab and the team copy's
// daily row, whose go button opens the team copy screen on its first page (team_copies.png);
// its create button makes a room (660, 661) that the server's member joins (11) at once
// (team_room.png); the owner's first start finds the member not ready (670 with 55), who gets
// ready (680) (team_room_ready.png); the next start (669, 670, 77) enters the team stage's battle
// (team_battle.png), whose leave button and the pause dialog's quit bring the hero back to the
// city (678, 679). Touches only.
std::vector<PhasedRun::Phase> teamCopyPhases(PhasedRun& run);
