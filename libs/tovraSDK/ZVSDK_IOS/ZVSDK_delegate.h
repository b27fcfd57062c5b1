#pragma once
#include <string>
#include <vector>

#include "shell/NSDictionary.h"

// The one door between the app shell and the account SDK: a singleton with a fixed table of
// virtual operations (the shell calls by slot, so every subclass keeps this order) answering
// short status strings. Start-up runs through it: the shell deposits the start callback, then
// "init" configures the service client and plays the splash, whose end starts the game.
// Main thread only.
class ZVSDK_delegate {
public:
    // The two account API roots (each ".../api") and the game code that alone selects the
    // second one; deployment settings, never logged.
    struct Roots {
        std::string defaultRoot;
        std::string secondRoot;
        std::string secondGame;
    };
    static void setRoots(const Roots& roots);

    // The singleton, a ZVSDK_INST made on the first call and never destroyed.
    static ZVSDK_delegate* getInst();

    virtual std::string call(NSDictionary* dict);
    virtual std::string dataEye(const char* json);
    virtual std::string callCocos2D(NSDictionary* dict);
    virtual std::string getPlatform();
    virtual std::string getAdChannel();
    virtual std::string integrate(NSDictionary* dict);
    virtual std::string showLogo(NSDictionary* dict);
    virtual bool openURL(const char* sourceApplication, const char* url);
    virtual bool ShareSDKOpenURL(const char* url, const char* sourceApplication, const char* annotation);
    virtual bool handleOpenURL(const char* url);
    virtual bool handShareSDKOpenURL(const char* url);
    virtual bool applicationWillEnterForeground();
    virtual bool applicationWillBackground();
    virtual bool applicationDidBecomeActive();
    virtual void didReceiveRemoteNotification(const NSDictionary& payload);
    virtual void didRegisterForRemoteNotificationsWithDeviceToken(const std::vector<unsigned char>& token);
    virtual unsigned long supportedInterfaceOrientationsForWindow(long application, long window);
    virtual ~ZVSDK_delegate() = default;

    // What reached the bridge, in order: command types and operation names (tests).
    static const std::vector<std::string>& journal();
    static const std::vector<std::string>& dataEyeCalls();
    // Forgets the stored callbacks, the account-screen receiver and the records (tests).
    static void reset();

protected:
    ZVSDK_delegate() = default;
};

// The bridge the shell talks to: the base's slots, with the commands answered here.
class ZVSDK_INST : public ZVSDK_delegate {
public:
    std::string call(NSDictionary* dict) override;

    long long enteredUserId() const { return userId_; }
    int enteredServerId() const { return serverId_; }

private:
    friend class ZVSDK_delegate;
    ZVSDK_INST() = default;

    long long userId_ = 0;
    int serverId_ = 0;
};
