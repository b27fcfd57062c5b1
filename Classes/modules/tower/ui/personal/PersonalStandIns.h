#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Character panel screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class PersonalEquipInfoUIMediator : public PlainLayerMediator {};
class PersonalEquipinfoFromBagUIMediator : public PlainLayerMediator {};
class PersonalItemInfoUIMediator : public PlainLayerMediator {};
class ChangeNameUIMediator : public PlainLayerMediator {};

}  // namespace fightNS
