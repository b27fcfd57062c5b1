/*
 * Takes a town from loading to teardown. initTower copies the map row, starts the loader and
 * listens for its end; onResLoaded then builds the map, screens, portals and players, once per
 * load. Each frame message runs the queued enter-town callbacks and the border rules. leave tears
 * the town down, reached through exitTower or, when the scene changed some other way, through
 * onLayerGone. Two members carry the state between these steps: a null m_mapConfig switches off
 * frame work and portals, and a null m_layer means no town is held.
 */
#include "modules/tower/TowerManager.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BrainGroup.h"
#include "CommandManager.h"
#include "CommonRequest.pb.h"
#include "Entity.h"
#include "EntityManager.h"
#include "GameFrameManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "TransferSceneAnswer.pb.h"
#include "ViewPortManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/Repeat.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/EnterTowerCallback.h"
#include "game/FriendDataManage.h"
#include "game/GameSceneLoaderMediator.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/EntityMove.h"
#include "modules/common/TownAccess.h"
#include "modules/common/NodeHelpers.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/NpcManager.h"
#include "modules/tower/OtherPlayerAi.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace fightNS {

namespace {
constexpr const char* kTag = "TowerManager";
constexpr int kWaitingCity = 9;
// 14 arrives from the server, 49 and 105 are requests sent to it, and 908 and 602 go out on the
// local message bus.
constexpr int kTransferAnswer = 14;
constexpr int kRaidRecords = 49;
constexpr int kMailList = 105;
constexpr int kRefreshRedPoints = 908;
constexpr int kPlayerEntered = 602;
constexpr unsigned kCityScreen = 0;
constexpr unsigned kWaitingCityScreen = 1;
constexpr int kRightMargin = 70;
// The player is put back 20 px beyond the trigger, so the next frame does not fire the left rule
// again.
constexpr int kLeftTrigger = 130;
constexpr int kLeftPlace = 150;
constexpr const char* kPortalSheet = "ui/allplist/ChuanSongMen.plist";

// Null without an entity manager, and also when the manager has no own player.
Entity* ownEntity() {
    EntityManager* entities = IBattleInterface::entityManager;
    return entities != nullptr ? entities->getPlayer() : nullptr;
}

void sendCommon(int id) {
    CommonRequest request;
    ServerTool::getInstance()->send(id, request);
}

// Asks without creating: null when screen 0 is not there, and also when the number holds another
// class.
MainCityUIMediator* cityScreen() {
    return dynamic_cast<MainCityUIMediator*>(TowerMediatorManager::getInstance()->getMediator(kCityScreen, false));
}

// A looping animation of the sheet's frames `format` 1..count; null (logged) when a frame is
// missing.
cocos2d::Sprite* portalSprite(const char* format, int count, float delay) {
    // `count` must be at least 1, since frames.front() below needs a frame. Names count from 1:
    // "csm_01_%02d.png" with i = 1 asks the cache for csm_01_01.png.
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    std::vector<cocos2d::SpriteFrame*> frames;
    char name[32];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(name, sizeof name, format, i);
        cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName(name);
        if (frame == nullptr) {
            GameDebugger::sendLog(kTag, 0, "spriteFrame: %s missing", name);
            return nullptr;
        }
        frames.push_back(frame);
    }
    cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(frames.front());
    sprite->runAction(cocos2d::RepeatForever::create(
        cocos2d::Animate::create(cocos2d::Animation::createWithSpriteFrames(frames, delay))));
    return sprite;
}
}  // namespace

