#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// The main city's own screens that come with their features (waiting city, number effects, icon menus, world map) in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class WaitCityUIMediator : public PlainLayerMediator {};
class EffectCombatUpMediator : public PlainLayerMediator {};
class EffectCombatDowmMediator : public PlainLayerMediator {};
class PhysicalUpMediator : public PlainLayerMediator {};
class HideMenu2Mediator : public PlainLayerMediator {};
class WorldMapMediator : public PlainLayerMediator {};
class HideMenuMediator : public PlainLayerMediator {};

}  // namespace fightNS
