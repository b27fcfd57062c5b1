#pragma once
#include <vector>

#include "engine/Types.h"

// A view of the window: its bounds and the views added to it. The GL surface lives in the
// engine (CCEAGLView); a UIView here only wraps a pointer to it.
class UIView {
public:
    explicit UIView(void* content = nullptr, const cocos2d::Rect& bounds = cocos2d::Rect()) : content_(content), bounds_(bounds) {}
    void* content() const { return content_; }
    const cocos2d::Rect& bounds() const { return bounds_; }
    void addSubview(UIView* view) { subviews_.push_back(view); }
    const std::vector<UIView*>& subviews() const { return subviews_; }

private:
    void* content_;
    cocos2d::Rect bounds_;
    std::vector<UIView*> subviews_;
};
