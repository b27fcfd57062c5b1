#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's hero challenge, in the main city: the city's quest button opens the quest screen,
// its daily tab lists the hero challenge's row, whose go button opens the challenge with the
// chain of the server's record (64 with flag 6, answered by 65; hero_challenge.png); the first
// mission's button opens its start panel and the panel's start button starts the mission's
// stage (51, answered by 52 and 77), which leaves for the stage's battle (hero_challenge_battle.png);
// the battle's pause button and the pause dialog's quit leave the stage (78, 79) for the city.
// Touches only.
std::vector<PhasedRun::Phase> heroChallengePhases(PhasedRun& run);

// The battle's pause dialog's quit button, or null; whether the main city stands loaded with its
// interface shown. Shared by the steps that play a stage from a city screen and come back.
cocos2d::Node* battlePauseQuit();
bool backInCity();
