#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Pet screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class PetMainUIMediator : public PlainLayerMediator {};
class PetDetailUIMediator : public PlainLayerMediator {};
class PetFameAwardUIMediator : public PlainLayerMediator {};
class PetFameRankUIMediator : public PlainLayerMediator {};
class PetBossUIMediator : public PlainLayerMediator {};
class PetBattleReadyUIMediator : public PlainLayerMediator {};
class PetConfigUIMediator : public PlainLayerMediator {};

}  // namespace fightNS
