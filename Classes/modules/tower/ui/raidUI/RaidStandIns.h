#pragma once
#include <string>
#include <utility>

#include "inc/GUILayer.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Raid, boss and tower-challenge screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.

}  // namespace fightNS
