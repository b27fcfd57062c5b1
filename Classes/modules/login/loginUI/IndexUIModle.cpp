#include "modules/login/loginUI/IndexUIModle.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LoginAnswer.pb.h"
#include "LoginRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "core/GameInterFaceHelper.h"
#include "game/ServerTool.h"
#include "game/TimeTickManager.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/login/DataMonitor.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/LoginTexts.h"
#include "modules/login/loginUI/IndexUIController.h"
#include "modules/upgrade/UpdateHelper.h"

namespace fightNS {
namespace {

const char* kTag = "cocos2d-x debug info";

struct Refusal {
    unsigned result;
    const char* line;
    const char* tag;  // null: no tag
    int textId;       // 0: nothing shown
};

constexpr Refusal kRefusals[] = {
    {36, "login in fail", "LOGIN_SID_INVALID", 0},
    {38, "login in fail,ERRORCODE_SRV_PERSONNEL_FULL", "PERSONNEL_FULL", 469},
    {39, "login in fail,ERRORCODE_OPENID_PERSONNEL_FULL", "PERSONNEL_FULL", 38},
    {43, "login in fail,ERRORCODE_PLAYER_FENG_HAO", "ERRORCODE_PLAYER_FENG_HAO", 505},
};

// The text with its one floating-point conversion filled; a text holding any other conversion
// is shown as it is, since table texts can come with an update.
std::string withOneNumber(const std::string& format, double value) {
    int conversions = 0;
    bool safe = true;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < format.size() && (std::isdigit(static_cast<unsigned char>(format[j])) || format[j] == '.' || format[j] == '-' || format[j] == '+'))
            ++j;
        if (j >= format.size() || std::strchr("fFeEgG", format[j]) == nullptr) safe = false;
        ++conversions;
        i = j;
    }
    if (!safe || conversions != 1) return format;
    char text[512];
    std::snprintf(text, sizeof(text), format.c_str(), value);
    return text;
}

}  // namespace

IndexUIModle::~IndexUIModle() {
    ServerTool::getInstance()->removeMsg(kLoginAnswer, m_answerHandle);
    TimeTickManager::getInstance()->clearTimeOut(m_versionTimeOut);
}

void IndexUIModle::inited() {
    ServerTool::getInstance()->listenMsg(kLoginAnswer, m_answerHandle);
    IndexUIController::updateVersionShow();
    m_versionTimeOut = TimeTickManager::getInstance()->setTimeOut(kVersionDelayMs, [this] {
        m_versionTimeOut = -1;
        delayVersionUpdate();
    });
}

void IndexUIModle::login() {
    ServerTool* tool = ServerTool::getInstance();
    LoginRequest request;
    request.set_key(tool->m_loginKey);
    request.set_openid(tool->m_openId);
    request.set_raw_sid(tool->m_sessionId);
    request.set_raw_openid(tool->m_rawOpenId);
    request.set_channel(1);
    request.set_source(tool->getTovraAdChannelId());
    GameDebugger::sendLog(kTag, 0, "login: open id %s, account open id %s, channel %s, source %s", tool->m_openId.c_str(),
                          tool->m_rawOpenId.c_str(), tool->m_loginType.c_str(), request.source().c_str());
    tool->send(ServerTool::kLoginRequestId, request);
}

void IndexUIModle::onLoginBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const LoginAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        for (const Refusal& r : kRefusals) {
            if (r.result != answer->result()) continue;
            GameDebugger::sendLog(kTag, 0, "%s", r.line);
            VAzoChannel::instance()->addTag("LOGIN", r.tag);
            if (r.textId != 0) CommonTipsManage::getInstance()->playAnimTipsText(r.textId);
            return;
        }
        GameDebugger::sendLog(kTag, 0, "login in fail");
        return;
    }
    GameDebugger::sendLog(kTag, 0, "login in successful");
    m_update.reset();
    ServerTool* tool = ServerTool::getInstance();
    tool->m_accountIdText = std::to_string(answer->openid());
    tool->m_loginAnswerPwd = answer->pwd();
    VAzoChannel::instance()->addTag("LOGIN", "SUCCESS");
    VAzoChannel::instance()->login(tool->m_rawOpenId);
    VAzoChannel::instance()->upLoadDataImmediately();
    DataMonitor::getInstance()->login(tool->m_serverId, std::atoi(tool->m_rawOpenId.c_str()));
    void* target = getMediator() != nullptr ? getMediator()->getTarget() : nullptr;
    LoginMediatorManager* screens = LoginMediatorManager::getInstance();
    screens->releaseMediator(kStartScreen);  // this model goes with it
    screens->releaseMediator(kRoleListScreen);
    if (CMediator* roles = screens->getMediator(kRoleListScreen, true)) roles->registerTarget(target);
    TMessage::getInstance()->sendMsg(kMsgLoggedIn);
}

void IndexUIModle::delayVersionUpdate() {
    m_update = std::make_unique<UpdateHelper>();
    GameDebugger::report("VERSION_START_UPDATE");
    // The helper goes with this model, and its check with it.
    m_update->checkUpdate([this](int result) { versionChecked(result); });
}

void IndexUIModle::versionChecked(int result) {
    if (result == 1) {
        GameDebugger::report("do not need update");
    } else if (result <= 0) {
        GameDebugger::sendLog(kTag, 0, "version check failed: %d", result);
    } else {
        GameDebugger::report("VERSION_COM");
        auto* dialog = static_cast<CommonTipsWindowMediator*>(LoginMediatorManager::getInstance()->getMediator(kUpdateDialog, true));
        if (dialog != nullptr) {
            if (dialog->getTarget() == nullptr) dialog->registerTarget(getMediator()->getTarget());
            const std::string text = withOneNumber(loginText(__IsWifi() ? 282 : 283), m_update->getUpdateFileSize() / 1048576.0);
            dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", text.c_str(), nullptr, nullptr, "onCancelClick",
                             &m_cancelHandle, "onCertainClick", &m_certainHandle);
            dialog->changeBtnLabel("node", "sure");
        }
    }
    TMessage::getInstance()->sendMsg(IndexUIController::kMsgUpdateDone);
}

void IndexUIModle::onNewVersionCancelClick(TEvent*) {
    if (auto* dialog = static_cast<CommonTipsWindowMediator*>(LoginMediatorManager::getInstance()->getMediator(kUpdateDialog, false)))
        dialog->setVisible(false);
}

void IndexUIModle::onNewVersionCertainClick(TEvent*) {
    if (auto* dialog = static_cast<CommonTipsWindowMediator*>(LoginMediatorManager::getInstance()->getMediator(kUpdateDialog, false)))
        dialog->setVisible(false);
    if (m_update) m_update->StartUpdate();
}

}  // namespace fightNS
