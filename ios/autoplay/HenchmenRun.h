#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's henchmen, in the main city: the henchman button (in the button menu, opened first
// when closed) refreshes the henchman data and opens the formation list, pictured as
// henchmen_list.png once the served henchmen fill their slots and the total (their capacities
// and their tie's) shows; a served henchman is placed, its slot opens its detail
// (henchmen_detail.png) and the detail's return closes it; the list's henchmen button opens the
// bag with every henchman of the dan (henchmen_bag.png), closed by its close; the list's close
// removes it again. Touches only.
std::vector<PhasedRun::Phase> henchmenPhases(PhasedRun& run);
