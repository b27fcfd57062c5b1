#include "ZVRootView.h"

#include "shell/UIScreen.h"
#include "shell/UIViewController.h"
#include "shell/UIWindow.h"

UIView* ZVRootView() {
    if (UIDevice::systemVersion() < 6.0f) {
        const auto& windows = UIWindow::windows();
        if (windows.empty() || windows.front()->subviews().empty()) return nullptr;
        UIViewController* c = windows.front()->subviews().front()->nextResponder();
        return c != nullptr ? c->view() : nullptr;
    }
    UIWindow* key = UIWindow::keyWindow();
    if (key == nullptr || key->rootViewController() == nullptr) return nullptr;
    return key->rootViewController()->view();
}