// The tag goes back to the queue unchanged, and the next callback does not wait for the answer to
// this request.
void mailList(unsigned long long, int tag) {
    sendCommon(kMailList);
    EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

void FriendRedCheck(unsigned long long, int tag) {
    GameServerData::getInstance()->getFriendDataManage()->checkIsNeedShowRed();
    EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

// The transfer listener stays for the manager's whole life, while the loaded and frame listeners
// come and go with each town through listenLocal.
TowerManager::TowerManager() { ServerTool::getInstance()->listenMsg(kTransferAnswer, m_transferHandle); }

TowerManager::~TowerManager() {
    // The handles are members of this object, so all three are taken off before their memory goes.
    ServerTool::getInstance()->removeMsg(kTransferAnswer, m_transferHandle);
    listenLocal(false);
    deleteLoader();
    dropPortal(m_goRaidSprite);
    dropPortal(m_goMapSprite);
}

void TowerManager::listenLocal(bool on) {
    TMessage* bus = TMessage::getInstance();
    // Removing first means a repeated call with true leaves one registration of each handle, not
    // two.
    bus->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    bus->removeMsg(GameFrameManager::kFrameMessage, m_frameHandle);
    if (!on) return;
    bus->listenMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    bus->listenMsg(GameFrameManager::kFrameMessage, m_frameHandle);
}

void TowerManager::deleteLoader() {
    if (m_loaderMediator == nullptr) return;
    GameSceneLoaderMediator* loader = m_loaderMediator;
    // The member is cleared before dispose, so a call that comes back here meanwhile finds null
    // and does not dispose twice.
    m_loaderMediator = nullptr;
    loader->dispose();
}

void TowerManager::onLayerGone(cocos2d::Node* layer) {
    // Only addresses are compared. After exitTower m_layer is null, and if initTower has already
    // set a new town's layer, the old layer no longer matches it; in both cases a late destruction
    // leaves the running town alone.
    if (layer == nullptr || layer != m_layer) return;
    GameDebugger::sendLog(kTag, 0, "the town's layer went without leaving the town: leaving it now");
    leave();
}

void TowerManager::buildLoaderList(st_GameLoaderStruct& list) const {
    PlayerMyself* player = me();
    const int scene = static_cast<int>(player->getSceneId());
    list.mapId = scene;
    list.soundFev = "zhuchengMusic.fev";
    list.soundFsb = "zhuchengMusic.fsb";
    list.addLAvatarIdToLoad(static_cast<int>(player->getAvatarId()));
    // One entry per character row of this map; characters that share an avatar hand the same id
    // over again.
    const ResMapTempete<tagNPCSet>& npcs = GameConfigData::getInstance()->m_NPCSet;
    for (int i = 0; i < npcs.getCount(); ++i) {
        if (npcs.getData()[i].mapId == scene) list.addLAvatarIdToLoad(npcs.getData()[i].avatarId);
    }
}

// The town holds its portals: their endless animations would otherwise keep them alive, unseen,
// once their holders went.
void TowerManager::dropPortal(HeldRef<cocos2d::Sprite>& portal) {
    if (portal == nullptr) return;
    // The reference goes last, so the sprite still exists while it is stopped and detached.
    portal->stopAllActions();
    portal->removeFromParentAndCleanup(true);
    portal = nullptr;
}

void TowerManager::initTower(cocos2d::Node* layer) {
    m_layer = layer;
    // Portals and loader of an earlier town go first, in case that town was not left before this
    // one starts.
    dropPortal(m_goRaidSprite);
    dropPortal(m_goMapSprite);
    deleteLoader();
    m_loaderMediator = new GameSceneLoaderMediator();
    m_loaderMediator->registerTarget(layer);
    PlayerMyself* player = me();
    // Without a row m_mapConfig becomes null, and onEnterFrame, ShowGoRaid and ShowGoMap then stop
    // at their first test.
    const tagMapSet* row = GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(player->getSceneId()));
    m_mapConfig = row != nullptr ? std::make_unique<tagMapSet>(*row) : nullptr;
    if (m_mapConfig == nullptr) {
        // Tables come by update: a town without its row stays behind the loading screen.
        listenLocal(false);
        GameDebugger::sendLog(kTag, 0, "mapSet: scene %u has no map row", player->getSceneId());
        return;
    }
    st_GameLoaderStruct list;
    buildLoaderList(list);
    player->setHostType(0);
    // Listening starts before loadData, so a load that ends within the call is still heard.
    listenLocal(true);
    m_loaderMediator->loadData(list);
    // Only queued here; onEnterFrame runs the queue with its frame count once the own entity has a
    // holder.
    EnterTowerCallback* callbacks = EnterTowerCallback::getInstance();
    callbacks->addEnterTowerCallback(&mailList, 0, 0);
    callbacks->addEnterTowerCallback(&FriendRedCheck, 0, 0);
    sendCommon(kRaidRecords);
    GangManager::getInstance()->setLayerParent(nullptr);
    GangManager::getInstance()->sendGetCurrentGangInfo();
    GameServerData::getInstance()->getPetManage()->initPetData();
}

void TowerManager::onResLoaded(TEvent*) {
    // One load builds one town: a second loaded message would otherwise run the whole build again.
    TMessage::getInstance()->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    // The layer comes from the loader, so it is read before deleteLoader.
    cocos2d::Node* layer = m_loaderMediator != nullptr ? static_cast<cocos2d::Node*>(m_loaderMediator->getTarget()) : nullptr;
    deleteLoader();
    MapManager* map = IMapInterFace::mapManager;
    if (map != nullptr) map->initMap();
    if (IBattleInterface::viewport != nullptr && ownEntity() != nullptr) IBattleInterface::viewport->bindPlayer(ownEntity());
    GameMusicTool::playDefaultBGM();
    if (BrainGroup* brains = IBattleInterface::brainGroup) brains->getSender().updateMapHost(0);
    NpcManager::getInstance()->initNpc();
    // A cocos2d node can have one parent only, so a holder that is already attached is left where
    // it is.
    if (layer != nullptr && map != nullptr && map->getBattleHolder() != nullptr && map->getBattleHolder()->getParent() == nullptr)
        layer->addChild(map->getBattleHolder());

    GameServerData* hub = GameServerData::getInstance();
    const bool waiting = m_mapConfig != nullptr && m_mapConfig->type == kWaitingCity;
    if (CMediator* screen = TowerMediatorManager::getInstance()->getMediator(waiting ? kWaitingCityScreen : kCityScreen, true))
        screen->registerTarget(layer);
    ShowGoRaid();
    ShowGoMap();
    if (IMapInterFace::gameFrameManager != nullptr) IMapInterFace::gameFrameManager->start();
    if (!waiting) NewBieManager::getInstance()->OnEnterGame();
    // The enter-town callbacks are counted from the finished build, not from the start of loading.
    m_frameCount = 0;
    hub->sceneLoaded = true;
    if (!waiting) TMessage::getInstance()->sendMsg(kRefreshRedPoints);

    GameDebugger::sendLog(kTag, 0, "town of scene %u built", me()->getSceneId());
    if (me()->getSceneId() == kRobotScene) addRobotPlayers();
    EntityManager* entities = IBattleInterface::entityManager;
    // Comes after addRobotPlayers so that the robots are in the list too; a player without an
    // entity is passed over.
    for (const auto& other : hub->getPlayerOthers()->getAllPlayers()) {
        Entity* entity = entities != nullptr ? entities->getEntityById(other.first) : nullptr;
        if (entity != nullptr) OtherPlayerAi::getInstance()->runAiAction(entity);
    }
}

// Fills the free places from the robot table, starting at a random row and going round. With 12
// rows and r = 29 the first is row 5; k = 7 gives (5 + 7) % 12 = 0, the top of the table. An empty
// table returns early, as the modulo would divide by zero.
void TowerManager::addRobotPlayers() {
    PlayerOthers* others = GameServerData::getInstance()->getPlayerOthers();
    const ResMapTempete<tagMaincityRobotSet>& robots = GameConfigData::getInstance()->m_MaincityRobotSet;
    const int rows = robots.getCount();
    int n = static_cast<int>(others->getAllPlayers().size());
    const unsigned r = static_cast<unsigned>(std::rand());
    if (rows <= 0) {
        if (n < kPlayersInRobotScene) GameDebugger::sendLog(kTag, 0, "no robot rows for scene %d", kRobotScene);
        return;
    }
    PlayerMyself* player = me();
    for (unsigned k = 0; n < kPlayersInRobotScene; ++k) {
        const tagMaincityRobotSet& row = robots.getData()[(r % rows + k % rows) % rows];
        auto* robot = new st_OtherPlayerInfo();
        // The id is widened with its sign: a row id of -3 would become 2^64 - 3, far from the
        // positive ids.
        robot->setId(static_cast<uint64_t>(static_cast<int64_t>(row.id)));
        robot->setAttr(ATTR_AVATAR_ID, row.avatarId);
        robot->setAttr(ATTR_LEVEL, row.level);
        robot->setAttr(ATTR_JOB, row.job);
        robot->setAttr(ATTR_WING_ID, row.wingId);
        robot->setAttr(ATTR_POS_X, player->getPosX());
        robot->setAttr(ATTR_POS_Y, player->getPosY());
        robot->setName(fieldText(row.name));
        robot->m_aiTimer = 0;
        // 0 means the list took the robot and keeps it; otherwise it still belongs to this method,
        // which deletes it.
        if (others->AddPlayer(robot) != 0) {
            // A robot whose id is already present would be a second record of that player.
            delete robot;
            GameDebugger::sendLog(kTag, 0, "robot %d already present", row.id);
        } else {
            TMessage::getInstance()->sendMsg(kPlayerEntered, robot);
        }
        // Counts tries, not successes, so the loop ends even when the table has fewer rows than
        // there are places: with nobody present it makes 30 tries, whatever AddPlayer answers.
        ++n;
    }
}

// Needs m_mapConfig and the own entity, both checked by onEnterFrame. With a right border of 2000
// the rule fires above 1930 and puts the player at 1930, which no longer fires. With a left border
// of 100 it fires below 230 and puts the player at 250. A right value of 0 switches the right rule
// off; the left rule has no such value.
bool TowerManager::applyBorders(float x) {
    Entity* own = ownEntity();
    const int right = m_mapConfig->walkPoint[0];
    const int left = m_mapConfig->walkPoint2[0];
    if (right != 0 && x > right - kRightMargin) {
        MainCityUIMediator* city = cityScreen();
        // Without the town screen there is no raid map to open, so the player is not moved either.
        if (city == nullptr) return false;
        own->setPixPosXY(static_cast<float>(right - kRightMargin), own->getPixPosY());
        city->showRaidMapUI();
        return true;
    }
    if (x < left + kLeftTrigger) {
        MainCityUIMediator* city = cityScreen();
        if (city == nullptr) return false;
        own->setPixPosXY(static_cast<float>(left + kLeftPlace), own->getPixPosY());
        if (MainCityUIController* control = city->getMainCityControl()) control->onWorldMapClick(nullptr);
        return true;
    }
    return false;
}

void TowerManager::onEnterFrame(TEvent*) {
    // A waiting city gets neither callbacks nor border rules.
    if (m_mapConfig == nullptr || m_mapConfig->type == kWaitingCity) return;
    Entity* own = ownEntity();
    if (own == nullptr || own->getHolder() == nullptr) return;
    // Frames in which the own entity is missing or has no holder are not counted, so the
    // callbacks' count stands still until the player is there.
    ++m_frameCount;
    EnterTowerCallback::getInstance()->runEnterTowerCallback(m_frameCount);
    if (!applyBorders(own->getPixPosX())) return;
    // Reached only in a frame where a border rule moved the player; ordinary frames end above.
    CommandManager* commands = CommandManager::getInstance();
    commands->setEnable(true);
    commands->inputDirCommand(8);
    own->changeState(1);
}

void TowerManager::ShowGoRaid() {
    if (m_mapConfig == nullptr) {
        GameDebugger::sendLog(kTag, 0, "m_mapConfig: no map row for the portal");
        return;
    }
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPortalSheet);
    MapManager* map = IMapInterFace::mapManager;
    // Eleven frames of 1/11 s each make one loop a second.
    cocos2d::Sprite* sprite = portalSprite("csm_01_%02d.png", 11, 1.0f / 11);
    if (sprite == nullptr || map == nullptr || map->getBattleHolder() == nullptr) return;
    // Anchored at the middle of its lower edge, the portal stands on the walk point instead of
    // being centred on it.
    sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
    sprite->setPosition(cocos2d::Vec2(static_cast<float>(m_mapConfig->walkPoint[0]), static_cast<float>(m_mapConfig->walkPoint[1])));
    sprite->setScale(2.0f);
    map->getBattleHolder()->addChild(sprite);
    // The old portal goes only once the new one is attached; when a frame or the holder is
    // missing, the return above leaves the old one in place.
    dropPortal(m_goRaidSprite);
    m_goRaidSprite.hold(sprite);
}

