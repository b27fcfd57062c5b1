#pragma once
#include <cstdint>

#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Another player's view (town 97, battle 35) in its least form: local 355 with a 64-bit
// player id loads that player (recorded as "load(id)"); whether its action buttons show is
// recorded too, as is which friend button it shows.
class ViewPlayerMediator : public RecordingLayerMediator {
public:
    static constexpr int kTownScreen = 97;
    static constexpr int kBattleScreen = 35;
    static constexpr int kShowPlayer = 355;

    ViewPlayerMediator() { TMessage::getInstance()->listenMsg(kShowPlayer, m_loadHandle); }
    ~ViewPlayerMediator() override { TMessage::getInstance()->removeMsg(kShowPlayer, m_loadHandle); }
    void setShowBtn(bool show) { record("setShowBtn", show); }
    void isShowAddFriend(bool show) { record("isShowAddFriend", show); }
    void onLoad(TEvent* event) {
        const uint64_t id = event && event->data ? *static_cast<const uint64_t*>(event->data) : 0;
        record("load", id);
    }

private:
    TEventHandle<ViewPlayerMediator> m_loadHandle{this, &ViewPlayerMediator::onLoad};
};

}  // namespace fightNS
