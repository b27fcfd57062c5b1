/*
 * Loads the window's layout, hangs it under the mediator's target and ties the layout dispatcher's
 * click names to the controller's handlers. The controller takes the dispatcher from the
 * mediator's view, so inited() of the mediator has to run before inited() of the controller.
 */
#include "modules/common/TipsEquipMediator.h"

#include "comm/TEventDispathcher.h"
#include "inc/GUINode.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

void TipsEquipController::initModle() { m_modle = new TipsEquipModel(); }

void TipsEquipController::inited() {
    GUINode* view = static_cast<TipsEquipMediator*>(m_mediator)->getView();
    // Returns with no handler bound, so the close click would not release the screen either.
    if (!view || !view->getDispatcher()) return;
    TEventDispathcher* d = view->getDispatcher();
    { TEventHandle<TipsEquipController> h(this, &TipsEquipController::onWearClick); d->addEventListener("onWearClick", h); }
    { TEventHandle<TipsEquipController> h(this, &TipsEquipController::onSellClick); d->addEventListener("onSellClick", h); }
    { TEventHandle<TipsEquipController> h(this, &TipsEquipController::onStrengthenClick); d->addEventListener("onStrengthenClick", h); }
    { TEventHandle<TipsEquipController> h(this, &TipsEquipController::onDecompositionClick); d->addEventListener("onDecompositionClick", h); }
    { TEventHandle<TipsEquipController> h(this, &TipsEquipController::onCloseClick); d->addEventListener("onCloseClick", h); }
}

void TipsEquipController::onCloseClick(TEvent*) { TowerMediatorManager::getInstance()->releaseMediator(15); }

TipsEquipMediator::~TipsEquipMediator() {
    if (m_view) m_view->purge();
}

void TipsEquipMediator::inited() {
    // A repeated call purges the earlier view before adopting the new one.
    if (m_view) m_view->purge();
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/EquipTips/EquipGUINode02.ccbi", "GUINode");
    // Without a target the view is loaded but has no parent, and isVisiable() then returns false.
    if (auto* target = static_cast<cocos2d::Node*>(getTarget())) target->addChild(m_view);
}

void TipsEquipMediator::initContorler() { m_controller = new TipsEquipController(); }

bool TipsEquipMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

}  // namespace fightNS
