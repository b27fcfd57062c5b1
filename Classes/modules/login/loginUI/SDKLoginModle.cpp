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

bool runLoginCheck() {
    const std::string url = CGIUtils::getLoginCgiPath();  // carries the session: never logged
    ServerManager* servers = ServerManager::getInstance();
    CURL* handle = servers->getCurl();
    CURLcode code = CURLE_FAILED_INIT;
    loginPos = 0;
    if (handle != nullptr && !url.empty()) {
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);  // an error page is no answer
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, getLoginData);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, nullptr);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        servers->setTransferTimeout(SDKLoginModle::kCheckTimeoutSeconds);
        code = curl_easy_perform(handle);
    }
    if (code != CURLE_OK) {
        loginPos = 0;
        return false;
    }
    loginData[loginPos] = '\0';
    loginPos = 0;
    return true;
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
    const bool answered = runLoginCheck();
    // The reply handling may close this screen: nothing of it is used afterwards.
    const int serverId = tool->m_serverId;
    if (!answered) {
        GameDebugger::sendLog(kTag, 0, "curl login fail");
        CommonTipsManage::getInstance()->playAnimTipsText(kCheckFailedText);
    } else {
        GameDebugger::sendLog(kTag, 0, "curl login OK");
        parseJson(loginData);
    }
    storeServerOpenTime(serverId);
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
    CommonTipsManage::getInstance()->playAnimTipsText(kCheckFailedText);
}

}  // namespace fightNS
