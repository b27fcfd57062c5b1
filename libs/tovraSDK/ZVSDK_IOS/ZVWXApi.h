#pragma once
#include <string>

#include "shell/WXApi.h"

// Receives what the WeChat manager hands on; each call has a default that ignores it.
class WXApiManagerDelegate {
public:
    virtual ~WXApiManagerDelegate() = default;
    virtual void managerDidRecvAuthResponse(const BaseResp&) {}
    virtual void managerDidRecvAddCardResponse(const BaseResp&) {}
    virtual void managerDidRecvGetMessageReq(const BaseReq&) {}
    virtual void managerDidRecvShowMessageReq(const BaseReq&) {}
    virtual void managerDidRecvLaunchFromWXReq(const BaseReq&) {}
};

// The one manager over the WeChat library: text, image and link shares from JSON commands,
// and WeChat's responses and requests. The first `sharedManager` registers the application
// under the settings' app id and title, once even when two threads ask at once.
class ZVWXApi {
public:
    struct Settings {
        std::string appId;  // "wx" and 16 hexadecimal digits; never logged
        std::string displayTitle;
    };
    // Before the first sharedManager.
    static void setSettings(const Settings& settings);
    static ZVWXApi* sharedManager();

    // Each takes a JSON object and answers whether the library accepted the request. A missing
    // key is an empty value, an unreadable file empty data.
    bool sendMsg(const char* json);
    bool sendImg(const char* json);
    // Downloads the thumbnail on the caller's thread first.
    bool sendLink(const char* json);

    void onResp(const BaseResp& resp);
    void onReq(const BaseReq& req);

    WXApiManagerDelegate* delegate() const { return delegate_; }
    void setDelegate(WXApiManagerDelegate* d) { delegate_ = d; }

private:
    ZVWXApi() = default;
    WXApiManagerDelegate* delegate_ = nullptr;
};
