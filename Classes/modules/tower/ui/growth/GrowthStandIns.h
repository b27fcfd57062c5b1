#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Character growth screens (fashion, wings) in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class FashionDressUIMediator : public PlainLayerMediator {};

}  // namespace fightNS
