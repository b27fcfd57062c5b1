/*
 * Translates between the game and the account service: commands go out as dictionaries, analytics
 * events as JSON text, and results come back through blocks. A successful login stores the open id
 * and session id here, then GameInterFaceHelper queues the work that reads them back through
 * openID() and skey(). Log-out takes the same route to the login scene and empties both values.
 * init has to run before login, because it supplies the service's settings, roots and init
 * command.
 */
#include "core/SDKCaller.h"

#include <mutex>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "ZVSDK_delegate.h"
#include "ZVServer.h"
#include "ZVTrack.h"
#include "core/BuildSettings.h"
#include "core/GameInterFaceHelper.h"
#include "engine/FileUtils.h"
#include "game/ServerTool.h"
#include "shell/NSDictionary.h"
#include "shell/UIAlertView.h"

namespace {

// Guards the two strings below, which are written by the login and log-out blocks and read from
// the engine thread.
std::mutex g_mutex;
std::string g_saveOpenID;
std::string g_skey;

using Fields = std::initializer_list<std::pair<const char*, std::string>>;

// Writes the fields as one flat JSON object in the order given, with every value as a string; the
// writer does the escaping. {"type", "init"} becomes {"type":"init"}.
std::string jsonOf(Fields fields) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    for (const auto& [key, value] : fields) {
        w.Key(key);
        w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    w.EndObject();
    return buffer.GetString();
}

}  // namespace

// Settings and roots are in place before the first command is sent, so the init command already
// runs with them.
void SDKCaller::init(std::function<void()> startBlock) {
    const BuildSettings& settings = BuildSettings::get();
    ZVSDK_delegate* sdk = ZVSDK_delegate::getInst();
    ZVServer::Settings service;
    service.signSecret = settings.accountSignSecret;
    service.registrationSecret = settings.accountRegSecret;
    // 0 means not configured, and the default in ZVServer::Settings is left alone.
    if (settings.accountGetTimeoutMs > 0) service.getTimeoutMs = settings.accountGetTimeoutMs;
    if (settings.accountPostTimeoutMs > 0) service.postTimeoutMs = settings.accountPostTimeoutMs;
    ZVServer::setSettings(service);
    ZVSDK_delegate::setRoots({settings.accountRoot, settings.accountSecondRoot, settings.accountSecondGame});

    NSDictionary start;
    // The block holds its own copy of startBlock, so it does not depend on init's argument still
    // existing. An empty function is skipped.
    start.setBlock("callback", [startBlock](const NSDictionary&) {
        if (startBlock) startBlock();
    });
    sdk->callCocos2D(&start);

    NSDictionary initCommand;
    initCommand.setString("type", "init").setString("appkey", settings.accountAppKey);
    for (const auto& [key, value] : settings.channelSettings) initCommand.setString(key, value);
    sdk->call(&initCommand);

    NSDictionary logout;
    logout.setString("type", "setLogoutCallback").setBlock("callback", [](const NSDictionary&) { onLogout(); });
    sdk->call(&logout);

    ZVTrack::initWithAppKey(settings.trackingKey, std::string() + "_" + std::string());
    std::string channel;
    // Without a channel in the ad file the event leaves out channelId altogether instead of
    // sending it empty.
    if (ServerTool::readAdChannelMember("channel", channel))
        sdk->dataEye(jsonOf({{"type", "init"}, {"channelId", channel}, {"appId", settings.analyticsAppId}}).c_str());
    else
        sdk->dataEye(jsonOf({{"type", "init"}, {"appId", settings.analyticsAppId}}).c_str());
}

void SDKCaller::login() {
    NSDictionary command;
    command.setString("type", "login").setBlock("callback", [](const NSDictionary& result) { onLoginResult(result); });
    ZVSDK_delegate::getInst()->call(&command);
    ZVTrack::setRegisterWithAccountID("hero");
    ZVTrack::setLoginWithAccountID("hero");
}

void SDKCaller::onLoginResult(const NSDictionary& result) {
    // A result without a code is not a success, whatever its other keys say.
    if (!result.has("code")) return;
    // Code 999 carries a message for the player, shown as an alert. Other nonzero codes end
    // quietly below, and 0 alone counts as a login.
    if (result.stringForKey("code") == "999") {
        UIAlertView alert{"温馨提示", result.stringForKey("reason"), {"确定"}, nullptr};
        alert.show();
        return;
    }
    if (result.integerForKey("code") != 0) return;
    {
        // The lock ends with this block, before the hand-over, because the queued work takes the
        // same mutex through the getters and std::mutex cannot be locked twice by one thread.
        std::lock_guard<std::mutex> lock(g_mutex);
        g_saveOpenID = result.stringForKey("open_id");
        g_skey = result.stringForKey("sid");
    }
    GameInterFaceHelper::onSDKLogin();
}

void SDKCaller::onLogout() {
    // Queues the return to login before taking the lock; the values are cleared whether or not
    // that work has run yet.
    gotoLogin(true);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_saveOpenID.clear();
    g_skey.clear();
}

void SDKCaller::gotoLogin(bool flag) { GameInterFaceHelper::gotoLogin(flag); }

// Reports the entered role twice: to analytics as JSON, where the numbers become strings, and to
// the account service as a command that keeps them as numbers. Gender and age go to analytics
// alone.
void SDKCaller::onEnterGame(long long userId, int serverId, int level, int gender, int age) {
    ZVSDK_delegate* sdk = ZVSDK_delegate::getInst();
    sdk->dataEye(jsonOf({{"type", "login"},
                         {"accountId", std::to_string(userId)},
                         {"gameServer", std::to_string(serverId)},
                         {"accountTypeInt", "1"},
                         {"accountGenderInt", std::to_string(gender)},
                         {"accountAge", std::to_string(age)},
                         {"accountLevel", std::to_string(level)}})
                     .c_str());
    NSDictionary command;
    command.setString("type", "onEnterGame").setNumber("userId", userId).setNumber("serverId", serverId).setNumber("lv", level);
    sdk->call(&command);
}

std::string SDKCaller::openID() {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The copy is made while the lock is held, so a later login or log-out cannot change the
    // string the caller received.
    return g_saveOpenID;
}

std::string SDKCaller::skey() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_skey;
}
