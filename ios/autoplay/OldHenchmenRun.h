#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's first-generation henchmen, in the main city: the get-stronger button opens the
// guide, whose henchman way's suggestion opens the henchmen main screen on its bag tab with the
// served henchman bag (henchmen_old.png); a chip's slot opens its tip (henchmen_old_chip.png),
// closed by the next touch; the line-up button opens the line-up, whose save sends the five
// support ids and is released on the server's yes; the main screen's close hides it (the guide
// closed when its suggestion was taken). Touches only.
std::vector<PhasedRun::Phase> oldHenchmenPhases(PhasedRun& run);
// The first phases of this step and of the henchman detail's: the city at rest, the
// get-stronger guide on its henchman way and the henchmen main screen from its suggestion,
// shown and taking touches. `who` names the step.
std::vector<PhasedRun::Phase> henchmenMainScreenPhases(PhasedRun& run, const char* who);
