#include "CoreFixture.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "core/GameSceneManage.h"
#include "engine/SpriteFrameCache.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "game/TimeTickManager.h"
#include "modules/active/ActivityHelper.h"
#include "modules/login/HostNameCache.h"
#include "modules/login/LoginScene.h"

StartUpRecord& startUpRecord() {
    static StartUpRecord record;
    return record;
}

namespace {

// While set, the host-name cache finds no host. The login's delayed set-up starts the cache's
// look-ups 120 ms of wall time after the first scene; on a busy machine the table load below
// outlasts that, the set-up runs inside the announcement wait's frames, and the sample's
// announcement host (127.0.0.1) is found at once.
std::atomic<bool> g_holdHostNames{false};

bool resolveUnlessHeld(const std::string& host) { return !g_holdHostNames && fightNS::systemResolve(host); }

// Reads the state of every earlier step when the login scene's set-up posts 12, the last step.
struct LoginSceneWatch {
    void onLoginSceneSetUp(TEvent*) {
        StartUpRecord& r = startUpRecord();
        if (r.seen) return;
        r.seen = true;
        r.mainThreadRecorded = ServerTool::getInstance()->m_main_thread_id == std::this_thread::get_id();
        r.firstSearchPath = cocos2d::FileUtils::getInstance()->getSearchPaths().front();
        r.opacityFrame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(GameApp::kOpacityImage) != nullptr;
        const cocos2d::Size design = GameScreenAutoAdaptation::getInstance()->getLsSize();
        r.designWidth = design.width;
        r.designHeight = design.height;
        r.dnsRows = fightNS::GameConfigData::getInstance()->m_DNSSet.getCount();
    }
};

}  // namespace

void CoreTest::startUp() {
    LoginSceneWatch watch;
    TEventHandle<LoginSceneWatch> h(&watch, &LoginSceneWatch::onLoginSceneSetUp);
    TMessage::getInstance()->listenMsg(12, h);
    GameApp::setStartUpStepWatch([](const char* step) {
        cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
        const std::vector<std::string>& paths = files->getSearchPaths();
        startUpRecord().steps.push_back(StartUpRecord::Step{
            step, ServerTool::getInstance()->m_main_thread_id == std::this_thread::get_id(),
            !paths.empty() && paths.front().rfind(files->getWritablePath() + "update", 0) == 0,
            cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(GameApp::kOpacityImage) != nullptr,
            GameScreenAutoAdaptation::getInstance()->getLsSize().width == 960, !GameApp::getAnnouncementConfigName().empty(),
            fightNS::GameConfigData::getInstance()->m_DNSSet.getCount() > 0,
            GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_LOGIN, EnterFrameManager::getInstance()->callCount()});
    });
    // The announcement wait is recorded without the host, however soon the look-ups start.
    g_holdHostNames = true;
    fightNS::set_dns_resolver(resolveUnlessHeld);
    GameApp::init(cocos2d::Director::getInstance());
    GameApp::setStartUpStepWatch(nullptr);
    TMessage::getInstance()->removeMsg(12, h);

    // The wide character's row comes with the tables.
    fightNS::GameConfigData::getInstance()->loadData();
    // The announcement wait: eight frames of 0.625 s make exactly 5 s, which is not yet more
    // than 5 s; the ninth passes it.
    StartUpRecord& r = startUpRecord();
    for (int i = 0; i < 8; ++i) EnterFrameManager::getInstance()->update(0.625f);
    r.announcementStartsBefore5s = fightNS::ActivityHelper::startCount();
    EnterFrameManager::getInstance()->update(0.625f);
    r.announcementStartsAfter5s = fightNS::ActivityHelper::startCount();
    // The glyph cache needs 127 frames in all.
    for (int i = 0; i < 118; ++i) EnterFrameManager::getInstance()->update(1.0f / 60.0f);
    r.announcementStartsLater = fightNS::ActivityHelper::startCount();
    g_holdHostNames = false;
    r.fontCacheSize = GameApp::fontWidthCache.size();
    // The login's delayed set-up (tables, host names, sounds) runs 120 ms of device time
    // later: here, so that it cannot reload the tables under a later test's own rows.
    std::this_thread::sleep_for(std::chrono::milliseconds(fightNS::LoginScene::kDelayInitMs + 20));
    fightNS::TimeTickManager::getInstance()->onEnterFrameUpdate(0);
}
