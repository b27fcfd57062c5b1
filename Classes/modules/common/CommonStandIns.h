#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Kit prompts of the use-all flow in their least form: an empty view when registered on a
// node. Each is replaced by its feature under the same name.
class ItemUseAllTipsMediator : public PlainLayerMediator {};

}  // namespace fightNS
