/*
 * Requests the role list and entry into the game, and handles the answers to both. List answers go
 * to the controller's initData unless role creation is on screen. Entry takes two steps:
 * enterGameByIndex sends the request, and the later kMsgEntered message closes the login screens
 * and picks the first scene. Both request methods need no instance, so the role creation model
 * uses enterGameByIndex as well.
 */
#include "modules/login/roleListUI/RoleListUIModle.h"

#include <cstdlib>

#include "EnterGameRequest.pb.h"
#include "PlayerInfoAnswer.pb.h"
#include "PlayerInfoRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "game/GameServerData.h"
#include "game/LoginData.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/ServerManager.h"
#include "modules/login/roleListUI/RoleListUIControler.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {

// Both handles are members and have to leave their dispatchers before they are destroyed.
RoleListUIModle::~RoleListUIModle() {
    ServerTool::getInstance()->removeMsg(kPlayerInfoAnswer, m_listHandle);
    TMessage::getInstance()->removeMsg(kMsgEntered, m_enteredHandle);
}

void RoleListUIModle::inited() { __inited(); }

void RoleListUIModle::__inited() {
    ServerTool::getInstance()->listenMsg(kPlayerInfoAnswer, m_listHandle);
    TMessage::getInstance()->listenMsg(kMsgEntered, m_enteredHandle);
    GameServerData::getInstance()->clear();
}

void RoleListUIModle::onRoleListCall() {
    PlayerInfoRequest request;
    request.set_openid(ServerTool::getInstance()->m_rawOpenId);
    ServerTool::getInstance()->send(kPlayerInfoRequest, request);
}

// Takes a player id, not a row index. The id is stored in ServerTool and in the player's own data
// before the request is sent.
void RoleListUIModle::enterGameByIndex(uint64_t playerId) {
    ServerTool* tool = ServerTool::getInstance();
    tool->m_playerId = playerId;
    GameServerData::getInstance()->getPlayerMyself()->setId(playerId);
    EnterGameRequest request;
    request.set_playerid(playerId);
    // A login type that is empty or doesn't start with a number is sent as 0.
    request.set_ad_channel(static_cast<uint32_t>(std::strtoul(tool->m_loginType.c_str(), nullptr, 10)));
    request.set_channel(tool->m_channel);
    request.set_platform(1);
    request.set_open_id(tool->m_rawOpenId);
    tool->send(kEnterGameRequest, request);
}

void RoleListUIModle::onRoleListBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const PlayerInfoAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // The list stays alive behind role creation and still receives answers; initData would make it
    // visible again on top of that screen.
    if (LoginMediatorManager::getInstance()->isMediatorShow(kRoleCreateScreen)) return;
    static_cast<RoleListUIControler*>(m_controller)->initData(answer);
}

void RoleListUIModle::onEnterGameAnswer(TEvent*) {
    ServerTool* tool = ServerTool::getInstance();
    LoginData::getInstance()->setLoginOpenId(tool->m_rawOpenId);
    LoginData::getInstance()->save();
    ServerManager::getInstance()->postMyServer();
    // Fetched into a local because the rest of the method runs after releaseAll has destroyed this
    // model; from there on no member may be used.
    GameServerData* hub = GameServerData::getInstance();
    hub->getPlayerMyself()->sendLeftHeadAttrRequest();
    LoginMediatorManager::getInstance()->releaseAll();  // this model goes with it
    // The guide raid needs both an empty guide record and the guide switched on; every other case
    // goes to the tower scene.
    if (hub->getPlayerMyself()->getGuideInfo().empty() && hub->newbieGuideOn)
        NewBieManager::getInstance()->GotoNewBieRaid();
    else
        GameSceneManage::getInstance()->goToScene(SCENE_TOWER, false);
    // Runs after either branch, since the else covers a single statement.
    hub->getPlayerMyself()->uploadMyData();
}

}  // namespace fightNS
