#pragma once
#include "inc/GUILayer.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Debt-collection and plunder screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
// The main screen records what its openers ask of it; shown or hidden with its view.
class MCMainMediator : public RecordingLayerMediator {
public:
    void resetListUI() { record("resetListUI"); }
    void setVisible(bool visible) {
        record("setVisible", visible);
        if (m_view) m_view->setVisible(visible);
    }
};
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
