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
