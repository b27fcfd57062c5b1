#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's pets, in the main city: the pet button on the city's bar opens the pet window on
// the first type's first page, its cells drawn from the server's pets and the pet bag asked
// for (pets.png); the second pet's cell opens its detail with the activation cost
// (pets_detail.png), whose button activates it on the server's yes (pets_activated.png); the
// detail's return shows its cell unlocked; the bag button shows the pet pieces the server holds (pets_bag.png); the
// bag's close; the fifth tab opens the follow setting on the activated pet with its model
// (pets_follow_setting.png), whose follow button makes it follow (781, 782, 381); the
// setting's return closes the window and the pet walks beside the hero (pets_follow.png).
// Touches only.
std::vector<PhasedRun::Phase> petPhases(PhasedRun& run);
