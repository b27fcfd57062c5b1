#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's carnival lottery, in the main city: the city's carnival button, shown since the
// activity document's carnival brought its configuration (765, answered by 766), opens the
// screen on the server's state (775, 767 answered by 768; city_carnival.png: the pool and the
// free draw); the one-draw button draws for free (771, answered by 772): the won items and the
// jackpot display over them (city_carnival_draw.png); once its first 3 seconds are over a
// touch closes the display; the lists show the server's jackpot and item winners
// (city_carnival_records.png); the bag button opens the temporary bag with the draw's items
// (26 answered by 27 of bag 13; city_carnival_bag.png), a touch on its close closes it; the
// screen's close closes the screen (776). Touches only.
std::vector<PhasedRun::Phase> carnivalPhases(PhasedRun& run);
