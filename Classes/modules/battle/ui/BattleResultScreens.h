#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// The battle's own result, failure and leave screens in their least form: a plain view the
// battle can open and close by number; their layouts come with the screens themselves.
class ExitBattleMediator : public PlainLayerMediator {};

}  // namespace fightNS
