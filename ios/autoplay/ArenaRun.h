#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's arena: the city's PvP button and its menu's arena entry open the arena, pictured
// as arena.png with the local server's opponents and their figures; the first opponent's
// challenge (222, 223) leaves for the arena fight, whose result (224, 238), touched, shows the
// arena in the battle scene (arena_battle.png); its close (78, 79) brings the city back.
std::vector<PhasedRun::Phase> arenaPhases(PhasedRun& run);
