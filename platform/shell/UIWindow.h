#pragma once
#include "shell/UIView.h"
#include "shell/UIViewController.h"

// The application's window.
class UIWindow : public UIView {
public:
    explicit UIWindow(const cocos2d::Rect& bounds) : UIView(nullptr, bounds) {}
    void setRootViewController(UIViewController* c) { root_ = c; }
    UIViewController* rootViewController() const { return root_; }
    void makeKeyAndVisible() { keyAndVisible_ = true; }
    bool isKeyAndVisible() const { return keyAndVisible_; }

private:
    UIViewController* root_ = nullptr;
    bool keyAndVisible_ = false;
};
