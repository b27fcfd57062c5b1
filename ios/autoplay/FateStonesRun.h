#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's fate-stone hunt, in the main city: the city's hunting button opens the hunting
// screen with the server's lit levels (hunting.png); the first level's hunt puts the server's
// stones on the field (hunting_field.png); a touch on a field stone picks it up, and it flies
// to the bag (hunting_pickup.png); the equip button shows the life grid, where a bag stone
// dragged onto an empty body slot is worn and the capacity grows (life_grid.png); the grid's
// close hides it. Touches only.
std::vector<PhasedRun::Phase> fateStonePhases(PhasedRun& run);
