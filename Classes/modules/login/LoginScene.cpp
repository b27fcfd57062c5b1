#include "modules/login/LoginScene.h"

#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "core/GameGlobal.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "game/GameSetting.h"
#include "game/TimeTickManager.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/login/HostNameCache.h"

namespace fightNS {
namespace {
bool g_inited = false;
}

cocos2d::Scene* LoginScene::scene() {
    cocos2d::Scene* scene = cocos2d::Scene::create();
    cocos2d::Layer* layer = cocos2d::Layer::create();
    layer->setPosition(GameScreenAutoAdaptation::getInstance()->getOrigin());
    scene->addChild(layer, 0, kScreenLayerTag);
    if (!g_inited) onSecneInit();
    return scene;
}

bool LoginScene::isInited() { return g_inited; }

void LoginScene::onSecneInit() {
    g_inited = true;
    st_GameGlobal::init();
    GameSetting* settings = GameSetting::getInstance();
    GameMusicTool::bgmOpen = settings->isBgSound();
    GameMusicTool::effectOpen = settings->isEffectSound();
    if (GameMusicTool::effectOpen) GameMusicTool::loadCommonEffect();
    if (GameMusicTool::bgmOpen) GameMusicTool::loadLoginBGM();
    TMessage::getInstance()->sendMsg(kMsgAnnouncementsShown);
    connect_dns_cache();
    TimeTickManager::getInstance()->setTimeOut(kTableLoadDelayMs, [] {
        const int rc = GameConfigData::getInstance()->loadData();
        if (rc == 0) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "configuration tables: all %d loaded",
                                  static_cast<int>(GameConfigData::catalogueSize()));
        } else {
            GameDebugger::sendLog("cocos2d-x debug info", 0,
                                  "configuration tables: not all loaded (first failure %d); the failed ones are named above", rc);
        }
        init_dns_cache();
        GameServerData::getInstance()->secondIniData();
        GameMusicTool::loadCommonBGM();
    });
}

}  // namespace fightNS
