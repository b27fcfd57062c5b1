#include "ZVSDK_delegate.h"

#include <memory>

#include "ZVChannelConfig.h"
#include "ZVDataEye.h"
#include "ZVSDK_delegate_oc.h"
#include "ZVServer.h"
#include "ZVShare.h"
#include "WebviewObj.h"
#include "shell/ShareClient.h"
#include "ZVUIKit/ZVAppKit.h"

namespace {

// Every account screen's reply comes here; only logins reach the game.
class LoginReceiver : public ZVAppProtocol {
public:
    void loginEnd(const NSDictionary& reply) override;
};

struct BridgeState {
    ZVSDK_delegate::Roots roots;
    NSDictionary::Block callLogin;
    NSDictionary::Block callLogout;
    // The receivers made by "init"; the screen controller may still point at an older one,
    // so none is ever released.
    std::vector<std::unique_ptr<LoginReceiver>> receivers;
    std::vector<std::string> journal;
    std::vector<std::string> dataEye;
};

BridgeState& state() {
    static BridgeState s;
    return s;
}

void LoginReceiver::loginEnd(const NSDictionary& reply) {
    if (state().callLogin) state().callLogin(reply);
}

void note(const char* what) { state().journal.push_back(what); }

}  // namespace

void ZVSDK_delegate::setRoots(const Roots& roots) { state().roots = roots; }

ZVSDK_delegate* ZVSDK_delegate::getInst() {
    static ZVSDK_delegate* pInst = new ZVSDK_INST();
    return pInst;
}

const std::vector<std::string>& ZVSDK_delegate::journal() { return state().journal; }
const std::vector<std::string>& ZVSDK_delegate::dataEyeCalls() { return state().dataEye; }

void ZVSDK_delegate::reset() {
    BridgeState& s = state();
    s.callLogin = nullptr;
    s.callLogout = nullptr;
    s.journal.clear();
    s.dataEye.clear();
    ZVAppKit::getInst()->setDelegate(nullptr);
    s.receivers.clear();
    ZVSDK_delegate_oc::setStartCallback(nullptr);
}

std::string ZVSDK_delegate::call(NSDictionary*) { return "unknow"; }

std::string ZVSDK_delegate::dataEye(const char* json) {
    state().dataEye.push_back(json != nullptr ? json : "");
    return ZVDataEye::dataEye(json);
}

std::string ZVSDK_delegate::callCocos2D(NSDictionary* dict) {
    note("callCocos2D");
    // An absent entry stores nothing, so the previous block is only dropped.
    ZVSDK_delegate_oc::setStartCallback(dict != nullptr ? dict->blockForKey("callback") : nullptr);
    return "";
}

std::string ZVSDK_delegate::getPlatform() {
    const NSDictionary config = ZVChannelConfig::read();
    return config.stringForKey(config.has("version_channel") ? "version_channel" : "channel");
}

std::string ZVSDK_delegate::getAdChannel() { return ZVChannelConfig::read().stringForKey("adChannel"); }

namespace {

// "userDefined" 1 shares a link, 2 an image; each on a new splash object over the host view.
void shareToWeChat(const NSDictionary& d) {
    const std::string kind = d.stringForKey("userDefined");
    if (kind != "1" && kind != "2") return;
    ZVSDK_delegate_oc* splash = ZVSDK_delegate_oc::renew();
    ShareClient::Content content;
    content.content = "分享内容";
    if (kind == "1") {
        content.imagePath = d.stringForKey("imageUrl");
        content.title = d.stringForKey("title");
        content.url = d.stringForKey("webpageUrl");
        content.description = d.stringForKey("description");
        content.mediaType = ShareClient::Link;
    } else {
        content.imagePath = d.stringForKey("imagePath");
        content.title = "title";
        content.mediaType = ShareClient::Image;
    }
    ZVShare::toWeChat(splash->rootView, content);
}

}  // namespace

