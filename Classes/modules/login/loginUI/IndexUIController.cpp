/*
 * Drives the start screen from choosing a server to logging in. A tap on the server area opens the
 * server list, and the chosen server's address goes into ServerTool, whose server the login button
 * checks before it asks for a connection. The result message then either logs in or opens a retry
 * dialog whose confirm repeats the login click. Update messages swap the login controls for a
 * progress display and back. Bus handles registered in inited are removed in the destructor.
 */
#include "modules/login/loginUI/IndexUIController.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/LoginData.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/common/Utf8Text.h"
#include "modules/login/DataMonitor.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/LoginTexts.h"
#include "modules/login/ReconnectDialog.h"
#include "modules/login/ServerManager.h"
#include "modules/login/loginUI/IndexUIMediator.h"
#include "modules/login/loginUI/IndexUIModle.h"
#include "modules/login/loginUI/VersionLabels.h"
#include "modules/upgrade/UpdateHelper.h"

namespace fightNS {
namespace {

// Looked up afresh for each use, because the screen can be released between a request and its
// callback; callers must allow for null.
IndexUIMediator* startScreen() {
    return static_cast<IndexUIMediator*>(LoginMediatorManager::getInstance()->getMediator(1, false));
}

}  // namespace

IndexUIController::~IndexUIController() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kMsgServerChosen, m_chosenHandle);
    bus->removeMsg(kMsgUpdateProgress, m_progressHandle);
    bus->removeMsg(kMsgUpdateDone, m_doneHandle);
    bus->removeMsg(kMsgConnectResult, m_resultHandle);
}

void IndexUIController::initModle() { m_modle = new IndexUIModle(); }

void IndexUIController::inited() {
    if (GUILayer* view = static_cast<IndexUIMediator*>(m_mediator)->getView()) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
        view->getDispatcher()->addEventListener("onLoginClick", m_loginHandle);
        view->getDispatcher()->addEventListener(kGUITouchBegan, m_downHandle);
        view->getDispatcher()->addEventListener(kGUITouchEnded, m_upHandle);
    }
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kMsgServerChosen, m_chosenHandle);
    bus->listenMsg(kMsgUpdateProgress, m_progressHandle);
    bus->listenMsg(kMsgUpdateDone, m_doneHandle);
    bus->listenMsg(kMsgConnectResult, m_resultHandle);
    // Only the recharge channel is wanted of it.
    ServerManager::getInstance()->parser("gameConfig.json");
    m_lastServerId = 0;
}

void IndexUIController::onLoginBtnClick(TEvent*) {
    VAzoChannel::instance()->addTag("LOGIN", "START");
    auto* mediator = static_cast<IndexUIMediator*>(m_mediator);
    ServerTool* tool = ServerTool::getInstance();
    auto* name = dynamic_cast<cocos2d::Label*>(mediator->getNode("area_name"));
    // A missing label counts as an empty name, so the check below stops the login with the
    // no-server notice.
    tool->m_serverName = name != nullptr ? name->getString() : "";
    if (getNameLength(tool->m_serverName.c_str()) == 0) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNoServerText);
        return;
    }
    if (!checkServerStatus(tool->m_serverId)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kServerClosedText);
        return;
    }
    LoginMediatorManager* screens = LoginMediatorManager::getInstance();
    if (!screens->isMediatorShow(kConnectingScreen)) {
        // The connecting screen must exist and have its node before kMsgConnect goes out; one
        // already shown is kept.
        if (CMediator* connecting = screens->getMediator(kConnectingScreen, true))
            connecting->registerTarget(mediator->getNode("loading_node"));
    }
    TMessage::getInstance()->sendMsg(kMsgConnect);
}

bool IndexUIController::checkServerStatus(int id) {
    // atoi turns an empty or non-numeric status into 0, so such a server counts as closed, like
    // one with "0"; "1" is open, and an id not in the list is closed.
    for (const ServerData& entry : ServerManager::getInstance()->getServerList())
        if (static_cast<int>(entry.id) == id) return std::atoi(entry.status.c_str()) != 0;
    return false;
}

bool IndexUIController::inServerArea(cocos2d::Touch* touch) {
    cocos2d::Node* area = static_cast<IndexUIMediator*>(m_mediator)->getNode("switchPic");
    if (touch == nullptr || area == nullptr || area->getParent() == nullptr) return false;
    // Touch locations are in world coordinates, so the area's centre has to be too. Both limits
    // are inclusive: a touch exactly kAreaHalfWidth to the side still counts.
    const cocos2d::Vec2 centre = worldPositionOf(area);
    const cocos2d::Vec2 at = touch->getLocation();
    return std::abs(at.x - centre.x) <= kAreaHalfWidth && std::abs(at.y - centre.y) <= kAreaHalfHeight;
}

bool IndexUIController::checkTouchDown(cocos2d::Touch* touch) { return inServerArea(touch); }

