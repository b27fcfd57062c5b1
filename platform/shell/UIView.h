#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

class UITapGestureRecognizer;
class UIViewController;

// A colour with components from 0 to 1.
struct UIColor {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const UIColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static UIColor clear() { return {0, 0, 0, 0}; }
    static UIColor white() { return {1, 1, 1, 1}; }
    static UIColor black(float alpha = 1) { return {0, 0, 0, alpha}; }
};

// A view of the window: a frame in points in its superview (origin top left), hidden, a tag,
// a background colour and subviews, drawn back to front. A superview keeps the subviews given
// to it as shared pointers; one given as a plain pointer (the engine's surface) is its owner's.
// Frame changes inside animate() slide the drawn frame from the old to the new one over the
// duration on the shell's clock; the frame itself is the new one at once, as on the device.
class UIView : public std::enable_shared_from_this<UIView> {
public:
    explicit UIView(void* content = nullptr, const cocos2d::Rect& frame = cocos2d::Rect());
    virtual ~UIView();
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    void* content() const { return content_; }
    // The frame's size at origin 0.
    cocos2d::Rect bounds() const { return cocos2d::Rect(0, 0, frame_.size.width, frame_.size.height); }
    const cocos2d::Rect& frame() const { return frame_; }
    void setFrame(const cocos2d::Rect& frame);
    // Where the view is drawn now: the frame, or the point an animation of it has reached.
    cocos2d::Rect presentationFrame() const;
    void setCenter(const cocos2d::Vec2& centre);
    cocos2d::Vec2 center() const;
    // Scale about the centre, for drawing and touches (a pad doubles a form panel).
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }

    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const UIColor& backgroundColor() const { return background_; }
    void setBackgroundColor(const UIColor& c) { background_ = c; }
    bool userInteractionEnabled() const { return interactive_; }
    void setUserInteractionEnabled(bool on) { interactive_ = on; }

    void addSubview(UIView* view);                        // not kept
    void addSubview(const std::shared_ptr<UIView>& view);  // kept while it is a subview
    void removeFromSuperview();
    UIView* superview() const { return superview_; }
    const std::vector<UIView*>& subviews() const { return subviews_; }
    // This view or the first subview, depth first, with the tag; null when none.
    UIView* viewWithTag(int tag);
    // Ends editing of every text field in this tree.
    void endEditing();

    // Touches, in this view's superview's points. The top-most visible, interactive view under
    // the point, front to back, takes the touch; false when none did.
    bool touchBegan(const cocos2d::Vec2& point);
    // A view's own answer to a touch it was given; by default it lets the touch through.
    virtual bool handleTouch(const cocos2d::Vec2& localPoint);
    void addGestureRecognizer(const std::shared_ptr<UITapGestureRecognizer>& tap);
    const std::vector<std::shared_ptr<UITapGestureRecognizer>>& gestureRecognizers() const { return taps_; }

    // The controller whose view this is, as the responder chain names it; null for others.
    UIViewController* nextResponder() const { return controller_; }
    void setNextResponder(UIViewController* c) { controller_ = c; }

    // Layout pass: runs layoutSubviews here and below.
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    // Editing ends in text fields (see UITextField).
    virtual void resignEditing() {}

    // Animates the frame changes `changes` makes; `completion` runs when they end.
    static void animate(double duration, const std::function<void()>& changes,
                        std::function<void(bool)> completion = nullptr);

private:
    struct Motion {
        cocos2d::Rect from;
        double start = 0;
        double duration = 0;
    };
    void detach(UIView* view);

    void* content_;
    cocos2d::Rect frame_;
    Motion motion_;
    bool moving_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    bool hidden_ = false;
    bool interactive_ = true;
    int tag_ = 0;
    UIColor background_;
    UIView* superview_ = nullptr;
    UIViewController* controller_ = nullptr;
    std::vector<UIView*> subviews_;
    std::vector<std::shared_ptr<UIView>> kept_;
    std::vector<std::shared_ptr<UITapGestureRecognizer>> taps_;
};

// Taps on a view; the action runs on the main thread. A recognizer that does not cancel
// touches lets the view's subviews have the touch as well.
class UITapGestureRecognizer {
public:
    explicit UITapGestureRecognizer(std::function<void()> action) : action_(std::move(action)) {}
    void setCancelsTouchesInView(bool on) { cancels_ = on; }
    bool cancelsTouchesInView() const { return cancels_; }
    void recognize() const {
        if (action_) action_();
    }

private:
    std::function<void()> action_;
    bool cancels_ = true;
};
