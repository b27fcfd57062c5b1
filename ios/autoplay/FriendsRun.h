#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's friend list, in the main city: the city's friend button (in its button menu) opens
// it with the local server's three friends (city_friends.png); the waiting stamina gift of the
// first is taken by its row's take button, which marks the row taken; the add button opens the
// add-friend tab (city_friends_applications.png), whose agree button makes the one applicant a
// friend; the tab's close area and then the list's close it.
// Touches only.
std::vector<PhasedRun::Phase> friendsPhases(PhasedRun& run);
