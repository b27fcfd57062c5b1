#pragma once
#include "shell/UIView.h"

// The backdrop of the account screens: it takes its superview's size at every layout pass and
// takes every touch that lands on it, so nothing of the game beneath gets one.
class ZVBackView : public UIView {
public:
    using UIView::UIView;
    void layoutSubviews() override;
    bool handleTouch(const cocos2d::Vec2&) override { return true; }
};
