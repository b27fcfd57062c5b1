#include "ReconnectPrompt.h"

#include <cstdio>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Scene.h"
#include "game/AutoLoginManager.h"
#include "game/ServerTool.h"
#include "comm/EnterFrameManager.h"
#include "comm/Network.h"
#include "comm/TEventDispathcher.h"
#include "comm/WallClock.h"
#include "inc/CMediator.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"

namespace {
constexpr int kMsgLinkResult = 906;
constexpr int kMsgConnect = 7;

// Each in-game scene's reconnect dialog and connecting screen. The plunder fight asks with the
// battle's dialog and pauses its frames until it is answered.
struct ScenePrompt {
    int scene;
    MediatorManager* (*registry)();
    unsigned connecting;
    unsigned dialog;
    const char* name;
};

MediatorManager* townScreens() { return fightNS::TowerMediatorManager::getInstance(); }
MediatorManager* battleScreens() { return fightNS::BattleMediatorManager::getInstance(); }

constexpr ScenePrompt kScenes[] = {
    {SCENE_TOWER, &townScreens, 67, 160, "town"},
    {SCENE_BATTLE, &battleScreens, 11, 48, "battle"},
    {SCENE_ZHUIZHAI, &battleScreens, 11, 48, "plunder fight"},
};

const ScenePrompt* screensOf(int scene) {
    for (const ScenePrompt& s : kScenes)
        if (s.scene == scene) return &s;
    return nullptr;
}
}  // namespace

ReconnectPrompt::ReconnectPrompt() {
    TMessage::getInstance()->listenMsg(kMsgLinkResult, m_linkHandle);
    TMessage::getInstance()->listenMsg(fightNS::AutoLoginManager::kMsgReloginRefused, m_refusedHandle);
    m_frame = EnterFrameManager::createCall();
    m_frame->setForceRun(true);
    m_frame->callBack = [this](float) { onFrame(); };
    m_frame->start();
}

ReconnectPrompt::~ReconnectPrompt() {
    TMessage::getInstance()->removeMsg(kMsgLinkResult, m_linkHandle);
    TMessage::getInstance()->removeMsg(fightNS::AutoLoginManager::kMsgReloginRefused, m_refusedHandle);
    EnterFrameManager::releaseCall(m_frame);
}

void ReconnectPrompt::onLinkResult(TEvent* event) {
    const int* value = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (value == nullptr || *value != 1 || m_dueMs != 0) return;
    // The login scene's start screen asks the player itself.
    if (GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_LOGIN) return;
    m_dueMs = fightNS::getNowTimeUsec() + kConfirmMs;
}

void ReconnectPrompt::onFrame() {
    if (m_dueMs == 0 || fightNS::getNowTimeUsec() < m_dueMs) return;
    m_dueMs = 0;
    confirm();
}

void ReconnectPrompt::confirm() {
    GameSceneManage* scenes = GameSceneManage::getInstance();
    const ScenePrompt* screens = screensOf(scenes->getCurrentSceneId());
    if (screens == nullptr) return;
    MediatorManager* registry = screens->registry();
    // Back already (the player confirmed the scene's own dialog in time): nothing to do. A refused
    // re-login leaves its link up, and its dialog is to be answered.
    if (!m_refused && ServerTool::getInstance()->getNetwork() != nullptr && ServerTool::getInstance()->getNetwork()->isConnected())
        return;
    // The scene asks with its own reconnect dialog: its confirm reconnects as the player's press
    // would (the battle's writes the raid to restore by its own rule); once pressed (the
    // connecting screen is up) there is nothing left to do.
    if (CMediator* dialog = registry->getMediator(screens->dialog, false)) {
        auto* window = dynamic_cast<fightNS::CommonTipsWindowMediator*>(dialog);
        if (window != nullptr && window->getView() != nullptr && m_refused) {
            // Asking again would be refused again: back to the login screens, to log in anew.
            m_refused = false;
            window->getView()->getDispatcher()->dispatchEventWith("onCancelClick");
            std::printf("game_client: the re-login was refused; the %s's reconnect dialog (%u) answered by going back to the "
                        "login screens\n",
                        screens->name, screens->dialog);
            return;
        }
        if (window != nullptr && window->getView() != nullptr) {
            window->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
            std::printf("game_client: the %s's reconnect dialog (%u) confirmed; raid to restore %d\n", screens->name,
                        screens->dialog, fightNS::AutoLoginManager::getInstance()->getRestoreRaidId());
        }
        return;
    }
    if (registry->getMediator(screens->connecting, false) != nullptr || m_refused) return;
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(0);
    if (CMediator* screen = registry->getMediator(screens->connecting, true)) screen->registerTarget(scenes->getCurrentScene());
    TMessage::getInstance()->sendMsg(kMsgConnect);
}
