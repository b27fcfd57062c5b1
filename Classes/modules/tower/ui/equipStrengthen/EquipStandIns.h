#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Equipment workshop screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class StrengthenEquipUIMediator : public PlainLayerMediator {};
class SelectEquipOnSelfUIMediator : public PlainLayerMediator {};
class UpStarEquipUIMediator : public PlainLayerMediator {};
class MaterialOriginUIMediator : public PlainLayerMediator {};
class EquipUpLevelMediator : public PlainLayerMediator {};
class MakeGemUIMediator : public PlainLayerMediator {};

}  // namespace fightNS
