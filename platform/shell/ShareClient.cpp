/*
 * Records share requests in one process-wide state and holds the callback of the latest one until
 * finish() answers it. registerApp(), connectWeChat() and setPopoverAnchor() fill the same state,
 * but share() does not require them to have run.
 */
#include "shell/ShareClient.h"

#include <memory>

#include "shell/UIView.h"

namespace {
struct ClientState {
    bool registered = false;
    bool hadAppKey = false;
    bool weChat = false;
    bool weChatCredentials = false;
    std::string library;
    // Weak, so that remembering the anchor does not keep a closed view alive.
    std::weak_ptr<UIView> anchor;
    int arrows = 0;
    std::vector<ShareClient::Share> shares;
    ShareClient::Result waiting;
} g_state;
}  // namespace

void ShareClient::registerApp(const std::string& appKey) {
    g_state.registered = true;
    g_state.hadAppKey = !appKey.empty();
}

void ShareClient::connectWeChat(const std::string& appId, const std::string& appSecret, const std::string& library) {
    g_state.weChat = true;
    g_state.weChatCredentials = !appId.empty() && !appSecret.empty();
    g_state.library = library;
}

void ShareClient::setPopoverAnchor(UIView* anchor, int arrowDirections) {
    g_state.anchor = anchor != nullptr ? anchor->weak_from_this() : std::weak_ptr<UIView>();
    g_state.arrows = arrowDirections;
}

void ShareClient::share(int shareType, const Content& content, bool statusBarTips, Result done) {
    Share s;
    s.shareType = shareType;
    s.content = content;
    s.statusBarTips = statusBarTips;
    // The frame is copied now, so a later move of the view does not alter the record; if the view
    // is gone the frame stays at its default.
    if (auto anchor = g_state.anchor.lock()) s.anchorFrame = anchor->frame();
    s.arrowDirections = g_state.arrows;
    g_state.shares.push_back(s);
    // Only one callback waits: a second share before finish() replaces the first one's, which then
    // never runs.
    g_state.waiting = std::move(done);
}

bool ShareClient::registered() { return g_state.registered; }
bool ShareClient::hadAppKey() { return g_state.hadAppKey; }
bool ShareClient::weChatConnected() { return g_state.weChat; }
bool ShareClient::weChatHadCredentials() { return g_state.weChatCredentials; }
const std::string& ShareClient::weChatLibrary() { return g_state.library; }
const std::vector<ShareClient::Share>& ShareClient::shares() { return g_state.shares; }

bool ShareClient::finish(int state, const std::string& error) {
    // The callback is taken out and the slot cleared before it runs, so it may start another share
    // without losing that share's callback. A second finish() with nothing new waiting returns
    // false.
    Result done = std::move(g_state.waiting);
    g_state.waiting = nullptr;
    if (!done) return false;
    done(state, error);
    return true;
}

void ShareClient::reset() { g_state = ClientState(); }