bool IndexUIController::checkTouchUp(cocos2d::Touch* touch) { return inServerArea(touch); }

void IndexUIController::onTouchDown(TEvent* event) {
    m_touchInside = checkTouchDown(touchOfEvent(event));
}

void IndexUIController::onTouchEnd(TEvent* event) {
    // A tap counts when it both starts and ends in the area; dragging in or out does nothing. The
    // flag is cleared before acting so that the next touch starts afresh.
    const bool inside = m_touchInside && checkTouchUp(touchOfEvent(event));
    m_touchInside = false;
    if (inside) switchServer();
}

void IndexUIController::switchServer() {
    if (CMediator* list = LoginMediatorManager::getInstance()->getMediator(kServerListScreen, true))
        list->registerTarget(getTarget());
    TMessage::getInstance()->sendMsg(kMsgShowServerList);
}

void IndexUIController::selectServer(TEvent*) {
    ServerTool* tool = ServerTool::getInstance();
    m_lastServerId = tool->m_serverId;
    DataMonitor::getInstance()->selectServer(std::atoi(tool->m_rawOpenId.c_str()), tool->m_serverId);
    // Id 100000 ends here after being reported, so host, port and the saved id keep their earlier
    // values, as they do for an id missing from the list.
    if (m_lastServerId == 100000) return;
    for (const ServerData& entry : ServerManager::getInstance()->getServerList()) {
        if (static_cast<int>(entry.id) != m_lastServerId) continue;
        tool->m_host = entry.serverIp;
        tool->m_port = std::atoi(entry.port1.c_str());
        LoginData::getInstance()->setServerId(m_lastServerId);
        LoginData::getInstance()->save();
        // Comes last, so that the screen refreshes with address and saved id already changed.
        static_cast<IndexUIMediator*>(m_mediator)->initServer();
        return;
    }
}

void IndexUIController::showLoginGroup(bool shown) {
    auto* mediator = static_cast<IndexUIMediator*>(m_mediator);
    // Touches go off with the login controls, so no login can be started from this view while
    // progress is shown.
    if (GUILayer* view = mediator->getView()) view->setTouchEnabled(shown);
    for (const char* name : {"login_node", "left"})
        if (cocos2d::Node* node = mediator->getNode(name)) node->setVisible(shown);
    if (cocos2d::Node* loading = mediator->getNode("loading_node")) loading->setVisible(!shown);
}

void IndexUIController::updateVersion(TEvent* event) {
    const int* percent = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    UpdateHelper* helper = static_cast<IndexUIModle*>(m_modle)->getUpdateHelper();
    // An update smaller than kUpdateSizeFloor runs without the progress display, leaving the login
    // controls as they are.
    if (percent == nullptr || helper == nullptr || helper->getUpdateFileSize() < kUpdateSizeFloor) return;
    showLoginGroup(false);
    auto* mediator = static_cast<IndexUIMediator*>(m_mediator);
    if (auto* label = dynamic_cast<cocos2d::Label*>(mediator->getNode("percentage"))) {
        // Sixteen bytes hold any int: the longest, -2147483648, takes 11 characters, and the
        // percent sign and the end mark make 13.
        char text[16];
        std::snprintf(text, sizeof(text), "%d%%", *percent);
        label->setString(text);
    }
    mediator->setProgress(*percent);
}

void IndexUIController::updateVersionComplete(TEvent*) {
    showLoginGroup(true);
    updateVersionShow();
}

void IndexUIController::updateVersionShow() {
    IndexUIMediator* screen = startScreen();
    if (screen == nullptr) return;
    fillVersionLabels(screen->getView());
    // The screen shows its server once the list is in; it may be gone by then.
    ServerManager::getInstance()->connect(GameConfigData::getInstance()->m_GameConfigJson.getPlatformName(), [] {
        if (IndexUIMediator* shown = startScreen()) shown->initServer();
    });
}

void IndexUIController::onLoginServer(TEvent* event) {
    const int* result = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    // A message without data is treated as a failed connection, the same as a non-zero result.
    if (result != nullptr && *result == 0) {
        IndexUIModle::login();
        return;
    }
    showWarningDialog(kConnectFailedText);
    VAzoChannel::instance()->addTag("DISCONNECT", "LOGIN");
}

void IndexUIController::showWarningDialog(int textId) {
    // Other text ids open nothing. The dialog gets pointers to this controller's own handles, so
    // they have to stay alive while it can call them.
    if (textId == kConnectFailedText) showReconnectDialog(getTarget(), &m_cancelHandle, &m_certainHandle);
}

void IndexUIController::onCancelClick(TEvent*) { LoginMediatorManager::getInstance()->releaseMediator(kWarningScreen); }

void IndexUIController::onCertainClick(TEvent*) {
    LoginMediatorManager::getInstance()->releaseMediator(kWarningScreen);
    // Repeats the whole click, checks included, since the server may have closed meanwhile.
    onLoginBtnClick(nullptr);
}

}  // namespace fightNS
