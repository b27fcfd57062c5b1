#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's standings, in the main city: the city's ranking button (on the city's bar) opens
// the worship screen on the local server's champions, pictured as worship.png; a champion
// worshipped shows its reward (worship_reward.png); the fighting-capacity champion's ranking
// button opens the leaderboard on its rows (leaderboard.png); both closed. Touches only.
std::vector<PhasedRun::Phase> standingsPhases(PhasedRun& run);
