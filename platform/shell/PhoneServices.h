#pragma once
#include <string>
#include <vector>

// Recording stand-ins of the phone services the shell starts: the crash reporter, the push
// client and reachability. They keep what they were asked, never the credentials' values
// (only whether one was given), so nothing secret can leak from a journal or a log.
class CrashReporter {
public:
    static void install(const std::string& appKey);
    static bool isInstalled();
    static bool hadKey();
    static void reset();
};

class PushClientDelegate {
public:
    virtual ~PushClientDelegate() = default;
    virtual void pushClientRegistered(const std::string& clientId) { (void)clientId; }
    virtual void pushClientError(const std::string& error) { (void)error; }
    virtual void pushPayloadReceived(const std::vector<unsigned char>& payload, const std::string& taskId,
                                     const std::string& messageId) {
        (void)payload; (void)taskId; (void)messageId;
    }
    virtual void pushMessageSent(const std::string& messageId, int result) { (void)messageId; (void)result; }
    virtual void pushClientStateChanged(int state) { (void)state; }
    virtual void pushModeSet(bool modeOff, const std::string& error) { (void)modeOff; (void)error; }
};

class PushClient {
public:
    struct Feedback {
        int action;
        std::string taskId;
        std::string messageId;
    };
    static void start(const std::string& appId, const std::string& appKey, const std::string& appSecret,
                      PushClientDelegate* delegate);
    static bool isStarted();
    static bool hadCredentials();
    static PushClientDelegate* delegate();
    static void registerDeviceToken(const std::string& token);
    static const std::string& deviceToken();
    static void resume();
    static int resumeCount();
    static void enterBackground();
    static int backgroundCount();
    // Runs on in the background; reports the location once the user agrees.
    static void setBackgroundRunning(bool on);
    static bool backgroundRunning();
    static void setLocationReporting(bool on, bool askUser);
    static bool locationReporting();
    static bool locationAsksUser();
    static void sendFeedback(int action, const std::string& taskId, const std::string& messageId);
    static const std::vector<Feedback>& feedback();
    static void reset();
};

// 0 not reachable, 1 over WiFi, 2 over the mobile network.
class Reachability {
public:
    enum Status { NotReachable = 0, ReachableViaWiFi = 1, ReachableViaWWAN = 2 };
    static Status internetConnectionStatus();
    static void setStatus(Status s);
};
