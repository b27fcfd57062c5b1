#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's treasure hunt, in the main city: the city's treasure-hunt button opens the lottery
// with the game server's state (243, answered by 244: a full lucky value, so the five-prize
// diamond draw is free; city_treasure_hunt.png); its five-prize diamond button draws (245,
// answered by 246 with five prizes, the sample henchman third), the draw result opens and the
// reveal brings the prizes in, the henchman's display is dismissed by a tap and the reveal goes
// on (city_treasure_reveal.png) to its end (city_treasure_result.png); the result's again
// button draws once more to the end of a second reveal, its confirm button closes it and the
// lottery's close closes the lottery. Touches only.
std::vector<PhasedRun::Phase> treasureHuntPhases(PhasedRun& run);
