#pragma once
#include <vector>

#include "shell/UIView.h"
#include "shell/UIViewController.h"

// The application's window. The application knows its windows in the order they were made and
// the one made key, whose views show above the game and see its touches first (UIWindowLayer).
class UIWindow : public UIView {
public:
    explicit UIWindow(const cocos2d::Rect& bounds);
    ~UIWindow() override;
    // The controller's view becomes the window's content, as on the device.
    void setRootViewController(UIViewController* c);
    UIViewController* rootViewController() const { return root_; }
    void makeKeyAndVisible();
    bool isKeyAndVisible() const { return keyAndVisible_; }

    static UIWindow* keyWindow();
    static const std::vector<UIWindow*>& windows();

private:
    UIViewController* root_ = nullptr;
    bool keyAndVisible_ = false;
};
