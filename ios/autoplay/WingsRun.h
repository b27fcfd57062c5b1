#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's wings, in the main city, by touches: the bag button (the button menu opened first
// when closed) opens the character panel, whose wing cell ("m_Dress") opens the wing list on the
// activation wing once the list answer is in (wings.png); the activate button buys it for gold
// (owned at star 0, not worn), "Wear" wears it (the server's record first, then the wing list's
// answer and local 341); the list's close box shows the panel again, the panel's close the city,
// where the hero wears the wing (wings_worn.png).
std::vector<PhasedRun::Phase> wingsPhases(PhasedRun& run);
