#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Types.h"

class UIView;

// The social sharing client with its WeChat target. Stand-in: it records the registration, the
// target's connection, the popover anchor and each share; of the keys and secrets only whether
// they were given. A test answers the last share with finish().
class ShareClient {
public:
    enum MediaType { Image = 1, Link = 2, Video = 4 };
    enum State { Success = 1, Fail = 2, Cancel = 3 };
    struct Content {
        std::string content;
        std::string defaultContent;
        std::string imagePath;  // a local file
        std::string imageUrl;   // fetched by the client
        std::string title;
        std::string url;
        std::string description;
        int mediaType = 0;
    };
    using Result = std::function<void(int state, const std::string& error)>;
    struct Share {
        int shareType = 0;
        Content content;
        bool statusBarTips = false;
        cocos2d::Rect anchorFrame;  // in the anchor's superview; empty without an anchor
        int arrowDirections = 0;
    };

    static void registerApp(const std::string& appKey);
    // `library` names the client library the target goes through.
    static void connectWeChat(const std::string& appId, const std::string& appSecret, const std::string& library);
    static void setPopoverAnchor(UIView* anchor, int arrowDirections);
    static void share(int shareType, const Content& content, bool statusBarTips, Result done);

    static bool registered();
    static bool hadAppKey();
    static bool weChatConnected();
    static bool weChatHadCredentials();
    static const std::string& weChatLibrary();
    static const std::vector<Share>& shares();
    // Answers the last share; false when none waits.
    static bool finish(int state, const std::string& error = "");
    static void reset();
};
