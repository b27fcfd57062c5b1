#pragma once
#include <memory>
#include <string>
#include <vector>

#include "shell/UIView.h"

class UIWebView;

// What a web view asks and tells its delegate, on the main thread.
class UIWebViewDelegate {
public:
    virtual ~UIWebViewDelegate() = default;
    virtual void webViewDidStartLoad(UIWebView*) {}
    virtual void webViewDidFinishLoad(UIWebView*) {}
    // `url` is the main document's; false refuses the navigation.
    virtual bool shouldStartLoadWithRequest(UIWebView*, const std::string& url, int navigationType) {
        (void)url;
        (void)navigationType;
        return true;
    }
};

// The platform's web view. Stand-in: no page is fetched or drawn; a navigation asks the
// delegate, an allowed one is recorded and starts loading, and a test ends the load with
// finishLoad() or has the page navigate with navigate(). It keeps its delegate alive.
class UIWebView : public UIView {
public:
    enum NavigationType { LinkClicked = 0, Other = 5 };
    using UIView::UIView;

    void setDelegate(std::shared_ptr<UIWebViewDelegate> delegate) { delegate_ = std::move(delegate); }
    UIWebViewDelegate* delegate() const { return delegate_.get(); }
    void setScalesPageToFit(bool on) { scalesPageToFit_ = on; }
    bool scalesPageToFit() const { return scalesPageToFit_; }
    void setBounces(bool on) { bounces_ = on; }
    bool bounces() const { return bounces_; }

    void loadRequest(const std::string& url) { navigate(url, Other); }
    // The page goes to `url`: true when the delegate let it load.
    bool navigate(const std::string& url, int navigationType = LinkClicked);
    void finishLoad();

    bool isLoading() const { return loading_; }
    // Every URL the view began to load, in order.
    const std::vector<std::string>& loads() const { return loads_; }

private:
    std::shared_ptr<UIWebViewDelegate> delegate_;
    bool scalesPageToFit_ = false;
    bool bounces_ = true;
    bool loading_ = false;
    std::vector<std::string> loads_;
};
