/*
 * Falls back from a state's title to the Normal one, then to an empty string, and runs a copy of
 * the action, which may therefore call setAction.
 */
#include "shell/UIButton.h"

std::string UIButton::title(UIControlState state) const {
    auto it = titles_.find(state);
    if (it != titles_.end()) return it->second;
    it = titles_.find(UIControlState::Normal);
    return it == titles_.end() ? "" : it->second;
}

void UIButton::sendAction() {
    if (!enabled_ || !action_) return;
    // The action may remove this button's screen.
    const std::function<void(UIButton*)> action = action_;
    action(this);
}

bool UIButton::handleTouch(const cocos2d::Vec2&) {
    sendAction();
    return true;
}
