#pragma once
#include <functional>
#include <map>
#include <string>

#include "shell/UIView.h"

enum class UIControlState { Normal, Disabled };

// A button: a title per state and an action run by a touch while it is enabled. A disabled
// button still takes the touch, so nothing beneath it gets it.
class UIButton : public UIView {
public:
    using UIView::UIView;
    void setTitle(const std::string& title, UIControlState state) { titles_[state] = title; }
    std::string title(UIControlState state) const;
    // The title shown now.
    std::string currentTitle() const { return title(enabled_ ? UIControlState::Normal : UIControlState::Disabled); }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void setAction(std::function<void(UIButton*)> action) { action_ = std::move(action); }
    // What a tap on it does (tests press through here or through touches).
    void sendAction();
    bool handleTouch(const cocos2d::Vec2&) override;

private:
    std::map<UIControlState, std::string> titles_;
    bool enabled_ = true;
    std::function<void(UIButton*)> action_;
};
