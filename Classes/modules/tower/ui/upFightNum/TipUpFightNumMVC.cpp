/*
 * Shows a prompt in one of two variants and leads from it to the get-stronger guide or the random
 * award screen. The mediator loads the layout and reveals one pair of label and button according
 * to a player value; the controller later reads the revealed label to decide where the promote
 * button goes. Closing or following the prompt only hides its view and does not release the
 * screen.
 */
#include "modules/tower/ui/upFightNum/TipUpFightNumMVC.h"

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/upFightNum/FightNumGrades.h"
#include "modules/tower/ui/upFightNum/IwillBeStrongMVC.h"

namespace fightNS {

TipUpFightNumMediator::TipUpFightNumMediator()
    : LayoutMediator("cocos2d-x debug info", "~TipUpFightNumMediator 66") {}

void TipUpFightNumMediator::initContorler() { m_controller = new TipUpFightNumController(); }

void TipUpFightNumMediator::inited() {
    loadLayout("ui/Fighting/LiftingForce.ccbi", "TipUpFightNumUI");
    // Both pairs are hidden first because setType() only reveals one and never hides the other.
    for (const char* name : {"label_node1", "button_node1", "label_node2", "button_node2"})
        setShown(node(name), false);
    setType(GameServerData::getInstance()->getPlayerMyself()->m_tenDrawFirst);
}

void TipUpFightNumMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    // Touch is switched together with visibility, so that the hidden prompt does not go on taking
    // touches.
    m_view->setTouchEnabled(visible);
}

void TipUpFightNumMediator::setType(int value) {
    // Any nonzero value, negative ones included, picks the second pair.
    const bool second = value != 0;
    setShown(node(second ? "label_node2" : "label_node1"), true);
    setShown(node(second ? "button_node2" : "button_node1"), true);
}

TipUpFightNumController::~TipUpFightNumController() {
    // The screen or its view may be absent, so both are checked before the dispatcher is used.
    if (GUILayer* view = screen() ? screen()->getView() : nullptr) view->getDispatcher()->removeEventListener(kGUITouchEnded, m_ended);
}

void TipUpFightNumController::initModle() { m_modle = new TipUpFightNumModle(); }

void TipUpFightNumController::inited() {
    GUILayer* view = screen()->getView();
    if (view == nullptr) return;
    view->setTouchMode(1);
    view->setTouchEnabled(true);
    view->getDispatcher()->addEventListener(kGUITouchEnded, m_ended);
    view->getDispatcher()->addEventListener("onPromoteClick", m_promote);
    view->getDispatcher()->addEventListener("onGoToSee", m_see);
}

void TipUpFightNumController::onTouchEnded(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::Node* close = screen()->node("close");
    if (touch == nullptr || close == nullptr) return;
    const cocos2d::Vec2 at = touch->getLocation();
    const cocos2d::Size size = close->getContentSize();
    const cocos2d::Vec2 world = worldPositionOf(close);
    // The world position is the anchor point, so the anchor's share of the size is taken off to
    // get the lower left corner. A 40 by 40 node anchored at its middle at (100, 200) starts at
    // (80, 180).
    const cocos2d::Vec2 origin = world - cocos2d::Vec2(close->getAnchorPoint().x * size.width, close->getAnchorPoint().y * size.height);
    if (cocos2d::Rect(origin, size).containsPoint(at)) screen()->setVisible(false);
}

void TipUpFightNumController::openRandomAward() {
    CMediator* award = TowerMediatorManager::getInstance()->getMediator(kRandomAwardScreen, true);
    // The award screen is given its parent before the message goes out. The message is sent even
    // when no mediator came back.
    if (award) award->registerTarget(screen()->getTarget());
    TMessage::getInstance()->sendMsg(kMsgRandomAward);
}

void TipUpFightNumController::onPromoteClick(TEvent*) {
    cocos2d::Node* firstLabel = screen()->node("label_node1");
    // The label's visibility is the only record of the variant setType() chose, so hiding or
    // showing it elsewhere would change where this button leads.
    if (firstLabel && firstLabel->isVisible()) {
        if (auto* guide = dynamic_cast<IwillBeStrongMediator*>(TowerMediatorManager::getInstance()->getMediator(kGuideScreen, true))) {
            // A guide that is already attached stays where it is.
            if (guide->getTarget() == nullptr) guide->registerTarget(screen()->getTarget());
            guide->setVisible(true);
        }
    } else {
        openRandomAward();
    }
    // The prompt hides in both cases, even when the guide could not be obtained.
    screen()->setVisible(false);
}

void TipUpFightNumController::onGoToSee(TEvent*) {
    openRandomAward();
    screen()->setVisible(false);
}

}  // namespace fightNS
