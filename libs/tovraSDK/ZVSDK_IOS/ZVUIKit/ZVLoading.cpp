#include "ZVUIKit/ZVLoading.h"

std::shared_ptr<ZVLoading> ZVLoading::initWithParent(UIView* parent) {
    auto overlay = std::make_shared<ZVLoading>(nullptr, parent != nullptr ? parent->frame() : cocos2d::Rect());
    overlay->setHidden(true);
    overlay->setBackgroundColor(UIColor::clear());
    if (parent != nullptr) parent->addSubview(overlay);
    overlay->rect_ = std::make_shared<UIView>(nullptr, cocos2d::Rect(0, 0, 150, 60));
    overlay->rect_->setBackgroundColor(UIColor::black(0.8f));
    overlay->addSubview(overlay->rect_);
    overlay->spinner_ = std::make_shared<UIActivityIndicatorView>(nullptr, cocos2d::Rect(0, 0, 20, 20));
    overlay->spinner_->setCenter(cocos2d::Vec2(20, 30));
    overlay->spinner_->startAnimating();
    overlay->rect_->addSubview(overlay->spinner_);
    overlay->label_ = std::make_shared<UILabel>(nullptr, cocos2d::Rect(35, 0, 110, 60));
    overlay->label_->setBackgroundColor(UIColor::clear());
    overlay->label_->setTextColor(UIColor::white());
    overlay->rect_->addSubview(overlay->label_);
    overlay->setLoadingText("正在加载..");
    return overlay;
}

void ZVLoading::centreBox() {
    const cocos2d::Size box = rect_->frame().size;
    rect_->setFrame(cocos2d::Rect(frame().size.width / 2 - box.width / 2, frame().size.height / 2 - box.height / 2,
                                  box.width, box.height));
}

void ZVLoading::setLoadingText(const std::string& text) {
    label_->setText(text);
    const float width = label_->font().widthOf(text);
    const cocos2d::Rect box = rect_->frame();
    rect_->setFrame(cocos2d::Rect(box.origin.x, box.origin.y, width + 40, box.size.height));
    centreBox();
    label_->setFrame(cocos2d::Rect(35, 0, width, rect_->frame().size.height));
}

void ZVLoading::layoutSubviews() {
    ZVBackView::layoutSubviews();
    centreBox();
}
