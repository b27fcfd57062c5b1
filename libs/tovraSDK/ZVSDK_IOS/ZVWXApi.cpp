/*
 * Turns JSON commands into WeChat share requests and passes on what WeChat sends back. Each send
 * method parses its command, fills a request and returns the library's answer at once; the outcome
 * of the share arrives later through onResp. Settings have to be in place before the first
 * sharedManager call, because registration reads them there and only once. The delegate is a plain
 * pointer, so whoever sets it must reset it before the object dies.
 */
#include "ZVWXApi.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "ZVJson.h"
#include "ZVServer.h"
#include "comm/GameDebugger.h"
#include "shell/UIAlertView.h"

namespace {

// Bounds how long sendLink can hold up its caller over the thumbnail: 15000 ms are 15 seconds.
constexpr long kThumbTimeoutMs = 15000;

// A local static exists from its first use, so settings can be stored even while other globals are
// still being built.
ZVWXApi::Settings& settings() {
    static ZVWXApi::Settings s;
    return s;
}

// Null is read as empty text. A failed parse is only logged and the dictionary is returned all the
// same, so the callers go on to build their request from it.
NSDictionary command(const char* json, const char* what) {
    NSDictionary d;
    if (!ZVJson::readObject(json != nullptr ? json : "", d))
        GameDebugger::sendLog("ZVSDK", 0, "ZVWXApi %s: the command is no JSON object", what);
    return d;
}

// Returns empty data both for a file that cannot be opened and for one without content; callers
// cannot tell the two apart.
std::vector<unsigned char> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void ZVWXApi::setSettings(const Settings& s) { settings() = s; }

ZVWXApi* ZVWXApi::sharedManager() {
    // The language runs this initializer once and makes other threads wait for it, so no caller
    // gets the manager before the application is registered. The manager is never deleted.
    static ZVWXApi* manager = [] {
        WXApi::registerApp(settings().appId, settings().displayTitle);
        return new ZVWXApi();
    }();
    return manager;
}

bool ZVWXApi::sendMsg(const char* json) {
    GameDebugger::sendLog("ZVSDK", 0, "come into ZVWXApi  sendMsg!!!");
    const NSDictionary d = command(json, "sendMsg");
    GameDebugger::sendLog("ZVSDK", 0, "come into ZVWXApi  msg   !!!");
    SendMessageToWXReq req;
    req.bText = true;
    // The command's "type" goes unchanged into the request's scene, here and in the other two send
    // methods.
    req.scene = static_cast<int>(d.integerForKey("type"));
    req.text = d.stringForKey("msg");
    return WXApi::sendReq(req);
}

bool ZVWXApi::sendImg(const char* json) {
    GameDebugger::sendLog("ZVSDK", 0, "come into ZVWXApi  sendImg begin  ! !!");
    const NSDictionary d = command(json, "sendImg");
    const std::string path = d.stringForKey("filePath");
    GameDebugger::sendLog("ZVSDK", 0, "filePath filePath filePath filePath filePath  = %s", path.c_str());
    SendMessageToWXReq req;
    req.hasMessage = true;
    WXMediaMessage& m = req.message;
    m.object = WXMediaMessage::Object::Image;
    // The whole file is held in memory for the request.
    m.imageData = readWhole(path);
    m.title = d.stringForKey("title");
    m.description = d.stringForKey("description");
    // The key is spelled "thumFilePath", and commands have to use that spelling.
    m.thumbData = readWhole(d.stringForKey("thumFilePath"));
    m.mediaTagName = "mediaTagName";
    m.messageExt = "messageExt";
    m.messageAction = "messageAction";
    GameDebugger::sendLog("ZVSDK", 0, "#######   message    =   %s", m.title.c_str());
    req.bText = false;
    req.scene = static_cast<int>(d.integerForKey("type"));
    GameDebugger::sendLog("ZVSDK", 0, "#######   req    =   scene %d", req.scene);
    const bool sent = WXApi::sendReq(req);
    GameDebugger::sendLog("ZVSDK", 0, "come into ZVWXApi  sendImg  end  !!!");
    return sent;
}

bool ZVWXApi::sendLink(const char* json) {
    GameDebugger::sendLog("ZVSDK", 0, "come into ZVWXApi  sendLink begin  ! !!");
    const NSDictionary d = command(json, "sendLink");
    SendMessageToWXReq req;
    req.hasMessage = true;
    WXMediaMessage& m = req.message;
    m.object = WXMediaMessage::Object::Webpage;
    m.webpageUrl = d.stringForKey("webpageUrl");
    m.title = d.stringForKey("title");
    m.description = d.stringForKey("description");
    const std::string thumb = d.stringForKey("fileURL");
    // The thumbnail is optional: with no address nothing is downloaded, and after a failed
    // download the link is still sent, without a picture.
    if (!thumb.empty()) {
        if (std::optional<std::string> body = ZVServer::download(thumb, kThumbTimeoutMs))
            m.thumbImage.assign(body->begin(), body->end());
    }
    req.bText = false;
    req.scene = static_cast<int>(d.integerForKey("type"));
    return WXApi::sendReq(req);
}

// The result of a share is shown to the user here and does not reach the delegate. Authorization
// and card responses go to the delegate alone and are only logged when none is set.
void ZVWXApi::onResp(const BaseResp& resp) {
    GameDebugger::sendLog("ZVSDK", 0, "come into ZVWXApi  onResp  01!!!");
    switch (resp.kind) {
    case BaseResp::Kind::SendMessage:
        GameDebugger::sendLog("ZVSDK", 0, "ZVWXApi response: send message");
        // Only code 0 counts as success; any other value gives the failure text.
        UIAlertView{"发送媒体消息结果", resp.errCode == 0 ? "成功" : "失败", {"OK"}, nullptr}.show();
        break;
    case BaseResp::Kind::Auth:
        GameDebugger::sendLog("ZVSDK", 0, "ZVWXApi response: authorization");
        if (delegate_ != nullptr) delegate_->managerDidRecvAuthResponse(resp);
        break;
    case BaseResp::Kind::AddCard:
        GameDebugger::sendLog("ZVSDK", 0, "ZVWXApi response: add card");
        if (delegate_ != nullptr) delegate_->managerDidRecvAddCardResponse(resp);
        break;
    case BaseResp::Kind::Other:
        GameDebugger::sendLog("ZVSDK", 0, "ZVWXApi response: other, ignored");
        break;
    }
}

// Without a delegate a request is logged and dropped.
void ZVWXApi::onReq(const BaseReq& req) {
    GameDebugger::sendLog("ZVSDK", 0, "come into ZVWXApi  onReq!!!");
    if (delegate_ == nullptr) return;
    switch (req.kind) {
    case BaseReq::Kind::GetMessage: delegate_->managerDidRecvGetMessageReq(req); break;
    case BaseReq::Kind::ShowMessage: delegate_->managerDidRecvShowMessageReq(req); break;
    case BaseReq::Kind::LaunchFromWX: delegate_->managerDidRecvLaunchFromWXReq(req); break;
    case BaseReq::Kind::Other: break;
    }
}
