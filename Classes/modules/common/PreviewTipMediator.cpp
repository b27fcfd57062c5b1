/*
 * Builds a tip with a scrolling list of hidden rows and closes it when a touch begins beside the
 * list. The mediator loads the layout and keeps the nodes; the controller listens on the view and
 * asks the mediator for the list at each touch.
 */
#include "modules/common/PreviewTipMediator.h"

#include <cstdio>

#include "comm/TEvent.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kScreen = 205;

}  // namespace

void PreviewTipController::initModle() { m_modle = new PreviewTipModel(); }

void PreviewTipController::inited() {
    // The view is used without a test, so it must exist before this runs.
    GUILayer* view = static_cast<PreviewTipMediator*>(m_mediator)->getView();
    view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    view->setTouchEnabled(true);
    m_events.on(view, kGUITouchBegan, this, &PreviewTipController::onTouchDown);
}

void PreviewTipController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::extension::ScrollView* list = static_cast<PreviewTipMediator*>(m_mediator)->getList();
    // Without a touch or a placed list there is nothing to test against, and the tip stays open.
    if (!touch || !list || !list->getParent()) return;
    // A bounding box is given in the space of the node's parent, so the touch is converted to that
    // space and not to the list's own.
    const cocos2d::Vec2 p = list->getParent()->convertToNodeSpace(touch->getLocation());
    if (!list->getBoundingBox().containsPoint(p)) close();
}

void PreviewTipController::close() { TowerMediatorManager::getInstance()->releaseMediator(kScreen); }

PreviewTipMediator::PreviewTipMediator() : LayoutMediator(Leave::Purge) {}

PreviewTipMediator::~PreviewTipMediator() {
    if (m_content) m_content->removeFromParentAndCleanup(true);
}

void PreviewTipMediator::initContorler() { m_controller = new PreviewTipController(); }

void PreviewTipMediator::inited() {
    loadLayout("ui/Hero/HeroTips4.ccbi", "GUILayer");
    m_list = node<cocos2d::extension::ScrollView>("equi_sv");
    if (!m_list) return;
    // Touches that begin in the list reach the tip's own test through it.
    m_list->setSwallowsTouches(false);
    m_content = m_list->getContainer();
    char name[32];
    // Looks up whatever name the shared buffer holds, so each snprintf must come before its call.
    // A name the layout lacks leaves a null slot.
    auto hidden = [&](cocos2d::Node*& slot) {
        slot = node(name);
        if (slot) slot->setVisible(false);
    };
    // Names count from 1 and slots from 0: i = 3 finds icon3, frame3, label3_1 and label3_2 and
    // stores them at index 2.
    for (int i = 1; i <= kRows; ++i) {
        std::snprintf(name, sizeof(name), "icon%d", i);
        hidden(m_icons[i - 1]);
        std::snprintf(name, sizeof(name), "frame%d", i);
        hidden(m_frames[i - 1]);
        std::snprintf(name, sizeof(name), "label%d%s", i, "_1");
        hidden(m_labels1[i - 1]);
        std::snprintf(name, sizeof(name), "label%d%s", i, "_2");
        hidden(m_labels2[i - 1]);
    }
}

}  // namespace fightNS
