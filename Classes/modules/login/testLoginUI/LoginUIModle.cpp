/*
 * Runs the login in two steps: a check first, then the game login request built from the check's
 * reply. login starts the check, its callback hands the reply to parseReply, and the server's
 * answer arrives in onLoginBack through the listener that inited registers. A successful answer
 * replaces the login screen with the role list, which destroys this model on the way.
 */
#include "modules/login/testLoginUI/LoginUIModle.h"

#include <cstdlib>
#include <string>

#include <rapidjson/document.h>

#include "LoginAnswer.pb.h"
#include "LoginRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "inc/CMediator.h"
#include "game/ServerTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/login/DataMonitor.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/SideTransfers.h"
#include "modules/login/loginUI/SDKLoginModle.h"

namespace fightNS {

LoginUIModle::~LoginUIModle() {
    // The check's callback captures this, so a check still running must not come back after the
    // model is gone.
    SideTransfers::cancel(m_check);
    ServerTool::getInstance()->removeMsg(kLoginAnswer, m_answerHandle);
}

void LoginUIModle::inited() { ServerTool::getInstance()->listenMsg(kLoginAnswer, m_answerHandle); }

void LoginUIModle::login() {
    // A second call is ignored while m_busy is set; clearBusy is what resets it.
    if (m_busy) return;
    m_busy = true;
    m_check = startLoginCheck([this](bool answered) {
        m_check = 0;
        const int serverId = ServerTool::getInstance()->m_serverId;
        if (answered)
            parseReply(loginData);
        else
            CommonTipsManage::getInstance()->playAnimTipsText(kCheckFailedText);
        storeServerOpenTime(serverId);
    });
}

void LoginUIModle::parseReply(const char* reply) {
    rapidjson::Document doc;
    doc.Parse(reply != nullptr ? reply : "");
    // Each test guards the next one, so the value is read only from an object whose "code" is an
    // integer. Only code 0 goes on.
    const bool accepted = !doc.HasParseError() && doc.IsObject() && doc.HasMember("code") && doc["code"].IsInt() &&
                          doc["code"].GetInt() == 0;
    if (!accepted) {
        CommonTipsManage::getInstance()->playAnimTipsText(kCheckFailedText);
        return;
    }
    // A missing or non-string field becomes an empty string, and the request is still sent.
    const std::string openId = doc.HasMember("open_id") && doc["open_id"].IsString() ? doc["open_id"].GetString() : "";
    const std::string key = doc.HasMember("key") && doc["key"].IsString() ? doc["key"].GetString() : "";
    ServerTool* tool = ServerTool::getInstance();
    tool->m_loginKey = key;
    tool->m_loginType = std::to_string(kChannel);
    LoginRequest request;
    request.set_source("winTest");
    request.set_channel(kChannel);
    request.set_openid(openId);
    request.set_raw_openid(openId);
    request.set_key(key);
    request.set_raw_sid("");
    tool->send(ServerTool::kLoginRequestId, request);
}

void LoginUIModle::onLoginBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const LoginAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    CommonTipsManage* tips = CommonTipsManage::getInstance();
    // A known refusal shows its tip and any other non-zero result ends silently; both leave the
    // login screen open.
    switch (answer->result()) {
        case 0: break;
        case 38: tips->playAnimTipsText(469); return;
        case 39: tips->playAnimTipsText(38); return;
        case 43: tips->playAnimTipsText(505); return;
        default: return;
    }
    ServerTool* tool = ServerTool::getInstance();
    tool->m_accountIdText = std::to_string(answer->openid());
    tool->m_loginAnswerPwd = answer->pwd();
    // atoi reads leading digits only: "12ab" gives 12 and "abc" gives 0.
    DataMonitor::getInstance()->login(tool->m_serverId, std::atoi(tool->m_rawOpenId.c_str()));
    // The target is read now because releasing the login screen destroys this model; from there on
    // only locals and singletons are used.
    void* target = getMediator() != nullptr ? getMediator()->getTarget() : nullptr;
    LoginMediatorManager* screens = LoginMediatorManager::getInstance();
    screens->releaseMediator(kTestLoginScreen);  // this model goes with it
    screens->releaseMediator(kRoleListScreen);
    if (CMediator* roles = screens->getMediator(kRoleListScreen, true)) roles->registerTarget(target);
    TMessage::getInstance()->sendMsg(kMsgLoggedIn);
}

}  // namespace fightNS
