#include "ReconnectPrompt.h"

#include <cstdio>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Scene.h"
#include "game/AutoLoginManager.h"
#include "game/ServerTool.h"
#include "game/TimeTickManager.h"
#include "comm/Network.h"
#include "comm/TEventDispathcher.h"
#include "inc/CMediator.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"

namespace {
constexpr int kMsgLinkResult = 906;
constexpr int kMsgConnect = 7;
constexpr unsigned kTownConnecting = 67;
constexpr unsigned kTownReconnectDialog = 160;
constexpr unsigned kBattleConnecting = 11;
constexpr unsigned kBattleReconnectDialog = 48;
}  // namespace

ReconnectPrompt::ReconnectPrompt() { TMessage::getInstance()->listenMsg(kMsgLinkResult, m_linkHandle); }

ReconnectPrompt::~ReconnectPrompt() {
    TMessage::getInstance()->removeMsg(kMsgLinkResult, m_linkHandle);
    fightNS::TimeTickManager::getInstance()->clearTimeOut(m_timeOut);
}

void ReconnectPrompt::onLinkResult(TEvent* event) {
    const int* value = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (value == nullptr || *value != 1 || m_timeOut != -1) return;
    // The login scene's start screen asks the player itself.
    if (GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_LOGIN) return;
    m_timeOut = fightNS::TimeTickManager::getInstance()->setTimeOut(kConfirmMs, [this] {
        m_timeOut = -1;
        confirm();
    });
}

void ReconnectPrompt::confirm() {
    GameSceneManage* scenes = GameSceneManage::getInstance();
    MediatorManager* registry = nullptr;
    unsigned id = 0;
    unsigned dialogId = 0;
    if (scenes->getCurrentSceneId() == SCENE_TOWER) {
        registry = fightNS::TowerMediatorManager::getInstance();
        id = kTownConnecting;
        dialogId = kTownReconnectDialog;
    } else if (scenes->getCurrentSceneId() == SCENE_BATTLE) {
        registry = fightNS::BattleMediatorManager::getInstance();
        id = kBattleConnecting;
        dialogId = kBattleReconnectDialog;
    }
    if (registry == nullptr) return;
    // Back already (the player confirmed the scene's own dialog in time): nothing to do.
    if (ServerTool::getInstance()->getNetwork() != nullptr && ServerTool::getInstance()->getNetwork()->isConnected()) return;
    // The scene asks with its own reconnect dialog: its confirm reconnects as the player's press
    // would (the battle's writes the raid to restore by its own rule); once pressed (the
    // connecting screen is up) there is nothing left to do.
    if (CMediator* dialog = registry->getMediator(dialogId, false)) {
        auto* window = dynamic_cast<fightNS::CommonTipsWindowMediator*>(dialog);
        if (window != nullptr && window->getView() != nullptr) {
            window->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
            std::printf("game_client: the %s's reconnect dialog (%u) confirmed; raid to restore %d\n",
                        scenes->getCurrentSceneId() == SCENE_BATTLE ? "battle" : "town", dialogId,
                        fightNS::AutoLoginManager::getInstance()->getRestoreRaidId());
        }
        return;
    }
    if (registry->getMediator(id, false) != nullptr) return;
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(0);
    if (CMediator* screen = registry->getMediator(id, true)) screen->registerTarget(scenes->getCurrentScene());
    TMessage::getInstance()->sendMsg(kMsgConnect);
}
