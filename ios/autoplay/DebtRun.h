#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's debt collection: the PvP menu's escort entry opens the collection's main screen over
// the own guild's walking henchmen, pictured as city_debt.png; a tap on a henchman shown on
// the screen opens the target panel (city_debt_target.png), closed by its close. The quick
// plunder then lists other guilds' collectors; a tap on one and its panel's plunder open the
// henchman selection, where a henchman is chosen and the fight not skipped
// (city_debt_choose.png); go enters the plunder fight (debt_fight.png), whose won end brings
// the city back with the plunder-won panel (city_debt_won.png), closed by its close.
std::vector<PhasedRun::Phase> debtPhases(PhasedRun& run);
