#include "modules/login/loginUI/SDKLoginController.h"

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "core/SDKCaller.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "modules/login/loginUI/SDKLoginMediator.h"
#include "modules/login/loginUI/SDKLoginModle.h"

namespace fightNS {

SDKLoginController::~SDKLoginController() { TMessage::getInstance()->removeMsg(kMsgAccountLogin, m_backHandle); }

void SDKLoginController::initModle() { m_modle = new SDKLoginModle(); }

void SDKLoginController::inited() {
    if (GUILayer* view = static_cast<SDKLoginMediator*>(m_mediator)->getView()) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
        view->getDispatcher()->addEventListener("onLoginClick", m_clickHandle);
    }
    TMessage::getInstance()->listenMsg(kMsgAccountLogin, m_backHandle);
}

void SDKLoginController::onLoginBtnClick(TEvent*) { sdkLoginOpen(); }

void SDKLoginController::sdkLoginOpen() {
    ServerTool::getInstance()->m_loginCheckRunning = false;
    SDKCaller::login();
    VAzoChannel::instance()->addTag("LOGIN", "SDK_OPEN");
}

void SDKLoginController::onSDKLoginBack(TEvent* event) {
    const int* ok = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (ok == nullptr || *ok == 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "sdk login fail");
        return;
    }
    GameDebugger::sendLog("cocos2d-x debug info", 0, "=====SDK LOGIN==========");
    sdkLoginFinish();
}

void SDKLoginController::sdkLoginFinish() {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "sdk open id: %s", ServerTool::getInstance()->m_rawOpenId.c_str());
    static_cast<SDKLoginModle*>(m_modle)->cgiLogin();
}

}  // namespace fightNS
