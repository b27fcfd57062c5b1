#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Town screen 0, the main-city interface. Here its least form: the view on which popups,
// the touch blocker and overlays are registered; the interface itself comes with the main city.
class MainCityUIMediator : public PlainLayerMediator {};

}  // namespace fightNS
