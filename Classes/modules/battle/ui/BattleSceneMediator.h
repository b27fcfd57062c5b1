#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Battle screen 0, the battle interface. Here its least form: the view on which battle popups
// and the touch blocker are registered; the interface comes with the battle's screens.
class BattleSceneMediator : public PlainLayerMediator {};

}  // namespace fightNS
