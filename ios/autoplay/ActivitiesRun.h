#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's activity window, in the main city: the city's notice button opens it on the
// operator's document (city_activities.png: its three tabs, the news page shown); the event
// page's tab is touched (city_activities_tab.png: its page shown); its close closes it.
// Touches only.
std::vector<PhasedRun::Phase> activitiesPhases(PhasedRun& run);
