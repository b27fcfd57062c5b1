#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inc/GUILayer.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/RecordingLayerMediator.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"

namespace fightNS {

// Debt-collection and plunder screens in their least form: an empty view when registered on a
// node. Each is replaced by its feature under the same name.

class MCPrepareMediator : public PlainLayerMediator {};
class MCSetMercenaryMediator : public PlainLayerMediator {};
class MCClientTipsMediator : public PlainLayerMediator {};

}  // namespace fightNS
