#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's store, in the main city: the city's shop button opens it on the gold tab with the
// game server's six goods (city_store.png); the first tile opens the buy dialog, whose buy
// button buys the good for gold (208, answered by 209 with one fewer left, and the server's 48
// with the gold it took; city_store_bought.png); the store's close closes it. Then the city
// panel's gold plus opens the gold exchange, whose buy-once button changes diamonds for gold
// (251, answered by 252 and 48; city_gold_bought.png), and its close closes it. Touches only.
std::vector<PhasedRun::Phase> storePhases(PhasedRun& run);