void TowerManager::ShowGoMap() {
    if (m_mapConfig == nullptr) {
        GameDebugger::sendLog(kTag, 0, "m_mapConfig: no map row for the arrow");
        return;
    }
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPortalSheet);
    // Three frames of 1/6 s each: the arrow loops twice a second.
    cocos2d::Sprite* sprite = portalSprite("jiantou_%02d.png", 3, 1.0f / 6);
    if (sprite == nullptr || IMapInterFace::entityHolder == nullptr) return;
    // No anchor is set, so the arrow is centred on the point, the cocos2d default for sprites.
    sprite->setPosition(cocos2d::Vec2(static_cast<float>(m_mapConfig->walkPoint2[0]), static_cast<float>(m_mapConfig->walkPoint2[1])));
    IMapInterFace::entityHolder->addChild(sprite, 100);
    dropPortal(m_goMapSprite);
    m_goMapSprite.hold(sprite);
}

void TowerManager::showGoRaidEffect(bool visible) {
    if (m_goRaidSprite != nullptr) m_goRaidSprite->setVisible(visible);
}

void TowerManager::onTransferAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const TransferSceneAnswer*>(event->data) : nullptr;
    // A non-zero result changes nothing: the player stays in the present town.
    if (answer == nullptr || answer->result() != 0) return;
    // The id is stored before the scene changes, because initTower reads the town to load from the
    // player.
    me()->setSceneId(answer->sceneid());
    exitTower(SCENE_TOWER, true);
}

