#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's equipment workshop, from the main city, by touches: the city's strengthen button
// (in the button menu, opened first when closed) opens the workshop on the worn side, the worn
// weapon selected once the worn list is in (workshop.png); one strengthen raises the weapon a
// level and lowers the gold label by what the server charged (workshop_strengthened.png); a run
// of ten sends its ten requests; its close takes it off and shows the city again.
std::vector<PhasedRun::Phase> workshopPhases(PhasedRun& run);
