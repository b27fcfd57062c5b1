#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/NSDictionary.h"

// The account service's bridge object. This is the stand-in that serves until the account
// service's own client is built: it answers the shell's commands the way the service does,
// from the platform's main queue (its "own thread"): the start block once its start-up is
// done, "init", "login" with a result dictionary that tests and the run can set, and the
// log-out callback on request. Every command and hand-off is recorded by type.
class ZVSDK_delegate {
public:
    static ZVSDK_delegate* getInst();

    // Stores "callback" as the start block and invokes it when the start-up is done (at the
    // next turn of the main queue). "params err" without a block.
    const char* callCocos2D(NSDictionary* command);
    // "init" (needs "appkey"), "login" (needs "callback"), "setLogoutCallback" (needs
    // "callback"), "onEnterGame"; "ok", "params err", or "unknown type".
    const char* call(NSDictionary* command);
    // An analytics command as JSON text; recorded and forwarded to the analytics client.
    std::string dataEye(const char* json);

    void applicationDidBecomeActive();
    void applicationWillBackground();
    void applicationWillEnterForeground();
    void didRegisterForRemoteNotificationsWithDeviceToken(const std::vector<unsigned char>& token);
    void didReceiveRemoteNotification(const NSDictionary& notification);
    void handleOpenURL(const char* url);
    void openURL(const char* sourceApplication, const char* url);

    // The answer of the next logins: by default code "0" with an open id and session id
    // taken from GAME_ACCOUNT_OPEN_ID and GAME_ACCOUNT_SID (empty when unset).
    void setLoginResult(const NSDictionary& result) { loginResult_ = result; }
    // Calls the stored log-out callback, as the service does when the player logs out.
    bool logout();

    // What the bridge saw, in order: command types and hand-off names.
    const std::vector<std::string>& journal() const { return journal_; }
    const std::vector<std::string>& dataEyeCalls() const { return dataEye_; }
    const std::vector<unsigned char>& deviceToken() const { return token_; }
    bool initialised() const { return initialised_; }
    // Back to a fresh bridge (tests).
    void reset();

private:
    ZVSDK_delegate();

    NSDictionary loginResult_;
    NSDictionary::Block logout_;
    std::vector<std::string> journal_;
    std::vector<std::string> dataEye_;
    std::vector<unsigned char> token_;
    bool initialised_ = false;
};
