/*
 * Works out the image to show from the time since startAnimating each time it is asked, so no
 * timer runs and a finite animation ends by itself.
 */
#include "shell/UIImageView.h"

#include "engine/FileUtils.h"
#include "shell/UIClock.h"

bool UIImageView::imageExists(const std::string& name) { return cocos2d::FileUtils::getInstance()->isFileExist(name); }

void UIImageView::setAnimationImages(const std::vector<std::string>& names) {
    frames_ = names;
    if (frames_.empty()) started_ = -1;
}

void UIImageView::startAnimating() {
    if (!frames_.empty()) started_ = UIClock::now();
}

bool UIImageView::isAnimating() const {
    if (started_ < 0 || frames_.empty()) return false;
    // Without a positive repeat count and duration there is no end time; it runs until stopped.
    if (repeats_ <= 0 || duration_ <= 0) return true;
    return UIClock::now() - started_ < duration_ * repeats_;
}

std::string UIImageView::currentImage() const {
    if (!isAnimating()) return image_;
    if (duration_ <= 0) return frames_.front();
    double into = UIClock::now() - started_;
    while (into >= duration_) into -= duration_;
    // With 4 frames over 2 seconds, 1.25 seconds in gives 2.5, so index 2.
    size_t index = static_cast<size_t>(into / duration_ * static_cast<double>(frames_.size()));
    if (index >= frames_.size()) index = frames_.size() - 1;
    return frames_[index];
}
