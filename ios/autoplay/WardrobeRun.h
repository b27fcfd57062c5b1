#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's wardrobe, in the main city. The bag button opens the character panel; nothing in the
// client opens the wardrobe, so the step opens it over the panel as an opener would and asks for
// its list (804); the served robe shows selected with its pieces and attribute text
// (wardrobe.png). Its main button wears the robe: the server tells the role its skin and figure
// (48), answers 813, the list comes again and local 342 redraws the city's hero; the wardrobe's
// close shows the panel again, the panel's close the city, whose hero stands in the robe
// (wardrobe_worn.png).
std::vector<PhasedRun::Phase> wardrobePhases(PhasedRun& run);
