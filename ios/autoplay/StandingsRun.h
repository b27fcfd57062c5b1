#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's standings, in the main city: with the server's process known, the server pushes an
// announced competition whose notice shows (competition_notice.png) and whose face opens the
// competition's detail (competition_detail.png); the server, signalled again, tells it running
// three seconds before its end, the count runs out into the result (competition_result.png)
// and its confirm claims the reward (competition_reward.png), so the competition is no longer
// pending; then the city's ranking button (on the city's bar) opens
// the worship screen on the local server's champions, pictured as worship.png; a champion
// worshipped shows its reward (worship_reward.png); the fighting-capacity champion's ranking
// button opens the leaderboard on its rows (leaderboard.png); both closed. Touches only.
std::vector<PhasedRun::Phase> standingsPhases(const ServerNudge& server, PhasedRun& run);
