#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's boss challenge, in the main city: the game server is asked for the activities' tries
// (264, pushed) and the city's activities button opens the activity
// hub (city_activity_hub.png), whose enter button on the first entry opens the gold activity on
// the game server's raids (64, answered by 65; city_gold_activity.png), closed by its return
// button; the hub's boss entry and its enter button open the boss challenge
// (city_boss_challenge.png); a boss card and the challenge button open the helper choice with its
// cards from the friend list and the cool-downs (274, 388; city_boss_helper.png); the list dragged
// to its last card, the robot's card and the start button create the raid (51, answered by 52 and 77), which leaves the town
// once for the boss's battle (boss_challenge_battle.png); the battle's pause button and the
// pause dialog's quit leave it (78, 79) for the city. Touches only.
std::vector<PhasedRun::Phase> bossChallengePhases(const ServerNudge& server, PhasedRun& run);
