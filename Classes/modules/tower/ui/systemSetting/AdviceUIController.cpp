/*
 * Connects the advice form's view to this controller: inited() turns touch on and subscribes the
 * handlers, closing releases the mediator under its town screen number, and sending is passed on
 * to the mediator's sendAdvice(). The destructor looks the view up again to take the touch
 * listeners off.
 */
#include "modules/tower/ui/systemSetting/AdviceUIController.h"

#include "comm/TEventDispathcher.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/systemSetting/AdviceUIMediator.h"

namespace fightNS {
namespace {

GUILayer* viewOf(CMediator* mediator) {
    // A null mediator stays null through the cast and gives a null view. The cast checks no type,
    // so m_mediator must really be an AdviceUIMediator.
    auto* form = static_cast<AdviceUIMediator*>(mediator);
    return form != nullptr ? form->getView() : nullptr;
}

}  // namespace

AdviceUIController::~AdviceUIController() {
    if (GUILayer* view = viewOf(m_mediator)) {
        view->getDispatcher()->removeEventListener(kGUITouchBegan, m_began);
        view->getDispatcher()->removeEventListener(kGUITouchEnded, m_ended);
    }
}

void AdviceUIController::inited() {
    GUILayer* view = viewOf(m_mediator);
    if (view == nullptr) return;
    view->setTouchMode(1);
    view->setTouchEnabled(true);
    view->getDispatcher()->addEventListener("onCloseClick", m_close);
    view->getDispatcher()->addEventListener("onSendClick", m_send);
    view->getDispatcher()->addEventListener(kGUITouchBegan, m_began);
    view->getDispatcher()->addEventListener(kGUITouchEnded, m_ended);
}

void AdviceUIController::onCloseClick(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(AdviceUIMediator::kTownScreen);
}

void AdviceUIController::onSendClick(TEvent*) { static_cast<AdviceUIMediator*>(m_mediator)->sendAdvice(); }

}  // namespace fightNS
