#include "modules/login/loginUI/SDKLoginModle.h"

#include <cstring>
#include <string>

#include <curl/curl.h>
#include <rapidjson/document.h>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/HostNameCache.h"
#include "modules/login/HttpTransfer.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/ServerManager.h"
#include "modules/login/SideTransfers.h"
#include "modules/login/loginUI/SDKLoginController.h"
#include "modules/login/loginUI/SDKLoginMediator.h"

namespace fightNS {

char loginData[kLoginDataSize];
int loginPos = 0;

namespace {
const char* kTag = "cocos2d-x debug info";
}

size_t getLoginData(void* data, size_t size, size_t count, void*) {
    const size_t bytes = size * count;
    // One byte stays free for the ending zero; a longer reply stops the transfer.
    if (bytes > kLoginDataSize - 1 - static_cast<size_t>(loginPos)) return 0;
    std::memcpy(loginData + loginPos, data, bytes);
    loginPos += static_cast<int>(bytes);
    return bytes;
}

SDKLoginModle::~SDKLoginModle() {
    SideTransfers::cancel(m_check);
    if (m_dnsCall != nullptr) EnterFrameManager::releaseCall(m_dnsCall);
}

void SDKLoginModle::inited() {
    m_waited = 0;
    ServerTool::getInstance()->m_loginCheckRunning = false;
    m_dnsCall = EnterFrameManager::createCall();
    m_dnsCall->callBack = [this](float dt) { checkServerDns(dt); };
    m_dnsCall->start();
}

void SDKLoginModle::checkServerDns(float dt) {
    m_waited += dt;
    const std::string& platform = GameConfigData::getInstance()->m_GameConfigJson.getPlatformName();
    const std::string suffix = platform.find("all") != std::string::npos ? "" : "?key=" + HttpTransfer::percentEncode(platform);
    const std::string address = HttpTransfer::fillSlots(CGIUtils::getServerListCgiPath(), {suffix});
    if (m_waited <= kHostWaitSeconds && !hostname_resolved(address.c_str())) return;
    m_dnsCall->pause();
    if (auto* screen = static_cast<SDKLoginMediator*>(getMediator())) screen->updateVestion();
}

unsigned startLoginCheck(std::function<void(bool)> done) {
    const std::string url = CGIUtils::getLoginCgiPath();  // carries the session: never logged
    ServerManager* servers = ServerManager::getInstance();
    servers->setTransferTimeout(SDKLoginModle::kCheckTimeoutSeconds);
    CURL* handle = nullptr;
    if (servers->getCurl() != nullptr && !url.empty()) {
        curl_easy_setopt(servers->getCurl(), CURLOPT_SSL_VERIFYPEER, 1L);
        handle = curl_easy_duphandle(servers->getCurl());
    }
    loginPos = 0;
    return SideTransfers::start(handle, url, kLoginDataSize - 1, "account check",
                                [done = std::move(done)](const SideTransfers::Result& r) {
                                    loginPos = 0;
                                    if (r.ok()) {
                                        std::memcpy(loginData, r.body.data(), r.body.size());
                                        loginData[r.body.size()] = '\0';
                                    }
                                    done(r.ok());
                                });
}

void storeServerOpenTime(int serverId) {
    for (const ServerData& entry : ServerManager::getInstance()->getServerList()) {
        if (static_cast<int>(entry.id) != serverId) continue;
        ServerTool::getInstance()->m_serverOpenTime = static_cast<int>(entry.opentime);
        return;
    }
}

void SDKLoginModle::cgiLogin() {
    ServerTool* tool = ServerTool::getInstance();
    if (tool->m_loginCheckRunning) return;
    tool->m_loginCheckRunning = true;
    m_check = startLoginCheck([this](bool answered) {
        m_check = 0;
        // The reply handling may close this screen: nothing of it is used afterwards.
        const int serverId = ServerTool::getInstance()->m_serverId;
        if (!answered) {
            CommonTipsManage::getInstance()->playAnimTipsText(kCheckFailedText);
        } else {
            GameDebugger::sendLog(kTag, 0, "curl login OK");
            parseJson(loginData);
        }
        storeServerOpenTime(serverId);
    });
}

void SDKLoginModle::parseJson(char* reply) {
    rapidjson::Document doc;
    doc.Parse(reply);
    const bool coded = !doc.HasParseError() && doc.IsObject() && doc.HasMember("code") && doc["code"].IsInt();
    const int code = coded ? doc["code"].GetInt() : -1;
    if (coded && code == 0) {
        ServerTool* tool = ServerTool::getInstance();
        tool->m_openId = doc.HasMember("open_id") && doc["open_id"].IsString() ? doc["open_id"].GetString() : "";
        tool->m_loginKey = doc.HasMember("key") && doc["key"].IsString() ? doc["key"].GetString() : "";
        tool->m_loginType = "1";
        ServerManager::getInstance()->getMyServerByCgi();
        void* target = getMediator() != nullptr ? getMediator()->getTarget() : nullptr;
        LoginMediatorManager* screens = LoginMediatorManager::getInstance();
        screens->releaseMediator(kAccountLoginScreen);  // this model goes with it
        if (!screens->isMediatorShow(kStartScreen)) {
            if (CMediator* start = screens->getMediator(kStartScreen, true)) start->registerTarget(target);
        }
        return;
    }
    if (coded && code == 36) {
        CommonTipsManage::getInstance()->playAnimTipsText(kSessionRefusedText);
        SDKLoginController::sdkLoginOpen();
        return;
    }
    GameDebugger::sendLog(kTag, 0, "account check: reply refused (%s)", coded ? "unknown code" : "no JSON object with an integer code");
    CommonTipsManage::getInstance()->playAnimTipsText(kCheckFailedText);
}

}  // namespace fightNS
