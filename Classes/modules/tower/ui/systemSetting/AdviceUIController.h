#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"

class TEvent;

namespace fightNS {

// The feedback form's buttons; its touches are taken so they reach nothing below the form.
class AdviceUIController : public CControler {
public:
    ~AdviceUIController() override;
    void inited() override;

    void onCloseClick(TEvent* event);
    void onSendClick(TEvent* event);
    void onTouchBegan(TEvent*) {}
    void onTouchEnded(TEvent*) {}

private:
    TEventHandle<AdviceUIController> m_close{this, &AdviceUIController::onCloseClick};
    TEventHandle<AdviceUIController> m_send{this, &AdviceUIController::onSendClick};
    TEventHandle<AdviceUIController> m_began{this, &AdviceUIController::onTouchBegan};
    TEventHandle<AdviceUIController> m_ended{this, &AdviceUIController::onTouchEnded};
};

}  // namespace fightNS
