#include "WebviewObj.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "ZVJson.h"
#include "ZVSDK_delegate_oc.h"
#include "ZVShare.h"
#include "comm/GameDebugger.h"
#include "shell/UIActivityIndicatorView.h"

namespace {

struct Page {
    std::shared_ptr<UIWebView> web;
    std::shared_ptr<UIView> backdrop;
    std::shared_ptr<UIActivityIndicatorView> indicator;
};
Page& page() {
    static Page p;
    return p;
}

UIView* hostView() {
    ZVSDK_delegate_oc* splash = ZVSDK_delegate_oc::inst();
    return splash != nullptr ? splash->rootView : nullptr;
}

// Escapes what may not stand in a URL: controls, blanks, bytes past ASCII and "\"<>\\^`{|}".
std::string escapeForUrl(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (c <= 0x20 || c >= 0x7F || std::strchr("\"<>\\^`{|}", c) != nullptr) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The authority ("host:port", lower-case) and the decoded path of a URL.
struct UrlParts {
    std::string authority;
    std::string path;
};
UrlParts split(const std::string& url) {
    UrlParts parts;
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return parts;
    const size_t start = scheme + 3;
    const size_t end = url.find_first_of("/?#", start);
    parts.authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::transform(parts.authority.begin(), parts.authority.end(), parts.authority.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (end != std::string::npos && url[end] == '/') {
        const size_t stop = url.find_first_of("?#", end);
        parts.path = unescape(url.substr(end, stop == std::string::npos ? std::string::npos : stop - end));
    }
    return parts;
}

ShareClient::Content shareOf(const NSDictionary& c, int mediaType) {
    for (const char* key : {"title", "description", "fileURL"})
        if (!c.has(key)) GameDebugger::sendLog("ZVSDK", 0, "web page: share command without \"%s\"", key);
    ShareClient::Content content;
    content.content = c.stringForKey("description");
    content.imageUrl = c.stringForKey("fileURL");
    content.title = c.stringForKey("title");
    content.description = c.stringForKey("description");
    content.mediaType = mediaType;
    if (mediaType == ShareClient::Image) {
        content.defaultContent = c.stringForKey("defaultcontent");
    } else {
        content.url = c.stringForKey("webpageUrl");
    }
    return content;
}

}  // namespace

UIWebView* WebviewObj::webView() { return page().web.get(); }
UIView* WebviewObj::backdrop() { return page().backdrop.get(); }

void WebviewObj::open(const std::string& pageurl) {
    const std::string url = escapeForUrl(pageurl);
    UIView* host = hostView();
    const cocos2d::Size hostSize = host != nullptr ? host->frame().size : cocos2d::Size();
    const cocos2d::Size l(std::max(hostSize.width, hostSize.height), std::min(hostSize.width, hostSize.height));
    const cocos2d::Vec2 middle(l.width / 2, l.height / 2);
    Page fresh;
    fresh.web = std::make_shared<UIWebView>(nullptr, cocos2d::Rect(0, 0, l.width, l.height));
    fresh.web->setCenter(middle);
    fresh.web->setScalesPageToFit(true);
    fresh.web->setBounces(false);
    fresh.web->setDelegate(std::make_shared<WebviewObj>(split(url).authority));
    fresh.indicator = std::make_shared<UIActivityIndicatorView>(nullptr, cocos2d::Rect(0, 0, 32, 32));
    fresh.indicator->setCenter(middle);
    fresh.backdrop = std::make_shared<UIView>(nullptr, fresh.web->frame());
    fresh.backdrop->setCenter(middle);
    fresh.backdrop->setBackgroundColor(UIColor::white());
    page() = fresh;
    fresh.web->loadRequest(url);
    if (host != nullptr) host->addSubview(fresh.backdrop);
    fresh.backdrop->addSubview(fresh.indicator);
}

void WebviewObj::webViewDidStartLoad(UIWebView*) {
    if (page().indicator) page().indicator->startAnimating();
}

void WebviewObj::webViewDidFinishLoad(UIWebView* view) {
    if (page().indicator) page().indicator->stopAnimating();
    UIView* host = hostView();
    // Only the page last opened is still held; an older one went with its opening.
    if (host != nullptr && view != nullptr && view == page().web.get()) host->addSubview(page().web);
}

bool WebviewObj::shouldStartLoadWithRequest(UIWebView*, const std::string& url, int) {
    const UrlParts parts = split(url);
    if (parts.authority != host_) {
        GameDebugger::sendLog("ZVSDK", 0, "web page: navigation to another host refused");
        return false;
    }
    const std::string base = "/" + ZVSDK_delegate_oc::codes().siblingGame;
    const char* const pages[] = {"/starinteraction", "/baobao", "/Starinteraction/index", "/Starinteraction"};
    for (const char* p : pages)
        if (parts.path == base + p) return true;
    for (const char* p : pages) {
        const std::string prefix = base + p;
        if (parts.path.compare(0, prefix.size(), prefix) != 0) continue;
        if (parts.path.size() > prefix.size() + 1) command(parts.path.substr(prefix.size() + 1));
        return false;
    }
    return false;
}

void WebviewObj::command(const std::string& json) {
    NSDictionary c;
    if (!ZVJson::readObject(json, c)) {
        GameDebugger::sendLog("ZVSDK", 0, "web page: a command that is no JSON object, ignored");
        return;
    }
    const std::string type = c.stringForKey("type");
    if (type == "close") {
        if (page().backdrop) page().backdrop->removeFromSuperview();
        if (page().web) page().web->removeFromSuperview();
        return;
    }
    const int media = type == "image" ? ShareClient::Image : type == "link" ? ShareClient::Link
                                                          : type == "video" ? ShareClient::Video : 0;
    if (media == 0) {
        GameDebugger::sendLog("ZVSDK", 0, "web page: command type \"%s\" ignored", type.c_str());
        return;
    }
    ZVShare::toWeChat(hostView(), shareOf(c, media));
}
