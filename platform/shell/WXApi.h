#pragma once
#include <string>
#include <vector>

// The WeChat client library. Stand-in: registration and every request sent are recorded (of
// the app id only whether it has the library's form); sendReq answers what a test sets.
struct WXMediaMessage {
    enum class Object { None, Image, Webpage };
    std::string title;
    std::string description;
    std::vector<unsigned char> thumbData;   // an image share's thumbnail file
    std::vector<unsigned char> thumbImage;  // a link share's fetched thumbnail
    std::string mediaTagName;
    std::string messageExt;
    std::string messageAction;
    Object object = Object::None;
    std::vector<unsigned char> imageData;  // Object::Image
    std::string webpageUrl;                // Object::Webpage
};

struct SendMessageToWXReq {
    bool bText = false;
    int scene = 0;
    std::string text;
    bool hasMessage = false;
    WXMediaMessage message;
};

// What WeChat hands back to the application.
struct BaseResp {
    enum class Kind { SendMessage, Auth, AddCard, Other };
    Kind kind = Kind::Other;
    int errCode = 0;
    std::string errStr;
};
struct BaseReq {
    enum class Kind { GetMessage, ShowMessage, LaunchFromWX, Other };
    Kind kind = Kind::Other;
};

class WXApi {
public:
    static bool registerApp(const std::string& appId, const std::string& displayTitle);
    static bool sendReq(const SendMessageToWXReq& req);

    static int registrations();
    // "wx" and 16 hexadecimal digits.
    static bool appIdWellFormed();
    static const std::string& displayTitle();
    static const std::vector<SendMessageToWXReq>& requests();
    static void setAccepts(bool accepts);
    static void reset();
};
