#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Character growth screens (fashion, skills, dragon pattern, wings) in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class FashionDressUIMediator : public PlainLayerMediator {};
class DragonDesignUIMediator : public PlainLayerMediator {};
class DragonPointMapMediator : public PlainLayerMediator {};

}  // namespace fightNS
