#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's arena: the city's PvP button and its menu's arena entry open the arena, pictured
// as arena.png with the local server's opponents and their figures; the first opponent's
// challenge (222, 223) leaves for the arena fight, whose result (224, 238), touched, shows the
// arena in the battle scene (arena_battle.png); its close (78, 79) brings the city back.
std::vector<PhasedRun::Phase> arenaPhases(PhasedRun& run);

// The city at rest, then the PvP menu open from the city's PvP button (opening the button menu
// first when the button lies in it); `step` names the run step in its messages.
std::vector<PhasedRun::Phase> pvpMenuPhases(PhasedRun& run, const char* step);
// A node the open PvP menu's layout names; null without the menu.
cocos2d::Node* pvpMenuNode(const char* name);
