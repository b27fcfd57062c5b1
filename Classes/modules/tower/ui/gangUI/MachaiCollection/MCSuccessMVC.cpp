/*
 * Shows the success panel and closes it again. The mediator loads the layout and keeps the close
 * node and two reward frames; the controller notes in onTouchBegan what was pressed and acts in
 * onTouchEnded if the release hits the same node. The close node and the confirm button both lead
 * to the mediator's close, which picks the way out by whether the player is in town.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/MCSuccessMVC.h"

#include <string>

#include "comm/TEvent.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtRewardTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/zhuizhai/ZhuizhaiManager.h"

namespace fightNS {
namespace {

// A node's own flag can be true under a hidden ancestor, so the whole chain up to the root is
// checked. Null gives true, so the caller has to test for null itself.
bool shownInTree(cocos2d::Node* node) {
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// An empty sprite over `node`, one above it in its parent.
void coverWithFrame(cocos2d::Node* node) {
    if (node == nullptr || node->getParent() == nullptr) return;
    cocos2d::Sprite* frame = cocos2d::Sprite::create();
    frame->setPosition(node->getPosition());
    node->getParent()->addChild(frame, node->getLocalZOrder() + 1);
}

}  // namespace

MCSuccessMediator::MCSuccessMediator() : LayoutMediator(Leave::PurgeEffect) {}

void MCSuccessMediator::initContorler() { m_controller = new MCSuccessControllor(); }

void MCSuccessMediator::inited() {
    // An existing view is purged before the layout is loaded anew.
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout("ui/ZhuiZhai/DebtCollectionSuccess.ccbi", "ChatMVC", parent);
    centreView(m_view, parent);
    m_close = node("close");
    m_iconFrame3 = node("iconFrame3");
    m_iconFrame4 = node("iconFrame4");
    for (const char* hidden : {"node6", "node7"})
        if (cocos2d::Node* n = node(hidden)) n->setVisible(false);
    coverWithFrame(m_iconFrame3);
    coverWithFrame(m_iconFrame4);
}

void MCSuccessMediator::close() {
    if (GameServerData::getInstance()->inTown) {
        TowerMediatorManager::getInstance()->releaseMediator(kTownScreen);
        return;
    }
    ZhuizhaiManager::getInstance()->exitZhuizhai();
}

void MCSuccessControllor::initModle() { m_modle = new MCSuccessModel(); }

void MCSuccessControllor::inited() {
    GUILayer* view = static_cast<MCSuccessMediator*>(m_mediator)->getView();
    m_events.bindModal(view, this, &MCSuccessControllor::onTouchBegan, &MCSuccessControllor::onTouchEnded,
                       {{"onCertainClick", &MCSuccessControllor::onCertainClick}});
}

void MCSuccessControllor::onTouchBegan(TEvent* event) {
    auto* screen = static_cast<MCSuccessMediator*>(m_mediator);
    cocos2d::Touch* touch = touchOfEvent(event);
    // Both marks are set afresh, so a press that hits nothing leaves nothing for the release to
    // act on.
    m_pressedFrame = nullptr;
    m_onClose = touchInBox(screen->getClose(), touch);
    if (m_onClose) {
        screen->getClose()->setScale(1.1f);
        return;
    }
    // Frame 3 is tested first and wins if the two overlap.
    for (int n : {3, 4})
        if (m_pressedFrame == nullptr && touchInBox(screen->getRewardFrame(n), touch)) m_pressedFrame = screen->getRewardFrame(n);
}

void MCSuccessControllor::onTouchEnded(TEvent* event) {
    auto* screen = static_cast<MCSuccessMediator*>(m_mediator);
    cocos2d::Touch* touch = touchOfEvent(event);
    if (screen->getClose() != nullptr) screen->getClose()->setScale(1.0f);
    // The press is copied to locals and the members are cleared before acting, because close can
    // release this panel.
    const bool closing = m_onClose && touchInBox(screen->getClose(), touch);
    cocos2d::Node* pressed = m_pressedFrame;
    m_onClose = false;
    m_pressedFrame = nullptr;
    if (closing) {
        screen->close();
        return;
    }
    // Visibility is asked at release, so a frame hidden since the press, by itself or through a
    // parent, opens no tip.
    if (pressed == nullptr || !shownInTree(pressed) || !touchInBox(pressed, touch)) return;
    openDebtRewardTip(pressed->getTag(), pressed, announcementView());
}

void MCSuccessControllor::onCertainClick(TEvent*) { static_cast<MCSuccessMediator*>(m_mediator)->close(); }

}  // namespace fightNS
