/*
 * Runs the second login after a lost link as a chain of messages, each accepted answer triggering
 * the next request. initMsgHandle starts listening and sends the login, onLoginBack follows with
 * the enter-game request, and onEnterGameAnswer restores the game and releases the held requests.
 * Both refusals meet in refused, which resets the same state and informs the connecting screen.
 * The account and role values come from ServerTool, so they must be in place before initMsgHandle
 * is called.
 */
#include "game/AutoLoginManager.h"

#include <cstdlib>

#include "EnterGameAnswer.pb.h"
#include "EnterGameRequest.pb.h"
#include "LoginAnswer.pb.h"
#include "LoginRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/SingletonHolder.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/HeldRequests.h"
#include "game/ServerTool.h"

namespace fightNS {

namespace {
constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr int kLoginRequestId = 1;
constexpr int kLoginAnswerId = 2;
constexpr int kEnterGameRequestId = 9;
constexpr int kEnterGameAnswerId = 10;
constexpr int kRaidCreateRequestId = 51;
constexpr unsigned kPlatform = 1;
}  // namespace

// The handles are only bound to their methods here; they hear nothing until initMsgHandle
// registers them.
AutoLoginManager::AutoLoginManager()
    : m_loginHandle(this, &AutoLoginManager::onLoginBack),
      m_enterGameHandle(this, &AutoLoginManager::onEnterGameAnswer) {}

AutoLoginManager* AutoLoginManager::getInstance() {
    return SingletonHolder<AutoLoginManager>::Instance();
}

void AutoLoginManager::reconnectServer() {
    GameDebugger::sendLog(kLogTag, 0, "AUTO_LOGIN=========== %s", "reconnectServer");
    int lost = 1;
    // The receiver gets the address of a local, so it must not keep the pointer after this call.
    TMessage::getInstance()->sendMsg(kLostOrReconnected, &lost);
}

void AutoLoginManager::initMsgHandle() {
    GameDebugger::sendLog(kLogTag, 0, "AUTO_LOGIN_INITMSG=========== %s", "initMsgHandle");
    ServerTool* endpoint = ServerTool::getInstance();
    // Listening starts before the request is sent, so its answer cannot arrive unheard.
    endpoint->listenMsg(kLoginAnswerId, m_loginHandle);
    endpoint->listenMsg(kEnterGameAnswerId, m_enterGameHandle);
    m_loggingIn = true;

    LoginRequest request;
    request.set_openid(endpoint->m_accountIdText);
    request.set_key(endpoint->m_loginKey);
    // atoi turns text that does not start with a number into 0, so an empty login type goes out as
    // channel 0.
    request.set_channel(static_cast<uint32_t>(std::atoi(endpoint->m_loginType.c_str())));
    request.set_raw_openid(endpoint->m_rawOpenId);
    request.set_raw_sid(endpoint->m_sessionId);
    request.set_source(endpoint->getTovraAdChannelId());
    // The login key and the session id stay out of the log.
    GameDebugger::sendLog(kLogTag, 0, "AUTO_LOGIN endpoint %p raw_openid %s channel %s source %s",
                          static_cast<void*>(endpoint), endpoint->m_rawOpenId.c_str(),
                          endpoint->m_loginType.c_str(), request.source().c_str());
    endpoint->send(kLoginRequestId, request);
}

void AutoLoginManager::onLoginBack(TEvent* event) {
    GameDebugger::sendLog(kLogTag, 0, "A=========== %s", "onLoginBack");
    const LoginAnswer* answer = static_cast<const LoginAnswer*>(event->data);
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        refused(kLoginAnswerId, static_cast<int>(answer->result()));
        return;
    }
    ServerTool* endpoint = ServerTool::getInstance();
    EnterGameRequest request;
    request.set_playerid(endpoint->m_playerId);
    request.set_ad_channel(static_cast<uint32_t>(std::atoi(endpoint->m_loginType.c_str())));
    request.set_channel(endpoint->m_channel);
    request.set_platform(kPlatform);
    request.set_open_id(endpoint->m_rawOpenId);
    endpoint->send(kEnterGameRequestId, request);
    // The chat is cleared only once the login is accepted; after a refused login it stays.
    GameServerData::getInstance()->getChatData()->clear();
}

void AutoLoginManager::onEnterGameAnswer(TEvent* event) {
    GameDebugger::sendLog(kLogTag, 0, "A=========== %s", "onEnterGameAnswer");
    const EnterGameAnswer* answer = static_cast<const EnterGameAnswer*>(event->data);
    if (answer == nullptr) return;
    // A refused enter-game is a failed re-login, like a refused login: nothing is restored.
    if (answer->result() != 0) {
        GameDebugger::sendLog(kLogTag, 0, "enterGame fail:%d", static_cast<int>(answer->result()));
        refused(kEnterGameAnswerId, static_cast<int>(answer->result()));
        return;
    }
    // Done before anything is sent, so isLoggingIn is already false when the held requests go out,
    // and later login answers no longer reach these handlers.
    clearMsgHandle();
    PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
    // A raid is re-created before the held requests are sent again; the other path refreshes the
    // player's data first in the same way.
    if (m_restoreRaidId != 0) {
        player->setSceneId(m_restoreRaidId);
        RaidCreateRequest request;
        request.set_raidid(static_cast<uint32_t>(m_restoreRaidId));
        request.set_playerid(0);
        ServerTool::getInstance()->send(kRaidCreateRequestId, request);
        HeldRequests::instance().resendAfterRelogin();
        TMessage::getInstance()->sendMsg(kReloginFinished);
        // The id serves one re-login; left set, the next one would create the raid again.
        m_restoreRaidId = 0;
        return;
    }
    player->sendLeftHeadAttrRequest();
    player->UpdateMachaiInfo();
    HeldRequests::instance().resendAfterRelogin();
    TMessage::getInstance()->sendMsg(kReloginFinished);
}

void AutoLoginManager::refused(int answerId, int result) {
    GameDebugger::sendLog(kLogTag, 0, "AUTO_LOGIN refused: answer %d result %d; the re-login ends", answerId, result);
    clearMsgHandle();
    m_restoreRaidId = 0;
    // The refused link carries nothing more: a send is refused (0) until a new login.
    ServerTool::getInstance()->m_loginGate.store(false);
    // The gate is shut before the requests are reported failed, so a retry made in response is not
    // sent.
    HeldRequests::instance().dropAll("the re-login was refused");
    Refusal refusal{answerId, result};
    TMessage::getInstance()->sendMsg(kMsgReloginRefused, &refusal);
}

void AutoLoginManager::clearMsgHandle() {
    ServerTool* endpoint = ServerTool::getInstance();
    endpoint->removeMsg(kLoginAnswerId, m_loginHandle);
    endpoint->removeMsg(kEnterGameAnswerId, m_enterGameHandle);
    m_loggingIn = false;
    GameDebugger::sendLog(kLogTag, 0, "AUTO_LOGIN=========== %s", "clearMsgHandle");
}

}  // namespace fightNS
