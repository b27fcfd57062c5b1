#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Debt-collection and plunder screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class MCMainMediator : public PlainLayerMediator {};
class MCPrepareMediator : public PlainLayerMediator {};
class MCprepareMVC_V2Mediator : public PlainLayerMediator {};
class MCSetMercenaryMediator : public PlainLayerMediator {};
class MCSetMercenaru_V2Mediator : public PlainLayerMediator {};
class MCHijackMediator : public PlainLayerMediator {};
class MCHijackMVC_V2Mediator : public PlainLayerMediator {};
class MCSuccessMediator : public PlainLayerMediator {};
class MCFailureMediator : public PlainLayerMediator {};
class MCFinishMediator : public PlainLayerMediator {};
class MCHijackSuccessMediator : public PlainLayerMediator {};
class MCRecordMediator : public PlainLayerMediator {};
class MCClientTipsMediator : public PlainLayerMediator {};

}  // namespace fightNS
