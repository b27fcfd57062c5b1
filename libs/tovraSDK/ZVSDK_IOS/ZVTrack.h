#pragma once
#include <string>

// The tracking wrapper: each call goes to the tracking client as it is.
class ZVTrack {
public:
    static void initWithAppKey(const std::string& appKey, const std::string& channelId);
    static void setRegisterWithAccountID(const std::string& accountId);
    static void setLoginWithAccountID(const std::string& accountId);
    static void setEvent(const std::string& name);
};
