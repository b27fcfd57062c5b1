#pragma once
#include "modules/common/PlainLayerMediator.h"
#include "inc/GUILayer.h"

namespace fightNS {

// Activity hub, sign-in, achievement, lottery and gift screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.

}  // namespace fightNS
