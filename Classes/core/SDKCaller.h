#pragma once
#include <functional>
#include <string>

// The game's bridge to the account service (ZVSDK_delegate), by command dictionaries. The
// service may call the login and log-out blocks on its own thread: they store the two values
// under a lock and hand the rest to the engine thread.
class SDKCaller {
public:
    // Gives the service the start block (run when its start-up is done), the init command
    // and the log-out block; then starts tracking and the analytics init.
    static void init(std::function<void()> startBlock);
    // Asks the service for a login; the result comes to the login block.
    static void login();
    static void gotoLogin(bool flag);
    static void onEnterGame(long long userId, int serverId, int level, int gender, int age);

    static std::string openID();
    static std::string skey();

    // The login block's handling of a result dictionary with "code", "open_id", "sid",
    // "reason" (also called by tests).
    static void onLoginResult(const class NSDictionary& result);
    static void onLogout();

    static constexpr const char* kAdChannelFile = "tovra/adChannel.png";
};
