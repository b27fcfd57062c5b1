/*
 * Keeps the list of live windows and the one key window, which UIWindowLayer looks up when it
 * draws and routes touches.
 */
#include "shell/UIWindow.h"

#include <algorithm>

#include "shell/UIWindowLayer.h"

namespace {
UIWindow* g_key = nullptr;
// Built at first use, so a window made during static initialisation finds the list ready.
std::vector<UIWindow*>& all() {
    static std::vector<UIWindow*> windows;
    return windows;
}
}  // namespace

UIWindow::UIWindow(const cocos2d::Rect& bounds) : UIView(nullptr, bounds) { all().push_back(this); }

UIWindow::~UIWindow() {
    if (g_key == this) g_key = nullptr;
    all().erase(std::remove(all().begin(), all().end(), this), all().end());
}

void UIWindow::setRootViewController(UIViewController* c) {
    root_ = c;
    // A view that already has a superview stays there, so setting the same controller again does
    // not add its view twice.
    if (c != nullptr && c->view() != nullptr && c->view()->superview() == nullptr) addSubview(c->view());
}

void UIWindow::makeKeyAndVisible() {
    keyAndVisible_ = true;
    g_key = this;
    UIWindowLayer::install();
}

UIWindow* UIWindow::keyWindow() { return g_key; }
const std::vector<UIWindow*>& UIWindow::windows() { return all(); }
