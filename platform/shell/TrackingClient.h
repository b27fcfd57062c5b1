#pragma once
#include <string>
#include <vector>

// The install and login tracking client. Stand-in: it records each call in order with its
// account id, event name or channel; of the app key only whether one was given.
class TrackingClient {
public:
    struct Call {
        std::string operation;  // "start", "register", "login", "event"
        std::string value;      // the channel id, account id or event name
    };
    static void start(const std::string& appKey, const std::string& channelId);
    static void setRegister(const std::string& accountId);
    static void setLogin(const std::string& accountId);
    static void setEvent(const std::string& name);

    static const std::vector<Call>& calls();
    static bool hadKey();
    static void reset();
};
