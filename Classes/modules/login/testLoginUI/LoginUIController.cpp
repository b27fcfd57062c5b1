/*
 * Runs the login screen from the wait for the list's host to the login itself. Once the host
 * resolves or the wait runs out, the server list is fetched and useServer copies the matching
 * entry into ServerTool as the connection's target. A pick on the server list screen comes back as
 * message 6 and takes the same path. The login button posts 7, and the result, 906, leads either
 * to the model's login or to the reconnect dialog, whose confirm button repeats the login click.
 */
#include "modules/login/testLoginUI/LoginUIController.h"

#include <cstdio>
#include <cstdlib>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/EditBox.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "game/LoginData.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/Utf8Text.h"
#include "modules/login/CGIUtils.h"
#include "modules/login/DataMonitor.h"
#include "modules/login/HostNameCache.h"
#include "modules/login/HttpTransfer.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/ReconnectDialog.h"
#include "modules/login/ServerManager.h"
#include "modules/login/testLoginUI/LoginUIMediator.h"
#include "modules/login/testLoginUI/LoginUIModle.h"
#include "modules/upgrade/UpdateHelper.h"

namespace fightNS {
namespace {

// The mediator must be a LoginUIMediator, as the cast isn't checked. Null means the node is
// missing or isn't a Label, so callers test the result.
cocos2d::Label* labelOf(CMediator* mediator, const char* name) {
    return dynamic_cast<cocos2d::Label*>(static_cast<LoginUIMediator*>(mediator)->getNode(name));
}

// The bundle's build text (a text file despite its name).
std::string buildText() {
    return cocos2d::FileUtils::getInstance()->getStringFromFile("game_ver.png");
}

const std::string& platformName() { return GameConfigData::getInstance()->m_GameConfigJson.getPlatformName(); }

}  // namespace

// The wait call's callback holds a bare this, so it must be released here, or it could run on a
// destroyed controller. checkServerDns only pauses it.
LoginUIController::~LoginUIController() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kMsgServerChosen, m_chosenHandle);
    bus->removeMsg(kMsgConnectResult, m_resultHandle);
    bus->removeMsg(kMsgUpdateProgress, m_progressHandle);
    bus->removeMsg(kMsgUpdateDone, m_doneHandle);
    if (m_waitCall != nullptr) EnterFrameManager::releaseCall(m_waitCall);
    m_waitCall = nullptr;
}

void LoginUIController::initModle() { m_modle = new LoginUIModle(); }

void LoginUIController::inited() {
    m_serverId = ServerTool::getInstance()->m_serverId;
    if (GUILayer* view = static_cast<LoginUIMediator*>(m_mediator)->getView()) {
        view->getDispatcher()->addEventListener("onLoginClick", m_loginHandle);
        view->getDispatcher()->addEventListener("onSwitchServerClick", m_switchHandle);
    }
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kMsgServerChosen, m_chosenHandle);
    bus->listenMsg(kMsgConnectResult, m_resultHandle);
    bus->listenMsg(kMsgUpdateProgress, m_progressHandle);
    bus->listenMsg(kMsgUpdateDone, m_doneHandle);
    m_update = std::make_unique<UpdateHelper>();
    if (cocos2d::Label* build = labelOf(m_mediator, "ver_num1")) build->setString(buildText());
    if (cocos2d::Label* version = labelOf(m_mediator, "ver_num")) version->setString("wait updating");
    if (GameMusicTool::bgmOpen) GameMusicTool::loadLoginBGM();
    m_elapsed = 0;
    ServerManager::getInstance()->clearRequestGuard();
    m_waitCall = EnterFrameManager::createCall();
    m_waitCall->callBack = [this](float dt) { checkServerDns(dt); };
    m_waitCall->start();
    m_waitPaused = false;
}

// Runs each frame until the host resolves or more than 5 seconds have added up. After that the
// list is requested anyway, so a failed lookup can't hold the screen for good.
void LoginUIController::checkServerDns(float dt) {
    m_elapsed += dt;
    // A platform name containing "all" asks for the list without a key; other names are sent
    // percent-encoded.
    const std::string query = platformName().find("all") != std::string::npos ? "" : "?key=" + HttpTransfer::percentEncode(platformName());
    const std::string address = HttpTransfer::fillSlots(CGIUtils::getServerListCgiPath(), {query});
    if (m_elapsed <= kHostWaitSeconds && !hostname_resolved(address.c_str())) return;
    // Without the pause the next frame would request the list again.
    m_waitCall->pause();
    m_waitPaused = true;
    initServerData();
}

// With an unknown id nothing changes, neither the label nor the target. withName is false when the
// list has just loaded; then only the label gets the name, and onLoginClick copies it to
// ServerTool later.
void LoginUIController::useServer(int id, bool withName) {
    ServerTool* tool = ServerTool::getInstance();
    for (const ServerData& entry : ServerManager::getInstance()->getServerList()) {
        if (static_cast<int>(entry.id) != id) continue;
        if (cocos2d::Label* shown = labelOf(m_mediator, "userServer")) shown->setString(entry.serverName);
        if (withName) tool->m_serverName = entry.serverName;
        tool->m_host = entry.serverIp;
        tool->m_port = std::atoi(entry.port1.c_str());
        tool->m_serverFuncCode = entry.funcode;
        return;
    }
}

