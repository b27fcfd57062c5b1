#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's dragon pattern, in the main city: the city's dragon button opens the screen on the
// first map with its first point selected (dragon.png); the light button lights it, and after
// the server's answer the lit marker, the new totals and the server's gold and dragon soul show
// (dragon_lit.png); the close button closes it. Touches only.
std::vector<PhasedRun::Phase> dragonPhases(PhasedRun& run);
