/*
 * Runs one connection attempt and reports how it ended. onShow starts the attempt, after which bus
 * messages or the per-frame failure check lead to close, the one place here that posts 906 and
 * gives the screen up. m_result holds what close will report, and m_closed keeps a finished screen
 * from acting again. A refused re-login is also kept in file-level variables, since it must
 * outlast the controller while listeners handle 906.
 */
#include "modules/login/loginUI/ConnectLoadingController.h"

#include <memory>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "game/AutoLoginManager.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/loginUI/ConnectLoadingMediator.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

ConnectLoadingController::~ConnectLoadingController() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kMsgConnectRequest, m_showHandle);
    bus->removeMsg(Network::NET_CONNECTED, m_connectedHandle);
    bus->removeMsg(kMsgReentered, m_backHandle);
    bus->removeMsg(kMsgLinkResult, m_backHandle);
    bus->removeMsg(AutoLoginManager::kMsgReloginRefused, m_refusedHandle);
    // The callback holds this, so the frame call has to go before the object does.
    if (m_enterFrame != nullptr) EnterFrameManager::releaseCall(m_enterFrame);
}

void ConnectLoadingController::inited() {
    if (GUILayer* view = static_cast<ConnectLoadingMediator*>(m_mediator)->getView()) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
    }
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kMsgConnectRequest, m_showHandle);
    bus->listenMsg(Network::NET_CONNECTED, m_connectedHandle);
    bus->listenMsg(kMsgReentered, m_backHandle);
    bus->listenMsg(kMsgLinkResult, m_backHandle);
    bus->listenMsg(AutoLoginManager::kMsgReloginRefused, m_refusedHandle);
    m_enterFrame = EnterFrameManager::createCall();
    m_enterFrame->callBack = [this](float dt) { playAnimation(dt); };
}

void ConnectLoadingController::onShow(TEvent*) {
    if (m_closed) return;
    m_enterFrame->start();
    auto* mediator = static_cast<ConnectLoadingMediator*>(m_mediator);
    mediator->setVisible(true);
    if (GUILayer* view = mediator->getView()) view->playAnimation("loopAni");
    m_serverId = ServerTool::getInstance()->m_serverId;
    connectServer();
}

void ConnectLoadingController::connectServer() {
    // Counts as failed until NET_CONNECTED arrives, so a close before then reports 1.
    m_result = 1;
    ServerTool::getInstance()->connectServer(0);
}

void ConnectLoadingController::playAnimation(float) {
    // Failure comes as a flag, not a message, so it is polled on each frame while the call runs.
    if (ServerTool::getInstance()->m_connectFailed.load()) close();
}

void ConnectLoadingController::onConnected(TEvent*) {
    if (m_closed) return;
    m_result = 0;
    if (GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_LOGIN) {
        close();
        return;
    }
    GameDebugger::sendLog("cocos2d-x debug info", 0, "=========== %s", "onConnected");
    // Outside the login scene a connection alone is not the end: the screen stays up for the
    // re-login, and m_result is already 0 for when 308 closes it.
    AutoLoginManager::getInstance()->initMsgHandle();
}

void ConnectLoadingController::onBackToTown(TEvent*) { close(); }

namespace {
// The refusal the closing screen's 906 carries, until a scene takes it.
AutoLoginManager::Refusal g_closingRefusal{};
bool g_closingRefusalOpen = false;
}  // namespace

ConnectLoadingController::RefusalAdvice ConnectLoadingController::refusalAdvice(int answerId, int result) {
    struct Row {
        int answerId, result;
        RefusalAdvice advice;
    };
    static constexpr Row kRows[] = {{2, 38, {469, true}}, {2, 39, {38, false}}, {2, 43, {505, false}}};
    // The pair must match in full: 2 with 38 gives text 469 and a retry, while 2 with 40 matches
    // no row and gives kLoginAgainText without one.
    for (const Row& r : kRows)
        if (r.answerId == answerId && r.result == result) return r.advice;
    return {kLoginAgainText, false};
}

bool ConnectLoadingController::takeClosingRefusal(AutoLoginManager::Refusal& out) {
    if (!g_closingRefusalOpen) return false;
    g_closingRefusalOpen = false;
    out = g_closingRefusal;
    return true;
}

ConnectLoadingController::RefusalAdvice ConnectLoadingController::lostLinkAdvice(int lostLinkText) {
    AutoLoginManager::Refusal refusal{};
    if (!takeClosingRefusal(refusal)) return {lostLinkText, true};
    return refusalAdvice(refusal.answerId, refusal.result);
}

void ConnectLoadingController::onReloginRefused(TEvent* event) {
    const auto* refusal = event != nullptr ? static_cast<const AutoLoginManager::Refusal*>(event->data) : nullptr;
    if (m_closed || refusal == nullptr) return;
    // Copied to the stack because close may destroy this and the event's data is the sender's;
    // what follows close uses locals and file-level variables, no members.
    const AutoLoginManager::Refusal told = *refusal;
    g_closingRefusal = told;
    g_closingRefusalOpen = true;
    m_result = 1;
    close();  // `this` may be gone from here on
    // A cleared flag means a 906 listener took the refusal to show it, so the notice would repeat
    // it.
    if (!g_closingRefusalOpen) return;
    g_closingRefusalOpen = false;
    CommonTipsManage::getInstance()->playAnimTipsText(refusalAdvice(told.answerId, told.result).text);
}

void ConnectLoadingController::close() {
    if (m_closed) return;
    // Set before 906 goes out, so a listener that leads back here returns at once instead of
    // posting again.
    m_closed = true;
    m_enterFrame->pause();
    // Its own 906 must not come back to it.
    TMessage::getInstance()->removeMsg(kMsgLinkResult, m_backHandle);
    int result = m_result;
    CMediator* screen = m_mediator;
    // Taken while the screen still exists, since it could not safely be asked after the message.
    const std::weak_ptr<const void> alive = screen->lifetime();
    TMessage::getInstance()->sendMsg(kMsgLinkResult, &result);
    // A listener of 906 may have released the screen (the city's lost link answered "back"
    // leaves the town): `this` is gone then and nothing is left to release.
    if (alive.expired()) return;
    // The screen goes from the registry that holds it; `this` goes with it.
    struct Slot {
        MediatorManager* registry;
        unsigned id;
    };
    const Slot slots[] = {{TowerMediatorManager::getInstance(), kTownScreen},
                          {LoginMediatorManager::getInstance(), kLoginScreen},
                          {BattleMediatorManager::getInstance(), kBattleScreen}};
    for (const Slot& slot : slots) {
        // The number may be empty or hold a different screen, so the pointer decides, not the
        // number.
        if (slot.registry->getMediator(slot.id, false) != screen) continue;
        slot.registry->releaseMediator(slot.id);
        return;
    }
}

}  // namespace fightNS