// The label is emptied until the list arrives, which makes onLoginClick refuse to connect in the
// meantime. The callback holds a weak pointer instead of this because the answer may come after
// the controller is gone.
void LoginUIController::initServerData() {
    if (cocos2d::Label* shown = labelOf(m_mediator, "userServer")) shown->setString("");
    std::weak_ptr<LoginUIController*> self = m_self;
    ServerManager::getInstance()->connect(platformName(), [self] {
        if (auto alive = self.lock()) (*alive)->useServer(ServerTool::getInstance()->m_serverId, false);
    });
}

// The order matters: the new list's controller starts listening for message 5 when it is set up,
// and its view stays hidden until that message comes.
void LoginUIController::onSwitchServerClick(TEvent*) {
    LoginMediatorManager* screens = LoginMediatorManager::getInstance();
    screens->releaseMediator(kServerListScreen);
    if (CMediator* list = screens->getMediator(kServerListScreen, true)) list->registerTarget(getTarget());
    TMessage::getInstance()->sendMsg(kMsgShowServerList);
}

void LoginUIController::onServerChosen(TEvent*) {
    ServerTool* tool = ServerTool::getInstance();
    DataMonitor::getInstance()->selectServer(std::atoi(tool->m_rawOpenId.c_str()), tool->m_serverId);
    m_serverId = tool->m_serverId;
    // 100000 stands for no server: the target and the saved data then stay as they were.
    if (m_serverId == kNoServer) return;
    useServer(m_serverId, true);
    saveServerInfo();
}

// The text in the name box is stored both as user name and as open id. Without a box the earlier
// values are kept and only the server id changes.
void LoginUIController::saveServerInfo() {
    LoginData* data = LoginData::getInstance();
    data->setServerId(m_serverId);
    if (cocos2d::ui::EditBox* name = static_cast<LoginUIMediator*>(m_mediator)->getNameBox()) {
        data->setUserName(name->getText());
        data->setOpenId(name->getText());
    }
    data->save();
}

void LoginUIController::onLoginClick(TEvent*) {
    saveServerInfo();
    ServerTool* tool = ServerTool::getInstance();
    cocos2d::Label* shown = labelOf(m_mediator, "userServer");
    // The label decides whether a login can go on: it is empty until useServer has found the
    // server in the list, and an empty name shows a tip instead of connecting.
    tool->m_serverName = shown != nullptr ? shown->getString() : "";
    if (getNameLength(tool->m_serverName.c_str()) == 0) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNoServerText);
        return;
    }
    LoginMediatorManager* screens = LoginMediatorManager::getInstance();
    // A retry may find the connecting screen still up, so it is requested only when it isn't
    // showing.
    if (!screens->isMediatorShow(kConnectingScreen)) {
        if (CMediator* connecting = screens->getMediator(kConnectingScreen, true))
            connecting->registerTarget(static_cast<LoginUIMediator*>(m_mediator)->getNode("loadingNode"));
    }
    TMessage::getInstance()->sendMsg(kMsgConnect);
}

// The event carries a pointer to an int, where 0 means connected; an event without data is
// ignored. The dialog gets pointers to this controller's own handles, so they have to stay valid
// while it is open.
void LoginUIController::onConnectResult(TEvent* event) {
    const int* result = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (result == nullptr) return;
    if (*result == 0) {
        auto* model = static_cast<LoginUIModle*>(m_modle);
        model->clearBusy();
        model->login();
        return;
    }
    showReconnectDialog(getTarget(), &m_cancelHandle, &m_certainHandle);
}

void LoginUIController::onCancelClick(TEvent*) { LoginMediatorManager::getInstance()->releaseMediator(kWarningScreen); }

// Passing null works because onLoginClick doesn't read its event. The retry also saves the name
// box again, so a name edited meanwhile is used.
void LoginUIController::onCertainClick(TEvent*) {
    LoginMediatorManager::getInstance()->releaseMediator(kWarningScreen);
    onLoginClick(nullptr);
}

void LoginUIController::onUpdateProgress(TEvent* event) {
    const int* percent = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    cocos2d::Label* version = labelOf(m_mediator, "ver_num");
    if (percent == nullptr || version == nullptr || !m_update) return;
    char text[160];
    // With 40 the text ends in ": 40%". snprintf cuts a long version text to fit the buffer.
    std::snprintf(text, sizeof(text), "updating to %s : %d%%", m_update->getRemoteVersion().c_str(), *percent);
    version->setString(text);
}

// The build text is read from the file again rather than kept from inited, so the label shows what
// the file holds after the update.
void LoginUIController::onUpdateDone(TEvent*) {
    if (cocos2d::Label* version = labelOf(m_mediator, "ver_num"); version != nullptr && m_update)
        version->setString(m_update->getRemoteVersion());
    if (cocos2d::Label* build = labelOf(m_mediator, "ver_num1")) build->setString(buildText());
}

}  // namespace fightNS
