#pragma once
#include <string>
#include <vector>

#include "shell/UIView.h"

// A view showing a bundle image by name, or a run of images played on the shell's clock
// (repeat count 0 plays forever). After a finite run it shows its still image again.
class UIImageView : public UIView {
public:
    using UIView::UIView;
    static bool imageExists(const std::string& name);

    void setImage(const std::string& name) { image_ = name; }
    const std::string& image() const { return image_; }
    void setAnimationImages(const std::vector<std::string>& names);
    const std::vector<std::string>& animationImages() const { return frames_; }
    void setAnimationDuration(double seconds) { duration_ = seconds; }
    double animationDuration() const { return duration_; }
    void setAnimationRepeatCount(int count) { repeats_ = count; }
    void startAnimating();
    void stopAnimating() { started_ = -1; }
    bool isAnimating() const;
    // The image drawn now: a frame of a running animation, else the still image.
    std::string currentImage() const;

private:
    std::string image_;
    std::vector<std::string> frames_;
    double duration_ = 0;
    int repeats_ = 0;
    double started_ = -1;
};
