#pragma once
#include <string>

#include "shell/UIWebView.h"

// The in-game web page over the host view and its page commands. A page may ask, by navigating
// to one of its own paths followed by a separator and a JSON object, for a share or for its
// own closing. Only a page on the host of the page that was opened may command; any other
// navigation that is not one of the page paths is refused.
class WebviewObj : public UIWebViewDelegate {
public:
    explicit WebviewObj(std::string host) : host_(std::move(host)) {}

    // Opens `pageurl` over the splash object's host view: a white backdrop with a spinner,
    // the page itself joining once it has loaded. The previous page is forgotten, not closed.
    static void open(const std::string& pageurl);
    // The page last opened, its backdrop and spinner (null before the first).
    static UIWebView* webView();
    static UIView* backdrop();

    void webViewDidStartLoad(UIWebView* view) override;
    void webViewDidFinishLoad(UIWebView* view) override;
    bool shouldStartLoadWithRequest(UIWebView* view, const std::string& url, int navigationType) override;

private:
    void command(const std::string& json);

    std::string host_;
};
