#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// The main city's own screens that come with their features (waiting city, icon menus) in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class WaitCityUIMediator : public PlainLayerMediator {};

}  // namespace fightNS
