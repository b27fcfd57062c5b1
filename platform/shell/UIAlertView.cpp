/*
 * Keeps a copy of each alert at the moment it is shown, so later changes to the caller's object do
 * not reach the record.
 */
#include "shell/UIAlertView.h"

#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<UIAlertView> g_shown;
}  // namespace

void UIAlertView::show() const {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_shown.push_back(*this);
}

const std::vector<UIAlertView>& UIAlertView::shown() { return g_shown; }

void UIAlertView::clearShown() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_shown.clear();
}

bool UIAlertView::press(size_t shownIndex, int buttonIndex) {
    std::function<void(int)> delegate;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (shownIndex >= g_shown.size() || buttonIndex < 0 ||
            static_cast<size_t>(buttonIndex) >= g_shown[shownIndex].buttons.size())
            return false;
        delegate = g_shown[shownIndex].delegate;
    }
    // Runs after the lock is released, on a copy: the delegate may call show() or clearShown(),
    // which take the same non-recursive mutex.
    if (delegate) delegate(buttonIndex);
    return true;
}
