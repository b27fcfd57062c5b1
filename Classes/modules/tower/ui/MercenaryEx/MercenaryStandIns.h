#pragma once
#include "engine/Layer.h"
#include "engine/Node.h"
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Henchman screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class MercenaryDetailMediator : public PlainLayerMediator {};
class MercenaryRaiseStarMediator : public PlainLayerMediator {};
class MercenaryCultivateMediator : public PlainLayerMediator {};
class MercenaryExpMixtureMediator : public PlainLayerMediator {};
class MercenaryEquipmentMediator : public PlainLayerMediator {};
class MercenaryComposeEqMediator : public PlainLayerMediator {};
class MercenarySkillTipMediator : public PlainLayerMediator {};

}  // namespace fightNS
