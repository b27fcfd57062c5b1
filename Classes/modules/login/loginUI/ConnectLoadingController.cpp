#include "modules/login/loginUI/ConnectLoadingController.h"

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "game/AutoLoginManager.h"
#include "game/ServerTool.h"
#include "game/TimeTickManager.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
}

ConnectLoadingController::ConnectLoadingController()
    : m_showHandle(this, &ConnectLoadingController::onShow),
      m_connectedHandle(this, &ConnectLoadingController::onConnected),
      m_backHandle(this, &ConnectLoadingController::onBackToTown),
      m_linkHandle(this, &ConnectLoadingController::onLinkResult) {
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kMsgConnectRequest, m_showHandle);
    bus->listenMsg(Network::NET_CONNECTED, m_connectedHandle);
    bus->listenMsg(kMsgReentered, m_backHandle);
    bus->listenMsg(kMsgLinkResult, m_linkHandle);
    m_enterFrame = EnterFrameManager::createCall();
    m_enterFrame->callBack = [this](float dt) { playAnimation(dt); };
}

ConnectLoadingController::~ConnectLoadingController() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kMsgConnectRequest, m_showHandle);
    bus->removeMsg(Network::NET_CONNECTED, m_connectedHandle);
    bus->removeMsg(kMsgReentered, m_backHandle);
    bus->removeMsg(kMsgLinkResult, m_linkHandle);
    TimeTickManager::getInstance()->clearTimeOut(m_promptTimeOut);
    EnterFrameManager::releaseCall(m_enterFrame);
}

// 906 is both the scenes' prompt (value 1: the link is lost, or a connect failed) and the
// connecting screen's close (any value).
void ConnectLoadingController::onLinkResult(TEvent* event) {
    if (m_closing) return;
    const int* value = static_cast<const int*>(event->data);
    if (m_showing) close();
    if (value != nullptr && *value == 1) confirmPromptLater();
}

// Where the scenes ask the player first, the running client confirms a second later.
void ConnectLoadingController::confirmPromptLater() {
    if (m_promptTimeOut != -1) return;
    m_promptTimeOut = TimeTickManager::getInstance()->setTimeOut(kPromptConfirmMs, [this] {
        m_promptTimeOut = -1;
        AutoLoginManager::getInstance()->setRestoreRaidId(0);
        TMessage::getInstance()->sendMsg(kMsgConnectRequest);
    });
}

void ConnectLoadingController::onShow(TEvent*) {
    m_showing = true;
    m_enterFrame->start();
    connectServer();
}

void ConnectLoadingController::connectServer() {
    m_result = 1;
    ServerTool::getInstance()->connectServer(0);
}

void ConnectLoadingController::playAnimation(float) {
    if (m_showing && ServerTool::getInstance()->m_connectFailed.load()) close();
}

void ConnectLoadingController::onConnected(TEvent*) {
    if (!m_showing) return;
    m_result = 0;
    if (GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_LOGIN) {
        close();
        return;
    }
    GameDebugger::sendLog(kLogTag, 0, "=========== %s", "onConnected");
    AutoLoginManager::getInstance()->initMsgHandle();
}

void ConnectLoadingController::onBackToTown(TEvent*) {
    if (m_showing) close();
}

void ConnectLoadingController::close() {
    m_enterFrame->pause();
    m_showing = false;
    // Its own 906 must not come back to it.
    m_closing = true;
    int result = m_result;
    TMessage::getInstance()->sendMsg(kMsgLinkResult, &result);
    m_closing = false;
    if (result == 1) confirmPromptLater();
}

}  // namespace fightNS
