#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's thousand-layer tower, in the main city: the city's tower button opens the tower
// ranking, pictured as tower_ranking.png once the local server's ranking is drawn in its rows;
// the ranking's return button closes it and the city is back. Touches only.
std::vector<PhasedRun::Phase> towerPhases(PhasedRun& run);
