/*
 * Plays a plunder fight whose result is known beforehand, then returns to the city with a result
 * panel. initZhuizhai starts the loader, onResLoaded brings up the map and battle services, and
 * runZhuizhaiAi creates both camps and a frame tick. onEnterFrame waits for the fight to end,
 * shows a banner, queues the city panel and sets the exit timer. Loader, tick and timer belong to
 * one fight and are released by whichever path leaves it. After a lost link, the return to the
 * city waits for the re-login message.
 */
#include "modules/zhuizhai/ZhuizhaiManager.h"

#include <cstring>
#include <string>
#include <vector>

#include "BrainGroup.h"
#include "CameraMover.h"
#include "DamageNode.h"
#include "Entity.h"
#include "EntityManager.h"
#include "GameFrameManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "SyncCreateFightMachai.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/AutoLoginManager.h"
#include "game/EnterTowerCallback.h"
#include "game/GameSceneLoaderMediator.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "game/TimeTickManager.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/FinishAnabasisMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/loginUI/ConnectLoadingController.h"
#include "modules/login/loginUI/ConnectLoadingMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/PlunderRewards.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCFailureMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCFinishMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHijackSuccessMVC.h"
#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"

namespace fightNS {
namespace {

constexpr const char* kLogTag = "ZhuizhaiManager";
constexpr int kLost = 906;
constexpr int kReconnect = 7;
constexpr int kLoggedInAgain = 308;
constexpr int kLostText = 65;
constexpr unsigned kBanner = 3;
constexpr unsigned kReconnectDialog = 48;
constexpr unsigned kConnecting = 11;
constexpr unsigned kCityScreen = 0;
constexpr unsigned kLostPanel = 124;
constexpr unsigned kWonPanel = 126;
constexpr unsigned kAccountLogin = 0;
constexpr int kPanelAfterFrames = 30;
constexpr int kDialogZ = 25;
constexpr int kFighterStep = 35;
constexpr int kFirstFighterBelow = 25;
constexpr int kStageMargin = 100;
constexpr const char* kDialogLayout = "ui/PromptInterface/GUILayer1.ccbi";

bool inPlunderScene() { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_ZHUIZHAI; }

std::string chinese(int id) {
    // A missing text row gives an empty string, so callers can use the result without a check.
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(id);
    return row != nullptr ? fieldText(row->text) : std::string();
}

// Runs in the main city once it is entered: the plunder's result panel.
void openResultPanel(unsigned long long won, int tag) {
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    if (won != 0) {
        CMediator* city = town->getMediator(kCityScreen, false);
        auto* panel = dynamic_cast<MCHijackSuccessMediator*>(town->getMediator(kWonPanel, true));
        if (panel != nullptr) {
            panel->registerTarget(city != nullptr ? city->getTarget() : nullptr);
            fillPlunderWonPanel(*panel, *me());
        }
    } else if (auto* panel = dynamic_cast<MCFailureMediator*>(town->getMediator(kLostPanel, true))) {
        panel->registerTarget(GameSceneManage::getInstance()->getCurrentScene());
        panel->setVisible(true);
    }
    // Called for both outcomes, and also when no panel could be made, so that the callbacks queued
    // after this one still get their turn.
    EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

}  // namespace

ZhuizhaiManager::ZhuizhaiManager() {
    // These two messages are listened to for the manager's whole life. The loaded message is added
    // by initZhuizhai and taken off once loading ends or the fight is left.
    TMessage::getInstance()->listenMsg(kLost, m_lostHandle);
    TMessage::getInstance()->listenMsg(kLoggedInAgain, m_reloggedHandle);
}

ZhuizhaiManager::~ZhuizhaiManager() {
    TMessage::getInstance()->removeMsg(kLost, m_lostHandle);
    TMessage::getInstance()->removeMsg(kLoggedInAgain, m_reloggedHandle);
    TMessage::getInstance()->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    cancelExit();
    releaseTick();
    deleteLoader();
}

void ZhuizhaiManager::deleteLoader() {
    if (m_loader == nullptr) return;
    GameSceneLoaderMediator* loader = m_loader;
    // Cleared before dispose, so a call that comes back into this class meanwhile finds no loader
    // and cannot dispose of it twice.
    m_loader = nullptr;
    loader->dispose();
}

void ZhuizhaiManager::releaseTick() {
    if (m_tick == nullptr) return;
    EnterFrameManager::releaseCall(m_tick);
    m_tick = nullptr;
}

// The exit is due only while the scene that set it is still there.
void ZhuizhaiManager::cancelExit() {
    // -1 stands for no pending timer.
    if (m_exitTimeOut == -1) return;
    TimeTickManager::getInstance()->clearTimeOut(m_exitTimeOut);
    m_exitTimeOut = -1;
}

void ZhuizhaiManager::initZhuizhai(cocos2d::Node* layer, unsigned* avatarIds, unsigned) {
    // Taken off first, so that starting again before the last load has finished does not register
    // the handle a second time.
    TMessage::getInstance()->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    TMessage::getInstance()->listenMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    m_leaveWhenLoggedIn = false;
    // An exit timer left from an earlier fight would otherwise end the new one midway.
    cancelExit();
    releaseTick();
    deleteLoader();
    m_loader = new GameSceneLoaderMediator();
    m_loader->registerTarget(layer);
    // Needs the new loader in m_loader, since setLoadingData hands its list to that member and
    // loads nothing without it.
    setLoadingData(kMapId, avatarIds);
    m_layer = layer;
}

void ZhuizhaiManager::setLoadingData(int mapId, unsigned* avatarIds) {
    st_GameLoaderStruct list;
    list.mapId = mapId;
    if (GameMusicTool::bgmOpen) {
        list.soundFev = "zhandouMusic.fev";
        list.soundFsb = "zhandouMusic.fsb";
    }
    // avatarIds must point to six values, with 0 for an empty place: 3, 0, 5, 0, 0, 0 adds 3 and
    // 5. A null pointer adds none.
    for (int i = 0; avatarIds != nullptr && i < 6; ++i)
        if (avatarIds[i] != 0) list.addLAvatarIdToLoad(static_cast<int>(avatarIds[i]));
    if (m_loader != nullptr) m_loader->loadData(list);
}

void ZhuizhaiManager::onResLoaded(TEvent*) {
    TMessage::getInstance()->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    // The layer is read from the loader's target here because the next line disposes of the
    // loader.
    if (m_loader != nullptr) m_layer = static_cast<cocos2d::Node*>(m_loader->getTarget());
    deleteLoader();
    MapManager* map = IMapInterFace::mapManager;
    if (map != nullptr) map->initMap();
    GameMusicTool::playDefaultBGM();
    BrainGroup* brains = IBattleInterface::brainGroup;
    if (brains != nullptr) brains->getSender().updateMapHost(static_cast<int>(me()->getHostType()));
    // A node can have only one parent, so the holder is added only while it has none. exitZhuizhai
    // detaches it, which lets the next fight add it to its own layer.
    if (m_layer != nullptr && map != nullptr && map->getBattleHolder() != nullptr &&
        map->getBattleHolder()->getParent() == nullptr)
        m_layer->addChild(map->getBattleHolder());
    if (IMapInterFace::gameFrameManager != nullptr) IMapInterFace::gameFrameManager->start();
    GameServerData::getInstance()->sceneLoaded = true;
    EntityManager* entities = IBattleInterface::entityManager;
    // The player's own entity leaves the brains before runZhuizhaiAi creates the fighters of both
    // camps.
    if (brains != nullptr && entities != nullptr && entities->getPlayer() != nullptr)
        brains->removeEntity(entities->getPlayer()->getEntityId());
    runZhuizhaiAi();
}

void ZhuizhaiManager::createCamp(int camp, int x, int baseY, int interval) {
    BrainGroup* brains = IBattleInterface::brainGroup;
    if (brains == nullptr) return;
    const ResMapTempete<tagMaChaiSet>& rows = GameConfigData::getInstance()->m_MaChaiSet;
    // Camp 1 takes the hijack fighters, and any other value takes the defenders. Health, defence
    // and attack come from this data, while avatar and name come from the table row.
    const std::vector<FightMachaiData>& side = camp == 1 ? me()->getHijackFighters() : me()->getHijackDefenders();
    for (size_t i = 0; i < side.size(); ++i) {
        const FightMachaiData& henchman = side[i];
        const tagMaChaiSet* row = rows.getDataById(static_cast<int>(henchman.id()));
        if (row == nullptr) {
            GameDebugger::sendLog(kLogTag, 0, "henchman %u has no row: left out of the fight", henchman.id());
            continue;
        }
        SyncCreateFightMachai record;
        record.entityid = 0;
        record.avatarid = row->avatarId;
        record.posx = x;
        // Fighters stand 35 apart, beginning 25 below baseY: a base of 200 gives 175, 210 and 245.
        // A henchman skipped for want of a row still uses up its index, so its place stays empty.
        record.posy = baseY - kFirstFighterBelow + kFighterStep * static_cast<int>(i);
        record.camptype = camp;
        record.hp = static_cast<int32_t>(henchman.hp());
        record.defence = static_cast<int32_t>(henchman.defence());
        record.attack = static_cast<int32_t>(henchman.attack());
        record.aiinterval = interval;
        record.name = fieldText(row->fightName, sizeof(row->fightName));
        Entity* fighter = brains->createFightMazai(record);
        if (fighter == nullptr) continue;
        if (camp == 2) fighter->turnFaceRight(false);
        // The AI is set up before it is started, and only for a fighter that was really created.
        fighter->initAI();
        fighter->startAI();
    }
}

void ZhuizhaiManager::runZhuizhaiAi() {
    const tagMapSet* row = GameConfigData::getInstance()->m_MapSet.getDataById(kMapId);
    if (row == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "mapSet: no row %d for the plunder fight: back to the city", kMapId);
        exitZhuizhai();
        return;
    }
    const bool won = me()->getHijackResult();
    // spawn holds x and y of camp 1 at 0 and 1, and those of camp 2 at 2 and 3.
    const int x1 = row->spawn[0], x2 = row->spawn[2];
    // The known result steers the fight: the winning camp gets kWinnerIntervalMs as its AI
    // interval and the other gets kLoserIntervalMs, so the two calls must use opposite choices.
    createCamp(1, x1, row->spawn[1], won ? kWinnerIntervalMs : kLoserIntervalMs);
    createCamp(2, x2, row->spawn[3], won ? kLoserIntervalMs : kWinnerIntervalMs);
    if (MapManager* map = IMapInterFace::mapManager) {
        map->setStageLock(x1, x2, kStageMargin, kStageMargin);
        // Centres the view between the camps: spawns at 300 and 900 put it at 600.
        map->mapViewAtPos(static_cast<float>((x1 + x2) / 2), 0, 0);
        if (map->getCamera() != nullptr) map->getCamera()->syncPos();
    }
    releaseTick();
    m_tick = EnterFrameManager::createCall();
    // The callback captures this, so the tick has to be released before the manager goes, as the
    // destructor does.
    m_tick->callBack = [this](float dt) { onEnterFrame(dt); };
    m_tick->start();
}

void ZhuizhaiManager::onEnterFrame(float) {
    EntityManager* entities = IBattleInterface::entityManager;
    // The fight goes on while checkCampEntity holds for both camps. Without an entity manager it
    // counts as over at the first tick.
    if (entities != nullptr && entities->checkCampEntity(2, false) && entities->checkCampEntity(1, false)) return;
    // Released before anything else, so the ending below runs once per fight.
    releaseTick();
    // The result comes from the player's data and not from the camp that is left standing, so
    // banner and panel agree with what was decided beforehand.
    const bool won = me()->getHijackResult();
    if (auto* banner = dynamic_cast<FinishAnabasisMediator*>(ZhuizhaiMediatorManager::getInstance()->getMediator(kBanner, true))) {
        banner->registerTarget(m_layer);
        banner->setHideButtons(false);
    }
    unsigned char outcome = won ? 1 : 0;
    TMessage::getInstance()->sendMsg(kOutcome, &outcome);
    // Queued rather than opened here, because the panel belongs to the city, which is entered only
    // after the exit delay.
    EnterTowerCallback::getInstance()->addEnterTowerCallback(&openResultPanel, won ? 1 : 0, kPanelAfterFrames, 0, 0);
    cancelExit();
    m_exitTimeOut = TimeTickManager::getInstance()->setTimeOut(kExitDelayMs, [this] {
        // The timer has fired, so its id is dropped before exitZhuizhai calls cancelExit, which
        // would otherwise clear a spent id.
        m_exitTimeOut = -1;
        exitZhuizhai();
    });
}

void ZhuizhaiManager::exitZhuizhai() {
    // Whatever could call back into the fight is stopped first: the re-login flag, timer, tick,
    // loader and loaded message. Then the map holder and battle services are dealt with, and the
    // scene change comes last.
    m_leaveWhenLoggedIn = false;
    cancelExit();
    releaseTick();
    deleteLoader();
    TMessage::getInstance()->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    m_layer = nullptr;
    MapManager* map = IMapInterFace::mapManager;
    if (map != nullptr && map->getBattleHolder() != nullptr) map->getBattleHolder()->removeFromParent();
    clear();
    if (IMapInterFace::gameFrameManager != nullptr) IMapInterFace::gameFrameManager->pause();
    ZhuizhaiMediatorManager::getInstance()->releaseAll();
    DamageManager::freeAllDamage();
    GameServerData::getInstance()->getPlayerOthers()->clear();
    CommonTipsManage::getInstance()->setRootNodeVisibleFalse();
    GameSceneManage::getInstance()->goToScene(SCENE_TOWER, false);
}

// The same services a battle leaves: music, entities, camera, map, caches, brains, others.
void ZhuizhaiManager::clear() { BattleManager::getInstance()->clear(); }

void ZhuizhaiManager::onLayerGone(cocos2d::Node* layer) {
    if (layer == nullptr) return;
    const bool loadingHere = m_loader != nullptr && m_loader->getTarget() == layer;
    // Acts only for the layer of the current fight. When a new fight has begun on another layer, a
    // late notice about the old one must not stop it.
    if (!loadingHere && layer != m_layer) return;
    TMessage::getInstance()->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    deleteLoader();
    releaseTick();
    cancelExit();
    // Unlike exitZhuizhai, this requests no scene change: it only drops what refers to the layer.
    m_layer = nullptr;
}

void ZhuizhaiManager::reconnectServer(TEvent* event) {
    const int* value = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    // The lost message matters here only with a nonzero value and while the plunder scene is
    // shown.
    if (value == nullptr || *value == 0 || !inPlunderScene()) return;
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(BattleMediatorManager::getInstance()->getMediator(kReconnectDialog, true));
    if (dialog != nullptr) {
        // A dialog that is still up from an earlier message keeps its target and only gets its
        // text and handlers bound again.
        if (dialog->getTarget() == nullptr) dialog->registerTarget(GameSceneManage::getInstance()->getCurrentScene());
        const ConnectLoadingController::RefusalAdvice advice = ConnectLoadingController::lostLinkAdvice(kLostText);
        const std::string text = chinese(advice.text);
        dialog->bindData(kDialogLayout, "desc", text.c_str(), nullptr, nullptr, "onCancelClick", &m_logOutHandle,
                         "onCertainClick", &m_reconnectHandle);
        dialog->setReconnectBtnLabel(advice.reconnect);
        if (dialog->getView() != nullptr) dialog->getView()->setLocalZOrder(kDialogZ);
        dialog->setVisible(true);
    }
    // Frame callbacks stand still while the dialog waits for an answer. Both onLogOutClick and
    // reconnectCertain start them again.
    EnterFrameManager::pause();
    VAzoChannel::instance()->addTag("DISCONNECT", "ZHUIZHAI");
}

void ZhuizhaiManager::onLogOutClick(TEvent*) {
    m_leaveWhenLoggedIn = false;
    // Tick and timer go before the frame callbacks restart below, so the abandoned fight cannot
    // run on or send the player to the city.
    releaseTick();
    cancelExit();
    deleteLoader();
    m_layer = nullptr;
    EnterFrameManager::start();
    GameServerData::getInstance()->clear();
    BattleManager::getInstance()->exitBattleBackToLogin();
    LoginMediatorManager* login = LoginMediatorManager::getInstance();
    // The account screen may exist already at this point, and then a second registration is
    // skipped.
    if (login->getMediator(kAccountLogin, false) != nullptr) return;
    cocos2d::Node* scene = GameSceneManage::getInstance()->getCurrentScene();
    cocos2d::Node* layer = scene != nullptr ? scene->getChildByTag(GameSceneManage::kScreenLayerTag) : nullptr;
    if (CMediator* screen = login->getMediator(kAccountLogin, true)) screen->registerTarget(layer);
}

void ZhuizhaiManager::reconnectCertain(TEvent*) {
    BattleMediatorManager* battle = BattleMediatorManager::getInstance();
    battle->releaseMediator(kReconnectDialog);
    // A connecting screen that is already up is kept as it is.
    if (battle->getMediator(kConnecting, false) == nullptr) {
        MapManager* map = IMapInterFace::mapManager;
        // The screen goes on the node that carries the map holder, or gets a null parent when the
        // map is not attached.
        cocos2d::Node* parent = map != nullptr && map->getBattleHolder() != nullptr ? map->getBattleHolder()->getParent() : nullptr;
        if (auto* connecting = dynamic_cast<ConnectLoadingMediator*>(battle->getMediator(kConnecting, true))) {
            connecting->registerTarget(parent);
            if (GUILayer* view = connecting->getView()) {
                const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
                const cocos2d::Vec2 origin = cocos2d::Director::getInstance()->getVisibleOrigin();
                // The centre of the visible area: origin 0, 0 and size 960 by 640 give 480, 320.
                view->setPosition(cocos2d::Vec2(origin.x + size.width / 2, origin.y + size.height / 2));
            }
        }
    }
    EnterFrameManager::start();
    // The server decided the plunder before it was shown: a fight cut short by the drop still
    // ends with its result panel in the city (one that had ended has queued it already). The
    // fight stops here, and the city is entered once the re-login is done: a city loading
    // while the link is down would go back to the login screens.
    if (isFighting()) {
        const bool won = me()->getHijackResult();
        EnterTowerCallback::getInstance()->addEnterTowerCallback(&openResultPanel, won ? 1 : 0, kPanelAfterFrames, 0, 0);
    }
    releaseTick();
    // A timer left running could enter the city before the re-login is done, which the flag below
    // is there to prevent.
    cancelExit();
    // Set before the reconnect message is sent, so a re-login reported while that message is being
    // handled is not missed.
    m_leaveWhenLoggedIn = true;
    AutoLoginManager::getInstance()->setRestoreRaidId(0);
    TMessage::getInstance()->sendMsg(kReconnect);
}

void ZhuizhaiManager::onLoggedInAgain(TEvent*) {
    // The re-login message also arrives when no plunder was cut short, and the flag tells the
    // cases apart. It is cleared at once, so one reconnect leads to one exit.
    if (!m_leaveWhenLoggedIn) return;
    m_leaveWhenLoggedIn = false;
    // The scene is checked again because the player may have left the plunder while the link was
    // being restored.
    if (inPlunderScene()) exitZhuizhai();
}

}  // namespace fightNS
