#pragma once
#include "comm/TEventHandle.h"
#include "modules/common/ShortagePromptMediator.h"

namespace fightNS {

// The prompt a dragon-soul shortage shows (town screen 172): the caller's text with "buy", which
// opens the dragon-soul purchase (171) on the node the caller handed over when it has no place
// yet and posts 372, and "copy", which opens the hero challenge (76, where dragon soul is won)
// on this prompt's own parent and posts 351. A tap outside its background closes it. Both
// buttons release the prompt. Main thread only.
class DragonSoulRechargeMediator : public ShortagePromptMediator {
public:
    static constexpr unsigned int kTownScreen = 172;

    DragonSoulRechargeMediator() : ShortagePromptMediator(kTownScreen, kTownScreen) {}
    ~DragonSoulRechargeMediator() override;
    void inited() override;
    void certain() override;
    void cancel() override;

private:
    void onTouchEnd(TEvent* event);
    TEventHandle<DragonSoulRechargeMediator> m_touchEnd{this, &DragonSoulRechargeMediator::onTouchEnd};
};

}  // namespace fightNS
