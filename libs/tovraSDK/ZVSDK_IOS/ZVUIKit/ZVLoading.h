#pragma once
#include <memory>
#include <string>

#include "ZVUIKit/ZVBackView.h"
#include "shell/UIActivityIndicatorView.h"
#include "shell/UILabel.h"

// The loading overlay of one account screen: a dark box with a spinner and a line of text,
// centred over the screen, covering it (and taking its touches) while a request runs.
class ZVLoading : public ZVBackView {
public:
    // Made over `parent` with its frame, hidden, and added to it.
    static std::shared_ptr<ZVLoading> initWithParent(UIView* parent);
    // The box grows to the text's width plus 40 points and stays centred.
    void setLoadingText(const std::string& text);
    void layoutSubviews() override;

    UIView* rectView() const { return rect_.get(); }
    UILabel* pLoadingMsg() const { return label_.get(); }
    UIActivityIndicatorView* spinner() const { return spinner_.get(); }

    using ZVBackView::ZVBackView;

private:
    void centreBox();
    std::shared_ptr<UIView> rect_;
    std::shared_ptr<UILabel> label_;
    std::shared_ptr<UIActivityIndicatorView> spinner_;
};
