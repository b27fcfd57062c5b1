#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's gem panel, from the main city, by touches: the bag button (the button menu opened
// first when closed) opens the character panel, its gem button opens the gem panel on the first
// position once the hole list is in (gems.png); the unopened second hole's plus opens the
// activation dialog; its dust is short, so its confirm opens the purchase window, whose confirm
// buys the dust for diamonds (the window goes, the purchase notice shows once); the dialog's
// confirm then opens the hole by its number: the second hole is drawn open and the totals
// change (gems_activated.png). The panel's close and then the character panel's close show the
// city again.
std::vector<PhasedRun::Phase> gemsPhases(PhasedRun& run);
