#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's pet boss, in the main city: the pet button opens the pet window, whose second tab
// shows the server's boss with its health and escape time (pet_boss.png); the fight button opens
// the battle preparation with the boss's rewards and the three attack modes (pet_boss_ready.png);
// the first mode asks for the fight (735, 736), creates the boss raid (51) and, on the server's
// start (77), leaves for the pet boss's stage, where its script creates the dealer with the
// server's numbers (pet_boss_battle.png); the hero beats it by touches and the pet boss's result
// screen shows (pet_boss_result.png); back in the city the pet window's second tab
// shows it dead, and a touch on it claims its reward (742), after which the list holds it no
// more (pet_boss_claimed.png). Touches only.
std::vector<PhasedRun::Phase> petBossPhases(PhasedRun& run);
