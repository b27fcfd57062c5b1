#pragma once
#include "shell/UIView.h"

// The platform's spinner; the white style on dark boxes.
class UIActivityIndicatorView : public UIView {
public:
    using UIView::UIView;
    void startAnimating() { animating_ = true; }
    void stopAnimating() { animating_ = false; }
    bool isAnimating() const { return animating_; }

private:
    bool animating_ = false;
};
