/*
 * Closes the rules popup by comparing where a touch begins with where it ends. The begin sets one
 * of two flags, close button or outside the frame; the end tests the same place again and calls
 * onCloseHandler when both agree.
 */
#include "modules/common/AbstracInstructionControllor.h"

#include "comm/TEvent.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "inc/GUILayer.h"
#include "inc/TouchEventData.h"
#include "modules/common/AbstracInstructionMediator.h"
#include "modules/common/AbstracInstructionModel.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

void AbstracInstructionControllor::initModle() { m_modle = new AbstracInstructionModel(); }

void AbstracInstructionControllor::inited() {
    GUILayer* layer = static_cast<AbstracInstructionMediator*>(m_mediator)->getLayer();
    using C = AbstracInstructionControllor;
    m_events.bindModal(layer, this, &C::onTouchBegin, &C::onTouchEnd, {});
}

bool AbstracInstructionControllor::checkTouchClose(cocos2d::Touch* touch) {
    cocos2d::Node* close = static_cast<AbstracInstructionMediator*>(m_mediator)->getCloseButton();
    // A hidden button takes no press, so a touch at its place is judged against the frame instead.
    if (!close || !close->isVisible()) return false;
    return touchInBox(close, touch);
}

bool AbstracInstructionControllor::checkTouchOutFrame(cocos2d::Touch* touch) {
    return !touchInBox(static_cast<AbstracInstructionMediator*>(m_mediator)->getFrame(), touch);
}

void AbstracInstructionControllor::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_closePressed = checkTouchClose(touch);
    if (m_closePressed) {
        m_press.began({static_cast<AbstracInstructionMediator*>(m_mediator)->getCloseButton()}, touch->getLocation());
        // The flags exclude each other: a press on the button never counts as outside, even where
        // the button overhangs the frame.
        m_outside = false;
    } else {
        m_outside = checkTouchOutFrame(touch);
    }
}

void AbstracInstructionControllor::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!touch) return;
    // The button is tested again at release, so one hidden since the press does not close the
    // popup.
    const bool onClose = m_closePressed && m_press.ended(touch->getLocation()) != nullptr && checkTouchClose(touch);
    if (cocos2d::Node* close = static_cast<AbstracInstructionMediator*>(m_mediator)->getCloseButton()) close->setScale(1.0f);
    const bool outside = m_outside && checkTouchOutFrame(touch);
    // Reset before onCloseHandler runs, because the members may be gone once it returns.
    m_closePressed = m_outside = false;
    if (onClose || outside) onCloseHandler(event);
}

void AbstracInstructionControllor::onCloseHandler(TEvent*) {
    auto* mediator = static_cast<AbstracInstructionMediator*>(m_mediator);
    if (mediator->m_closeAction) {
        // The action may release the screen and this controller with it: nothing runs after it.
        std::function<void()> action = mediator->m_closeAction;
        // Running the local copy keeps the callable alive even if the mediator that holds
        // m_closeAction is destroyed during the call.
        action();
    } else {
        mediator->setVisible(false);
    }
}

}  // namespace fightNS
