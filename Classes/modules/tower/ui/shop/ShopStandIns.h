#pragma once
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/RecordingLayerMediator.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "modules/tower/ui/shop/ExchangeStoreMediator.h"
#include "modules/tower/ui/shop/JinDouTipMVCMediator.h"
#include "modules/tower/ui/shop/OldManMysteryTipMediator.h"

namespace fightNS {

// Shop, exchange and VIP prompt screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class DiamondToLieMingMediator : public PlainLayerMediator {};

// Diamonds to dragon soul (town screen 171): shows itself on local 372, recorded as "show()".
class DiamondToDragonSoulMediator : public RecordingLayerMediator {
public:
    static constexpr int kMsgShow = 372;
    DiamondToDragonSoulMediator() { TMessage::getInstance()->listenMsg(kMsgShow, m_show); }
    ~DiamondToDragonSoulMediator() override { TMessage::getInstance()->removeMsg(kMsgShow, m_show); }
    void onShow(TEvent*) {
        record("show");
        if (m_view) m_view->setVisible(true);
    }

private:
    TEventHandle<DiamondToDragonSoulMediator> m_show{this, &DiamondToDragonSoulMediator::onShow};
};
// The not-enough-dragon-soul prompt (town screen 172): its text and whether it is shown, recorded.
class DragonSoulRechargeMediator : public RecordingLayerMediator {
public:
    void setContent(char* text, void*) {
        record("setContent", text != nullptr ? text : "");
    }
    void setVisible(bool visible) {
        record("setVisible", visible);
        if (m_view) m_view->setVisible(visible);
    }
};

}  // namespace fightNS