void TowerManager::clear() {
    GameMusicTool::stopDefaultBGM();
    // Walks end first, while their walkers are still the town's (919 names them to the city).
    EntityMove::stopAll();
    // Dropped here, before the map is cleared and the entity holder emptied below.
    dropPortal(m_goRaidSprite);
    dropPortal(m_goMapSprite);
    NpcManager::getInstance()->clear();
    if (IBattleInterface::entityManager != nullptr) IBattleInterface::entityManager->clear();
    if (IBattleInterface::viewport != nullptr) IBattleInterface::viewport->clear();
    if (IMapInterFace::mapManager != nullptr) IMapInterFace::mapManager->clear();
    if (IMapInterFace::loadDataCache != nullptr) IMapInterFace::loadDataCache->clear();
    if (IMapInterFace::loadZhuizhaiDataCache != nullptr) IMapInterFace::loadZhuizhaiDataCache->clear();
    if (IBattleInterface::brainGroup != nullptr) IBattleInterface::brainGroup->clear();
    GameServerData::getInstance()->getPlayerOthers()->clear();
    if (IMapInterFace::entityHolder != nullptr) IMapInterFace::entityHolder->removeAllChildren();
    listenLocal(false);
}

// The town is torn down before the change is asked for. leave also forgets the layer, so its later
// destruction does not run the teardown a second time.
void TowerManager::exitTower(ScnenNameEnum scene, bool force) {
    leave();
    GameSceneManage::getInstance()->goToScene(scene, force);
}

void TowerManager::leave() {
    // Forgotten first, so a layer destroyed during the teardown cannot start leave again through
    // onLayerGone.
    m_layer = nullptr;
    deleteLoader();
    // A load still running when the town is left must not build it afterwards.
    TMessage::getInstance()->removeMsg(GameSceneLoaderMediator::kMsgLoaded, m_loadedHandle);
    GameServerData::getInstance()->getPetManage()->clear();
    // Frames pause before clear, so that no frame step meets a half-emptied town.
    if (IMapInterFace::gameFrameManager != nullptr) IMapInterFace::gameFrameManager->pause();
    clear();
    TowerMediatorManager::getInstance()->releaseAll();
    EnterTowerCallback::getInstance()->clearInuseCallback();
    CommonTipsManage::getInstance()->setRootNodeVisibleFalse();
    MainCityAniManager::getInstance()->clearAllMainCityAni();
}

// Static, so it can be handed over as a plain function pointer.
void TowerManager::exitTowerBackToLogin() { getInstance()->exitTower(SCENE_LOGIN, true); }

}  // namespace fightNS