std::string ZVSDK_delegate::integrate(NSDictionary* dict) {
    if (dict == nullptr) return "unknown";
    const std::string api = dict->stringForKey("api");
    if (api == "getui" || api == "QuarlShareInit" || api == "QuarlShareGoShare" || api == "QuarlShareOpenURL")
        return "ok";
    if (api == "wechat") {
        shareToWeChat(*dict);
        return "ok";
    }
    if (api == "openWebPage") {
        WebviewObj::open(dict->stringForKey("pageurl"));
        return "unknown";
    }
    if (api == "platform") return getPlatform();
    if (api == "initShare") {
        // Keys and secrets go to the client as they are, never to a log.
        ShareClient::registerApp(dict->stringForKey("shareSDKappKey"));
        ShareClient::connectWeChat(dict->stringForKey("wechatAppId"), dict->stringForKey("wechatAppSecret"), "WXApi");
        return "ok";
    }
    return "unknown";
}

std::string ZVSDK_delegate::showLogo(NSDictionary* dict) { return ZVSDK_delegate_oc::showLogo(dict); }

bool ZVSDK_delegate::openURL(const char*, const char*) {
    note("openURL");
    return false;
}

// The sharing client here claims no URL of its own.
bool ZVSDK_delegate::ShareSDKOpenURL(const char*, const char*, const char*) { return false; }
bool ZVSDK_delegate::handShareSDKOpenURL(const char*) { return false; }

bool ZVSDK_delegate::handleOpenURL(const char*) {
    note("handleOpenURL");
    return false;
}

bool ZVSDK_delegate::applicationWillEnterForeground() {
    note("applicationWillEnterForeground");
    return false;
}

bool ZVSDK_delegate::applicationWillBackground() {
    note("applicationWillBackground");
    return false;
}

bool ZVSDK_delegate::applicationDidBecomeActive() {
    note("applicationDidBecomeActive");
    return false;
}

void ZVSDK_delegate::didReceiveRemoteNotification(const NSDictionary&) { note("didReceiveRemoteNotification"); }

void ZVSDK_delegate::didRegisterForRemoteNotificationsWithDeviceToken(const std::vector<unsigned char>&) {
    note("didRegisterForRemoteNotificationsWithDeviceToken");
}

unsigned long ZVSDK_delegate::supportedInterfaceOrientationsForWindow(long, long) { return 0; }

std::string ZVSDK_INST::call(NSDictionary* dict) {
    if (dict == nullptr || !dict->has("type")) return "params err";
    const std::string type = dict->stringForKey("type");
    state().journal.push_back(type);
    BridgeState& s = state();

    if (type == "init") {
        if (!dict->has("appkey")) return "missing appkey";
        const std::string game = ZVChannelConfig::read().stringForKey("game");
        const bool second = !s.roots.secondGame.empty() && game == s.roots.secondGame;
        userId_ = 0;
        serverId_ = 0;
        s.receivers.push_back(std::make_unique<LoginReceiver>());
        LoginReceiver* receiver = s.receivers.back().get();
        ZVServer::init(second ? s.roots.secondRoot : s.roots.defaultRoot, "ios", dict->stringForKey("appkey"));
        NSDictionary logo;
        logo.setBlock("callback", [receiver](const NSDictionary&) { ZVAppKit::getInst()->setDelegate(receiver); });
        showLogo(&logo);
        return "ok";
    }
    if (type == "onEnterGame") {
        for (const char* key : {"userId", "serverId", "lv"})
            if (!dict->has(key)) return std::string("missing ") + key;
        userId_ = dict->integerForKey("userId");
        serverId_ = static_cast<int>(dict->integerForKey("serverId"));
        const int lv = static_cast<int>(dict->integerForKey("lv"));
        const std::string extra = dict->stringForKey("extraInfo");
        ZVServer::sendEnter(userId_, serverId_, lv, dict->has("extraInfo") ? &extra : nullptr, nullptr);
        return "ok";
    }
    if (type == "login") {
        NSDictionary::Block done = dict->blockForKey("callback");
        if (!done) return "missing callback";
        s.callLogin = std::move(done);
        ZVAppKit::getInst()->showLoginView();
        return "ok";
    }
    if (type == "logout") {
        if (s.callLogout) s.callLogout(NSDictionary());
        return "ok";
    }
    if (type == "platformName") return "tovra";
    if (type == "setLogoutCallback") {
        s.callLogout = dict->blockForKey("callback");
        return "ok";
    }
    return ZVSDK_delegate::call(dict);
}
