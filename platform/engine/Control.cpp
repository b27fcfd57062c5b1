/*
 * Keeps a control's state flags and a table of handlers keyed by single event bits. State setters
 * end in the virtual needsLayout, through which a subclass refreshes its look. Touch handling in a
 * subclass ends in sendActionsForControlEvents, which looks the handlers up bit by bit.
 */
#include "engine/Control.h"

#include <algorithm>

#include "engine/Touch.h"

namespace cocos2d {
namespace extension {

Control* Control::create() {
    auto* control = new Control();
    control->init();
    control->autorelease();
    return control;
}

bool Control::init() {
    Layer::init();
    setTouchMode(Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    needsLayout();
}

Control::State Control::getState() const {
    if (!enabled_) return State::DISABLED;
    if (selected_) return State::SELECTED;
    if (highlighted_) return State::HIGH_LIGHTED;
    return State::NORMAL;
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events) {
    if (!target || !action) return;
    // A combined mask is split into its bits: TOUCH_DOWN | VALUE_CHANGED is 257, so the pair goes
    // into lists 1 and 256. Adding a pair twice makes it run twice.
    for (int bit = 1; bit <= static_cast<int>(EventType::VALUE_CHANGED); bit <<= 1)
        if (static_cast<int>(events) & bit) handlers_[bit].push_back({target, action});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, Handler action, EventType events) {
    for (int bit = 1; bit <= static_cast<int>(EventType::VALUE_CHANGED); bit <<= 1) {
        if (!(static_cast<int>(events) & bit)) continue;
        auto it = handlers_.find(bit);
        if (it == handlers_.end()) continue;
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Invocation& i) {
                                      return (!target || i.target == target) &&
                                             (!action || i.action == action);
                                  }),
                   list.end());
    }
}

void Control::sendActionsForControlEvents(EventType events) {
    // A handler may close the window this control sits in.
    retain();
    for (int bit = 1; bit <= static_cast<int>(EventType::VALUE_CHANGED); bit <<= 1) {
        if (!(static_cast<int>(events) & bit)) continue;
        auto it = handlers_.find(bit);
        if (it == handlers_.end()) continue;
        // Iterating over a copy keeps the loop valid when a handler adds or removes handlers.
        const std::vector<Invocation> list = it->second;
        for (const Invocation& i : list) (i.target->*i.action)(this, static_cast<EventType>(bit));
    }
    // This may drop the last reference, so no member may be used after it.
    release();
}

Vec2 Control::getTouchLocation(Touch* touch) {
    return convertToNodeSpace(touch->getLocation());
}

bool Control::isTouchInside(Touch* touch) {
    // The test runs in the control's own space, where its box starts at 0,0.
    const Vec2 local = getTouchLocation(touch);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

// Starts at the parent; callers check the control's own visibility themselves.
bool Control::hasVisibleParents() const {
    for (const Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace extension
}  // namespace cocos2d
