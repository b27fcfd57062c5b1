#include "shell/UIWebView.h"

bool UIWebView::navigate(const std::string& url, int navigationType) {
    // The delegate may take the view off its superview; it stays alive for the call.
    std::shared_ptr<UIWebViewDelegate> d = delegate_;
    if (d && !d->shouldStartLoadWithRequest(this, url, navigationType)) return false;
    loads_.push_back(url);
    loading_ = true;
    if (d) d->webViewDidStartLoad(this);
    return true;
}

void UIWebView::finishLoad() {
    if (!loading_) return;
    loading_ = false;
    std::shared_ptr<UIWebViewDelegate> d = delegate_;
    if (d) d->webViewDidFinishLoad(this);
}
