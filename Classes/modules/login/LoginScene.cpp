/*
 * Builds the login scene and, once per process, starts the services behind it in two steps.
 * scene() creates the layer and runs onSecneInit the first time; that shows the announcements and
 * schedules delayInit, which loads the tables and whatever depends on them. The globals _layer and
 * isInited carry the current layer and the once-only mark between scenes.
 */
#include "modules/login/LoginScene.h"

#include <cstdlib>
#include <ctime>

#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "core/GameGlobal.h"
#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "game/GameSetting.h"
#include "game/TimeTickManager.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/login/HostNameCache.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "modules/tower/LevelupAni.h"
#include "modules/tower/OtherPlayerAi.h"

namespace fightNS {

LoginScene* _layer = nullptr;
bool isInited = false;

namespace {
const char* kTag = "cocos2d-x debug info";

// The entries left of every daily stage (map type 2) start at the stage's daily count.
void seedDailyEntries() {
    // Reads the map table, so it must run after loadData; with no rows it changes nothing.
    const auto& maps = GameConfigData::getInstance()->m_MapSet;
    auto& left = GameServerData::getInstance()->getPlayerMyself()->m_raidEntriesLeft;
    const tagMapSet* rows = maps.getData();
    for (int i = 0; rows != nullptr && i < maps.getCount(); ++i)
        if (rows[i].type == LoginScene::kDailyStageType) left[rows[i].id] = rows[i].dailyLimit;
}
}  // namespace

LoginScene::~LoginScene() {
    LoginMediatorManager::getInstance()->releaseAll();
    CommonTipsManage::getInstance()->setRootNodeVisibleFalse();
    // A newer login scene may already have set _layer to its own layer, which the end of the old
    // one must not clear.
    if (_layer == this) _layer = nullptr;
}

cocos2d::Scene* LoginScene::scene() {
    cocos2d::Scene* scene = cocos2d::Scene::create();
    auto* layer = new LoginScene();
    layer->init();
    // Gives up the creator's reference later, so the scene that takes the layer as a child is left
    // as its owner.
    layer->autorelease();
    layer->setTag(kScreenLayerTag);
    scene->addChild(layer, 0);
    layer->setPosition(GameScreenAutoAdaptation::getInstance()->getOrigin());
    _layer = layer;
    CommonTipsManage::getInstance()->initTipManage(layer);
    // Later login scenes skip the set-up and reuse the services already started.
    if (!isInited) {
        layer->onSecneInit(nullptr);
        isInited = true;
    }
    return scene;
}

void LoginScene::onSecneInit(TEvent*) {
    GameDebugger::sendLog(kTag, 0, " LoginScene::onDeCompressDone");
    st_GameGlobal::init();
    // The icon service's start sheets are read here, under the first scene's loading, not in
    // the first frame of the first screen that shows an icon.
    fightNS::IconManager::getInstance();
    const std::clock_t start = std::clock();
    CMediator* announcements = LoginMediatorManager::getInstance()->getMediator(kAnnouncementScreen, true);
    if (announcements != nullptr) {
        announcements->registerTarget(this);
        static_cast<AnnouncementMediator*>(announcements)->setVisible(true);
    }
    // Sent even when no announcement screen was created.
    TMessage::getInstance()->sendMsg(kMsgAnnouncementsShown);
    // clock() counts processor time, so waiting does not show in this figure; POSIX fixes its unit
    // at a millionth of a second.
    GameDebugger::sendLog(kTag, 0, "===Load notify ccbi Spend Time: %f",
                          static_cast<double>(std::clock() - start) / 1000000.0);
    // The table load hands the host-table rows to the host-name cache.
    connect_dns_cache();
    // The callback captures no layer, so it still works if this scene is destroyed within the 120
    // ms.
    TimeTickManager::getInstance()->setTimeOut(kDelayInitMs, [] { delayInit(); });
}

void LoginScene::delayInit() {
    // A failed table is logged but does not stop the start-up; the steps below run either way.
    const int rc = GameConfigData::getInstance()->loadData();
    if (rc == 0) {
        GameDebugger::sendLog(kTag, 0, "configuration tables: all %d loaded", static_cast<int>(GameConfigData::catalogueSize()));
    } else {
        GameDebugger::sendLog(kTag, 0, "configuration tables: not all loaded (first failure %d); the failed ones are named above", rc);
    }
    GameServerData::getInstance()->secondIniData();
    // Must follow loadData: the cache ignores host rows added after its thread has started.
    init_dns_cache();
    seedDailyEntries();
    // Seeds rand() from the clock in seconds, so its sequence differs between runs started at
    // different seconds.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    OtherPlayerAi::getInstance();
    GameMusicTool::loadCommonBGM();
    GameSetting* settings = GameSetting::getInstance();
    // The saved choice goes into the flag first, and the effects are loaded only when it is on.
    // The common music above is loaded whatever the settings say.
    GameMusicTool::effectOpen = settings->isEffectSound();
    if (GameMusicTool::effectOpen) GameMusicTool::loadCommonEffect();
    GameMusicTool::bgmOpen = settings->isBgSound();
    if (GameMusicTool::bgmOpen) GameMusicTool::loadLoginBGM();
    LevelupAni::getInstance();
}

}  // namespace fightNS
