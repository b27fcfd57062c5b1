#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// The tutorial's dialogs, mask and tips in their least form: a plain view opened by number;
// the guide fills them in when it grows.
class Guide3Mediator : public PlainLayerMediator {};
class Guide4Mediator : public PlainLayerMediator {};
class Guide5Mediator : public PlainLayerMediator {};
class Guide5_1Mediator : public PlainLayerMediator {};
class Guide6Mediator : public PlainLayerMediator {};
class Guide7Mediator : public PlainLayerMediator {};
class ScreenMaskMediator : public PlainLayerMediator {};
class RedTipsMediator : public PlainLayerMediator {};
class PauseTipsMediator : public PlainLayerMediator {};
class Guide10Mediator : public PlainLayerMediator {};

}  // namespace fightNS
