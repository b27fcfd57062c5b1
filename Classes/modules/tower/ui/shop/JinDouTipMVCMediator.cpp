/*
 * Runs a small dialog that shows one of two notices and ends on either of its two buttons. The
 * mediator loads the layout with both notices hidden, so a caller has to call setType before the
 * dialog says anything. The controller ties the two button events of the view to its handlers, and
 * each handler finishes by releasing the mediator through TowerMediatorManager.
 */
#include "modules/tower/ui/shop/JinDouTipMVCMediator.h"

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {
JinDouTipMVCMediator::JinDouTipMVCMediator()
    : LayoutMediator("JinDouTip", "~JinDouTipMVCMediator 60", Leave::Purge) {}

void JinDouTipMVCMediator::initContorler() { m_controller = new JinDouTipMVCController(); }

void JinDouTipMVCMediator::inited() {
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    m_view.adopt(new GUILayer());
    // The layout's root is the kit's dialog view.
    m_view->loadCCBI("ui/PromptInterface/GUILayer30.ccbi", "KitView", static_cast<cocos2d::Node*>(getTarget()), visible);
    centreView(m_view, static_cast<cocos2d::Node*>(getTarget()));
    for (const char* name : {"jindou1", "MingGe1"})
        if (cocos2d::Node* n = node(name)) n->setVisible(false);
}

// The two nodes get opposite visibility: type 1 shows jindou1 and hides MingGe1, type 0 does the
// reverse. A node that is not found is skipped.
void JinDouTipMVCMediator::setType(int type) {
    if (cocos2d::Node* beans = node("jindou1")) beans->setVisible(type >= 1);
    if (cocos2d::Node* stones = node("MingGe1")) stones->setVisible(type < 1);
}

void JinDouTipMVCController::initModle() { m_modle = new JinDouTipMVCModle(); }

void JinDouTipMVCController::inited() {
    GUILayer* view = screen()->getView();
    makeTouchView(view);
    m_events.on(view, "onCancelClick", this, &JinDouTipMVCController::onCancelClick);
    m_events.on(view, "onGoClick", this, &JinDouTipMVCController::onGoClick);
}

void JinDouTipMVCController::onCancelClick(TEvent*) { TowerMediatorManager::getInstance()->releaseMediator(JinDouTipMVCMediator::kScreen); }

void JinDouTipMVCController::onGoClick(TEvent*) {
    // Comes before the release because the target is read through the mediator.
    openRecharge(static_cast<cocos2d::Node*>(screen()->getTarget()));
    TowerMediatorManager::getInstance()->releaseMediator(JinDouTipMVCMediator::kScreen);  // `this` is gone
}

}  // namespace fightNS
