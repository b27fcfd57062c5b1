#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Town screen 137, the level-up window. Here its least form: a view whose dispatcher hears the
// touch-ended that the touch blocker forwards; the window comes with the main city.
class LevelupUIMediator : public PlainLayerMediator {};

}  // namespace fightNS
