#pragma once
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "inc/GUILayer.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// The arena's main screen (town 56, battle 30) in its least form: hidden until local 338
// shows it; the rank it is told of is recorded.
class ArenaUIMediator : public RecordingLayerMediator {
public:
    static constexpr int kBattleScreen = 30;
    static constexpr int kShow = 338;

    ArenaUIMediator() { TMessage::getInstance()->listenMsg(kShow, m_showHandle); }
    ~ArenaUIMediator() override { TMessage::getInstance()->removeMsg(kShow, m_showHandle); }
    void inited() override {
        RecordingLayerMediator::inited();
        m_view->setVisible(false);
    }
    // With a highest rank of 1 or more the screen congratulates; here only recorded.
    void setHighestRankNotify(int highest, int rank) { record("setHighestRankNotify", highest, rank); }
    void onShow(TEvent*) {
        if (m_view) m_view->setVisible(true);
    }

private:
    TEventHandle<ArenaUIMediator> m_showHandle{this, &ArenaUIMediator::onShow};
};

}  // namespace fightNS
