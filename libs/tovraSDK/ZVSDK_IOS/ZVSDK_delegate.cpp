#include "ZVSDK_delegate.h"

#include <cstdlib>

#include "ZVDataEye.h"
#include "shell/UIApplication.h"

namespace {

NSDictionary defaultLoginResult() {
    const char* openId = std::getenv("GAME_ACCOUNT_OPEN_ID");
    const char* sid = std::getenv("GAME_ACCOUNT_SID");
    NSDictionary result;
    result.setString("code", "0").setString("open_id", openId ? openId : "").setString("sid", sid ? sid : "");
    return result;
}

}  // namespace

ZVSDK_delegate* ZVSDK_delegate::getInst() {
    static ZVSDK_delegate* instance = new ZVSDK_delegate();
    return instance;
}

ZVSDK_delegate::ZVSDK_delegate() : loginResult_(defaultLoginResult()) {}

void ZVSDK_delegate::reset() {
    loginResult_ = defaultLoginResult();
    logout_ = nullptr;
    journal_.clear();
    dataEye_.clear();
    token_.clear();
    initialised_ = false;
}

const char* ZVSDK_delegate::callCocos2D(NSDictionary* command) {
    journal_.push_back("callCocos2D");
    NSDictionary::Block start = command != nullptr ? command->blockForKey("callback") : nullptr;
    if (!start) return "params err";
    UIApplication::sharedApplication()->dispatchMain([start] { start(NSDictionary()); });
    return "ok";
}

const char* ZVSDK_delegate::call(NSDictionary* command) {
    if (command == nullptr) return "params err";
    const std::string type = command->stringForKey("type");
    journal_.push_back(type);
    if (type == "init") {
        if (!command->has("appkey")) return "params err";
        initialised_ = true;
        return "ok";
    }
    if (type == "login") {
        NSDictionary::Block done = command->blockForKey("callback");
        if (!done) return "params err";
        const NSDictionary result = loginResult_;
        UIApplication::sharedApplication()->dispatchMain([done, result] { done(result); });
        return "ok";
    }
    if (type == "setLogoutCallback") {
        logout_ = command->blockForKey("callback");
        return logout_ ? "ok" : "params err";
    }
    if (type == "onEnterGame") return command->has("userId") ? "ok" : "params err";
    return "unknown type";
}

std::string ZVSDK_delegate::dataEye(const char* json) {
    dataEye_.push_back(json != nullptr ? json : "");
    return ZVDataEye::dataEye(json);
}

bool ZVSDK_delegate::logout() {
    if (!logout_) return false;
    logout_(NSDictionary());
    return true;
}

void ZVSDK_delegate::applicationDidBecomeActive() { journal_.push_back("applicationDidBecomeActive"); }
void ZVSDK_delegate::applicationWillBackground() { journal_.push_back("applicationWillBackground"); }
void ZVSDK_delegate::applicationWillEnterForeground() { journal_.push_back("applicationWillEnterForeground"); }

void ZVSDK_delegate::didRegisterForRemoteNotificationsWithDeviceToken(const std::vector<unsigned char>& token) {
    journal_.push_back("didRegisterForRemoteNotificationsWithDeviceToken");
    token_ = token;
}

void ZVSDK_delegate::didReceiveRemoteNotification(const NSDictionary&) { journal_.push_back("didReceiveRemoteNotification"); }
void ZVSDK_delegate::handleOpenURL(const char*) { journal_.push_back("handleOpenURL"); }
void ZVSDK_delegate::openURL(const char*, const char*) { journal_.push_back("openURL"); }
