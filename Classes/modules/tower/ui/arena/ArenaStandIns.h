#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// PK and one-to-one challenge screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class PkMatchLoginUiMediator : public PlainLayerMediator {};
class PvpOneChallengeUIMediator : public PlainLayerMediator {};
class PvpApplyResponseTipMediator : public PlainLayerMediator {};
class PvpApplyTipMediator : public PlainLayerMediator {};

}  // namespace fightNS
