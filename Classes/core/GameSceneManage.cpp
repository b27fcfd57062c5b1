/*
 * Replaces the shown scene and brings the player back to login from wherever they are. A table
 * maps each scene number to its builder and its effect on the town flags, and goToScene does the
 * teardown, the bookkeeping and the hand-over to the director. Message 930 arrives in
 * handleBackToLogin, which cleans up according to the current scene and then makes sure the
 * account login screen is present. The current scene number drives both paths, so it must match
 * the scene held.
 */
#include "core/GameSceneManage.h"

#include "GameFrameManager.h"
#include "IMapInterFace.h"
#include "MapBehaviorManager.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/BattleScene.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "game/HeldRequests.h"
#include "inc/CMediator.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/LoginScene.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/CCBTestUI.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/TowerScene.h"
#include "modules/zhuizhai/ZhuizhaiScene.h"

namespace {

constexpr unsigned kBattleConnectingScreen = 11;
constexpr unsigned kTowerConnectingScreen = 67;
constexpr unsigned kAccountLoginScreen = 0;

// One row per scene. Where setsTownFlags is false, inTown is ignored and the flags in
// GameServerData stay as they were.
struct SceneEntry {
    ScnenNameEnum id;
    cocos2d::Scene* (*build)();
    bool setsTownFlags;
    bool inTown;
};

const SceneEntry kScenes[] = {
    {SCENE_LOGIN, &fightNS::LoginScene::scene, true, true},
    {SCENE_TOWER, &fightNS::TowerScene::scene, true, true},
    {SCENE_BATTLE, &fightNS::BattleScene::scene, true, false},
    {SCENE_CCBTEST, &fightNS::CCBTestUI::scene, false, false},
    {SCENE_ZHUIZHAI, &fightNS::ZhuizhaiScene::scene, true, false},
};

const SceneEntry* findScene(ScnenNameEnum id) {
    for (const SceneEntry& e : kScenes)
        if (e.id == id) return &e;
    return nullptr;
}

}  // namespace

GameSceneManage::GameSceneManage() {
    // The instance is created on first use, so a 930 posted before the first getInstance() does
    // not reach this handler.
    TEventHandle<GameSceneManage> handle(this, &GameSceneManage::handleBackToLogin);
    TMessage::getInstance()->listenMsg(kMsgBackToLogin, handle);
}

cocos2d::Scene* GameSceneManage::scene() {
    // checkLogin() is virtual; with the version here the first scene is the login scene.
    if (m_currentScene == nullptr) goToScene(checkLogin() == 1 ? SCENE_TOWER : SCENE_LOGIN);
    return m_currentScene;
}

int GameSceneManage::checkLogin() { return 0; }

void GameSceneManage::goToScene(ScnenNameEnum id, bool force) {
    // Asking for the current scene is ignored, so repeated requests do not rebuild it; force
    // rebuilds it.
    if (!force && id == m_currentSceneId) return;
    const SceneEntry* entry = findScene(id);
    // The lookup comes before any teardown, so an unknown number leaves the current scene and all
    // flags untouched.
    if (entry == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "no scene %d", static_cast<int>(id));
        return;
    }
    // Resets the battle clock to normal speed, so a changed rate does not carry over into the next
    // scene. The slot is null until the battle services have been created.
    if (fightNS::IMapInterFace::gameFrameManager != nullptr) fightNS::IMapInterFace::gameFrameManager->playRateChange(1.0f);
    if (m_currentScene != nullptr) m_currentScene->removeAllChildren();
    // The login screens log in from nothing: what a dropped link kept is not sent any more.
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    if (id == SCENE_LOGIN) held.dropAll("back to the login screens");
    // Requests count as in-game in every scene but login.
    held.setInGame(id != SCENE_LOGIN);
    fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
    hub->sceneLoaded = false;
    if (entry->setsTownFlags) {
        // The old value is saved before it is overwritten. Going from tower to battle gives
        // wasInTown true and inTown false; going back to the tower gives false and true.
        hub->wasInTown = hub->inTown;
        hub->inTown = entry->inTown;
    }
    // The builder runs while m_currentSceneId still holds the old number, so code called from it
    // sees the previous scene there.
    m_currentScene.hold(entry->build());
    const int oldId = m_currentSceneId;
    m_currentSceneId = id;
    cocos2d::Director* director = cocos2d::Director::getInstance();
    // Number 0 means no scene has been shown yet, so there is nothing to replace and the director
    // has to be started with this one.
    if (oldId == 0)
        director->runWithScene(m_currentScene);
    else
        director->replaceScene(m_currentScene);
}

void GameSceneManage::gameCallBackLogin() {
    // Static because the message carries its address.
    static int backToLogin = 1;
    TMessage::getInstance()->sendMsg(kMsgBackToLogin, &backToLogin);
}

// Each scene has its own way out: battle ends the fight and switches here, the tower clears the
// server data and leaves through TowerManager, and login stays where it is and drops its
// mediators. The steps after the switch are shared by all scenes.
void GameSceneManage::handleBackToLogin(TEvent*) {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "==============back to login scene");
    switch (m_currentSceneId) {
        case SCENE_BATTLE:
            fightNS::BattleMediatorManager::getInstance()->releaseMediator(kBattleConnectingScreen);
            fightNS::BattleManager::getInstance()->exitBattle();
            // The number still says battle here, so the switch goes through without force.
            goToScene(SCENE_LOGIN, false);
            break;
        case SCENE_TOWER:
            fightNS::TowerMediatorManager::getInstance()->releaseMediator(kTowerConnectingScreen);
            fightNS::GameServerData::getInstance()->clear();
            fightNS::AnnouncementMediator::isEnterGame = false;
            fightNS::TowerManager::exitTowerBackToLogin();
            break;
        case SCENE_LOGIN:
            fightNS::LoginMediatorManager::getInstance()->releaseAll();
            break;
        default:
            break;
    }
    fightNS::NewBieManager* newbie = fightNS::NewBieManager::getInstance();
    if (newbie->m_mapAI != nullptr) {
        delete newbie->m_mapAI;
        // Cleared after the delete so that a second 930 does not delete the same object again.
        newbie->m_mapAI = nullptr;
    }
    fightNS::LoginMediatorManager* login = fightNS::LoginMediatorManager::getInstance();
    // An existing account login screen is kept; otherwise one is created and attached to the
    // current scene's screen layer.
    if (login->getMediator(kAccountLoginScreen, false) != nullptr) return;
    CMediator* screen = login->getMediator(kAccountLoginScreen, true);
    if (screen == nullptr || m_currentScene == nullptr) return;
    screen->registerTarget(m_currentScene->getChildByTag(kScreenLayerTag));
}
