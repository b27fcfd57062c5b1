#pragma once
#include "shell/UIView.h"

// Interface orientations and their masks as the system numbers them.
enum UIInterfaceOrientation {
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeLeft = 3,
    UIInterfaceOrientationLandscapeRight = 4,
};
constexpr unsigned UIInterfaceOrientationMaskLandscape = 24;
constexpr unsigned UIInterfaceOrientationMaskAll = 30;

// A screen's controller. The window asks it whether to follow a device rotation.
class UIViewController {
public:
    virtual ~UIViewController() {
        if (view_ != nullptr && view_->nextResponder() == this) view_->setNextResponder(nullptr);
    }

    void setView(UIView* view) {
        if (view_ != nullptr && view_->nextResponder() == this) view_->setNextResponder(nullptr);
        view_ = view;
        if (view_ != nullptr) view_->setNextResponder(this);
    }
    UIView* view() const { return view_; }
    // The view tells its controller when it ends before the controller let it go.
    void viewEnded(UIView* v) {
        if (view_ == v) view_ = nullptr;
    }
    void setWantsFullScreenLayout(bool on) { fullScreen_ = on; }
    bool wantsFullScreenLayout() const { return fullScreen_; }
    // The orientation the controller is shown in; the window changes it only on a rotation
    // the controller allows.
    UIInterfaceOrientation interfaceOrientation() const { return orientation_; }

    virtual bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation o) { return o == UIInterfaceOrientationPortrait; }
    virtual unsigned supportedInterfaceOrientations() { return 1u << UIInterfaceOrientationPortrait; }
    virtual bool shouldAutorotate() { return false; }
    virtual bool prefersStatusBarHidden() { return false; }
    virtual void didRotateFromInterfaceOrientation(UIInterfaceOrientation) {}

    // The device turned to `o`: followed when the controller allows it.
    void deviceRotated(UIInterfaceOrientation o) {
        const bool inMask = (supportedInterfaceOrientations() & (1u << o)) != 0;
        if (!shouldAutorotate() || !inMask || !shouldAutorotateToInterfaceOrientation(o)) return;
        const UIInterfaceOrientation from = orientation_;
        orientation_ = o;
        didRotateFromInterfaceOrientation(from);
    }

protected:
    UIInterfaceOrientation orientation_ = UIInterfaceOrientationLandscapeRight;

private:
    UIView* view_ = nullptr;
    bool fullScreen_ = false;
};
