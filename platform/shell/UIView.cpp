/*
 * Keeps the view tree, passes touches down it and animates frames. A touch is mapped into each
 * view's own points on the way down, and the first view to take it ends the search. Animation
 * needs no step per frame: setFrame notes the starting place and time while animate() runs its
 * changes, and presentationFrame computes the drawn place from the clock. Callbacks may change the
 * tree, so loops that can reach them walk copies.
 */
#include "shell/UIView.h"

#include <algorithm>

#include "shell/UIClock.h"
#include "shell/UIViewController.h"

namespace {

// The duration of the animate() call now running its changes; negative outside one.
double g_animating = -1;

cocos2d::Rect mix(const cocos2d::Rect& a, const cocos2d::Rect& b, float t) {
    return cocos2d::Rect(a.origin.x + (b.origin.x - a.origin.x) * t, a.origin.y + (b.origin.y - a.origin.y) * t,
                         a.size.width + (b.size.width - a.size.width) * t, a.size.height + (b.size.height - a.size.height) * t);
}

}  // namespace

UIView::UIView(void* content, const cocos2d::Rect& frame) : content_(content), frame_(frame) {}

UIView::~UIView() {
    if (controller_ != nullptr) controller_->viewEnded(this);
    // Clears the back links before the members are destroyed, so a kept subview ending with kept_
    // does not call detach on this view.
    for (UIView* v : subviews_) v->superview_ = nullptr;
    if (superview_ != nullptr) superview_->detach(this);
}

void UIView::setFrame(const cocos2d::Rect& frame) {
    if (g_animating >= 0) {
        // Read before frame_ changes: a view caught in mid-slide starts from where it is drawn,
        // without a jump.
        motion_ = Motion{presentationFrame(), UIClock::now(), g_animating};
        // A zero duration jumps straight to the new frame and keeps presentationFrame from
        // dividing by zero.
        moving_ = g_animating > 0;
    } else {
        moving_ = false;
    }
    frame_ = frame;
}

cocos2d::Rect UIView::presentationFrame() const {
    if (!moving_) return frame_;
    const double t = (UIClock::now() - motion_.start) / motion_.duration;
    if (t >= 1) return frame_;
    // A slide from x 0 to 100 over 2 seconds is at t = 0.25 after half a second, so x is 25.
    return mix(motion_.from, frame_, static_cast<float>(t < 0 ? 0 : t));
}

void UIView::setCenter(const cocos2d::Vec2& c) {
    // Goes through setFrame, so a centre change inside animate() slides too.
    setFrame(cocos2d::Rect(c.x - frame_.size.width / 2, c.y - frame_.size.height / 2, frame_.size.width, frame_.size.height));
}

cocos2d::Vec2 UIView::center() const {
    return cocos2d::Vec2(frame_.origin.x + frame_.size.width / 2, frame_.origin.y + frame_.size.height / 2);
}

void UIView::addSubview(UIView* view) {
    if (view == nullptr || view == this) return;
    // Leaves the old superview first, so a view is in one list at a time; adding it again to the
    // same superview moves it to the front.
    if (view->superview_ != nullptr) view->removeFromSuperview();
    view->superview_ = this;
    subviews_.push_back(view);
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    if (!view || view.get() == this) return;
    const std::shared_ptr<UIView> keep = view;  // removing it from an old superview must not end it
    addSubview(view.get());
    kept_.push_back(view);
}

void UIView::detach(UIView* view) {
    subviews_.erase(std::remove(subviews_.begin(), subviews_.end(), view), subviews_.end());
    view->superview_ = nullptr;
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
        if (it->get() == view) {
            // The pointer may be the view's last owner: let it go after the lists are right.
            std::shared_ptr<UIView> last = std::move(*it);
            kept_.erase(it);
            return;
        }
}

void UIView::removeFromSuperview() {
    if (superview_ != nullptr) superview_->detach(this);
}

UIView* UIView::viewWithTag(int tag) {
    if (tag_ == tag) return this;
    for (UIView* v : subviews_)
        if (UIView* found = v->viewWithTag(tag)) return found;
    return nullptr;
}

void UIView::endEditing() {
    resignEditing();
    const std::vector<UIView*> children = subviews_;
    for (UIView* v : children) v->endEditing();
}

bool UIView::touchBegan(const cocos2d::Vec2& point) {
    if (hidden_ || !interactive_) return false;
    const cocos2d::Rect f = presentationFrame();
    // The scale is about the centre.
    const float cx = f.origin.x + f.size.width / 2, cy = f.origin.y + f.size.height / 2;
    // With a frame at (100, 100) of 200 by 100 and scale 2, the centre is (200, 150) and point
    // (300, 150) becomes (150, 50).
    const cocos2d::Vec2 local((point.x - cx) / scaleX_ + f.size.width / 2, (point.y - cy) / scaleY_ + f.size.height / 2);
    if (local.x < 0 || local.y < 0 || local.x > f.size.width || local.y > f.size.height) return false;
    const std::shared_ptr<UIView> alive = weak_from_this().lock();  // a tap may remove this view
    bool cancelled = false;
    // Runs every recognizer, even after one has cancelled; the copy lets an action add another.
    for (const auto& tap : std::vector<std::shared_ptr<UITapGestureRecognizer>>(taps_)) {
        tap->recognize();
        cancelled = cancelled || tap->cancelsTouchesInView();
    }
    if (cancelled) return true;
    const std::vector<UIView*> children = subviews_;
    // The last subview is front-most, so it is asked first. The search in subviews_ skips a child
    // that an earlier one's handler removed, before its pointer is used.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (std::find(subviews_.begin(), subviews_.end(), *it) != subviews_.end() && (*it)->touchBegan(local)) return true;
    // Having any recognizer counts as taking the touch, even when handleTouch declines.
    return handleTouch(local) || !taps_.empty();
}

bool UIView::handleTouch(const cocos2d::Vec2&) { return false; }

void UIView::addGestureRecognizer(const std::shared_ptr<UITapGestureRecognizer>& tap) { taps_.push_back(tap); }

void UIView::layoutIfNeeded() {
    layoutSubviews();
    // Copied after layoutSubviews, so subviews it adds are laid out in the same pass.
    const std::vector<UIView*> children = subviews_;
    for (UIView* v : children) v->layoutIfNeeded();
}

void UIView::animate(double duration, const std::function<void()>& changes, std::function<void(bool)> completion) {
    // Restored afterwards, so a nested animate() leaves the rest of the outer changes with the
    // outer duration.
    const double outer = g_animating;
    g_animating = duration;
    if (changes) changes();
    g_animating = outer;
    if (!completion) return;
    // Even with duration 0 the completion waits for the clock to run its due work. It is passed
    // true, whether or not a later setFrame replaced the slide.
    UIClock::schedule(duration, [completion = std::move(completion)] { completion(true); });
}
