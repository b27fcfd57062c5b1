#pragma once
#include <string>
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

// The city at rest, its button menu open and the henchman button's formation list with the
// served henchmen placed and their total, pictured as `picture` (none when empty).
std::vector<PhasedRun::Phase> henchmanListPhases(PhasedRun& run, const std::string& picture);

// The run's henchman level-up, in the main city: the formation list from the city button, the
// first placed henchman's detail and its level-up; a swallow slot opens the bag in swallow usage
// (henchman_bag.png), two free henchmen are picked and the bag closed; the level-up's button sends
// the merge and the server's yes levels the henchman up, its capacity changes and the two are gone
// (henchman_levelled.png); the level-up, the detail and the list are closed by their closes.
// Touches only.
std::vector<PhasedRun::Phase> henchmanLevelUpPhases(PhasedRun& run);
