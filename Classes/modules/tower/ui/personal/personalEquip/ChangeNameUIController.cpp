/*
 * Wires the rename screen's three button events to its mediator and asks for a first random name
 * on start. The handlers only forward; name checks and the request itself lie beyond them.
 */
#include "modules/tower/ui/personal/personalEquip/ChangeNameUIController.h"

#include "comm/TEventDispathcher.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/personal/personalEquip/ChangeNameUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/ChangeNameUIModle.h"

namespace fightNS {

void ChangeNameUIController::initModle() { m_modle = new ChangeNameUIModle(); }

void ChangeNameUIController::inited() {
    auto* screen = static_cast<ChangeNameUIMediator*>(m_mediator);
    if (GUILayer* view = screen->getView()) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
        view->getDispatcher()->addEventListener("onDiceClick", m_dice);
        view->getDispatcher()->addEventListener("onCertainClick", m_certain);
        view->getDispatcher()->addEventListener("onCancelClick", m_cancel);
    }
    // Outside the view check, so the name is asked for even when no buttons could be bound.
    screen->GetRandName();
}

void ChangeNameUIController::onDiceClick(TEvent*) { static_cast<ChangeNameUIMediator*>(m_mediator)->GetRandName(); }

void ChangeNameUIController::onCertainClick(TEvent*) { static_cast<ChangeNameUIMediator*>(m_mediator)->onCertainClick(); }

// The screen is gone after this call, so nothing that uses members may follow it.
void ChangeNameUIController::onCancelClick(TEvent*) { ChangeNameUIMediator::close(); }

}  // namespace fightNS
