#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's first-generation henchman detail, in the main city: the get-stronger guide's
// henchman way opens the henchmen main screen, whose list tab shows the henchmen the server's
// list (164) filled; the first owned henchman's card opens its detail with name, level,
// attributes and bars (henchman_detail.png); the detail's experience button opens the potions,
// one tap on the first potion uses it (157, answered by 158) and the henchman gains its
// experience (henchman_raise.png); a touch outside the potions releases them, the detail's
// close shows the main screen again and the main screen's close the city. Touches only.
std::vector<PhasedRun::Phase> henchmanDetailPhases(PhasedRun& run);
