#pragma once
#include <cstddef>

#include "MapBehaviorManager.h"

namespace fightNS {

// The stage-script action ids, one row each; a row names its class's create() once the class
// is built, and until then trees naming the id are refused.
extern const MapActionRow kMapActionRows[];
extern const size_t kMapActionRowCount;

// Hands the map-script manager its action table and the newbie guide's end-of-script call;
// part of the start-up of the battle and map services.
void installMapScriptServices();

}  // namespace fightNS
