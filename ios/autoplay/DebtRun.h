#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's debt collection: the PvP menu's escort entry opens the collection's main screen over
// the own guild's walking henchmen, pictured as city_debt.png; a tap on a henchman shown on
// the screen opens the target panel (city_debt_target.png); each is closed by its close, and
// the main screen's close on the own guild brings the city back.
std::vector<PhasedRun::Phase> debtPhases(PhasedRun& run);
