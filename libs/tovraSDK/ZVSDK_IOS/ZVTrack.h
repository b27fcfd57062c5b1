#pragma once
#include <string>

// The tracking wrapper behind the account service. Stand-in: it records what it was told,
// never the key's value.
class ZVTrack {
public:
    static void initWithAppKey(const std::string& appKey, const std::string& channelId);
    static void setRegisterWithAccountID(const std::string& accountId);
    static void setLoginWithAccountID(const std::string& accountId);

    static const std::string& channelId();
    static int registrations();
    static int logins();
    static void reset();
};
