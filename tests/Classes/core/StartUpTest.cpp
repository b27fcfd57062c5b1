/*
 * Checks the game's start-up and its way into the background and back. The start-up tests mostly
 * read startUpRecord(), taken while start-up ran, since its in-between states are gone by the time
 * a test looks. Two parameterised suites feed chosen inputs to the functions that pick the
 * announcement file and the frame interval. BackgroundTest drives AppDelegate itself and compares
 * an ordinary frame call with a forced one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "CoreFixture.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "core/AppDelegate.h"
#include "core/GameApp.h"
#include "core/GameSceneManage.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "game/PlayerMyself.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "inc/FModManager.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/active/ActivityHelper.h"

namespace {

class StartUp : public CoreTest {};

TEST_F(StartUp, InitRunsItsStepsInOrderAndEndsInTheLoginScene) {
    const StartUpRecord& state = startUpRecord();
    ASSERT_TRUE(state.seen) << "the login scene was not set up";
    EXPECT_TRUE(state.mainThreadRecorded);
    EXPECT_EQ(state.firstSearchPath.rfind(cocos2d::FileUtils::getInstance()->getWritablePath() + "update", 0), 0u)
        << state.firstSearchPath;
    EXPECT_TRUE(state.opacityFrame);
    EXPECT_EQ(state.designWidth, 960);
    EXPECT_EQ(state.designHeight, 640);
    EXPECT_EQ(state.dnsRows, 2);
    // Tables and the platform name come later, so the name is built from "default".
    EXPECT_EQ(GameApp::getAnnouncementConfigName(), "http://127.0.0.1/notice/config-default.json");
}

// Each step's effect appears when that step ends, not earlier, and stays.
TEST_F(StartUp, EachStepTakesEffectInItsTurn) {
    const auto& steps = startUpRecord().steps;
    std::vector<std::string> names;
    for (const auto& s : steps) names.push_back(s.name);
    const std::vector<std::string> order = {"main thread", "search paths", "transparent frame", "design size", "announcement name",
                                            "glyph widths", "host names", "announcement wait", "login scene"};
    // Stops the test unless all nine steps are there in order, so the fixed indexes 4 to 7 further
    // down are in range and mean the steps they are taken for.
    ASSERT_EQ(names, order);
    using Step = StartUpRecord::Step;
    // Ties an effect's flag, held as a pointer to member, to the step that must be the first to
    // show it. The glyph widths and the announcement wait have no row here and are checked by
    // their frame calls at the end.
    const struct {
        const char* effect;
        bool Step::*done;
        const char* step;
    } effects[] = {{"main thread", &Step::mainThread, "main thread"},
                   {"update path first", &Step::updatePathFirst, "search paths"},
                   {"transparent frame", &Step::opacityFrame, "transparent frame"},
                   {"design size", &Step::designSize, "design size"},
                   {"announcement name", &Step::announcementName, "announcement name"},
                   {"host-name rows", &Step::dnsRows, "host names"},
                   {"login scene", &Step::loginScene, "login scene"}};
    for (const auto& e : effects) {
        // steps.size() stands for not found, which the ASSERT_LT below catches before steps[first]
        // is read. For the design size the flag must be false at indexes 0 to 2, first true at 3,
        // and true from there to 8.
        size_t first = steps.size();
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].*e.done) {
                first = i;
                break;
            }
        }
        ASSERT_LT(first, steps.size()) << e.effect << " never happened";
        EXPECT_EQ(steps[first].name, e.step) << e.effect;
        for (size_t i = first; i < steps.size(); ++i) EXPECT_TRUE(steps[i].*e.done) << e.effect << " undone by " << steps[i].name;
    }
    // One frame call for the glyph widths, then one for the announcement wait.
    const size_t before = steps[4].frameCalls;
    EXPECT_EQ(steps[5].frameCalls, before + 1);
    EXPECT_EQ(steps[6].frameCalls, before + 1);
    EXPECT_EQ(steps[7].frameCalls, before + 2);
}

TEST_F(StartUp, OpacityImageIsTwoByTwoAndFullyTransparent) {
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(GameApp::kOpacityImage);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect().size.width, 2);
    EXPECT_EQ(frame->getRect().size.height, 2);
    cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->getTextureForKey(GameApp::kOpacityImage);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 2);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
}

TEST_F(StartUp, AnnouncementWorkStartsOnceAfterFiveSecondsWithoutTheHost) {
    const StartUpRecord& r = startUpRecord();
    // The counts are running totals: 0, then 1, and the later 1 shows that no second start
    // followed.
    EXPECT_EQ(r.announcementStartsBefore5s, 0);
    EXPECT_EQ(r.announcementStartsAfter5s, 1);
    EXPECT_EQ(r.announcementStartsLater, 1);
}

TEST_F(StartUp, FontWidthCacheHoldsCodesOneTo128AfterItsFrames) {
    EXPECT_EQ(startUpRecord().fontCacheSize, 128u);
    // begin() and rbegin() need a non-empty map. Lowest key 1, highest 128 and 128 entries
    // together leave no code out.
    ASSERT_FALSE(GameApp::fontWidthCache.empty());
    EXPECT_EQ(GameApp::fontWidthCache.begin()->first, 1);
    EXPECT_EQ(GameApp::fontWidthCache.rbegin()->first, 128);
    EXPECT_GT(GameApp::fontWidthCache['W'], GameApp::fontWidthCache['i']);
    EXPECT_GT(GameApp::fontWidthCache[128], GameApp::fontWidthCache['i']);
}

struct NameCase {
    const char* name;
    const char* platform;
    const char* expected;
};
class AnnouncementName : public ::testing::TestWithParam<NameCase> {};

TEST_P(AnnouncementName, AllAnywhereSelectsTheInsideConfiguration) {
    // A platform containing "all", as "overall_ios" does from its fifth character, gives
    // config-inside.json. Another name goes into the file name unchanged, so "appstore" gives
    // config-appstore.json. The match is case-sensitive: "ALL" gives config-ALL.json.
    EXPECT_EQ(GameApp::announcementConfigName("http://h/", GetParam().platform), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Platforms, AnnouncementName, ::testing::Values(
    NameCase{"exactlyAll", "all", "http://h/config-inside.json"},
    NameCase{"allInsideAWord", "overall_ios", "http://h/config-inside.json"},
    NameCase{"other", "appstore", "http://h/config-appstore.json"},
    NameCase{"defaultName", "default", "http://h/config-default.json"},
    NameCase{"capitalsDoNotCount", "ALL", "http://h/config-ALL.json"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RateCase {
    const char* name;
    int smoothMode;
    double interval;
};
class FrameRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(FrameRate, SmoothModeOneRunsAtThirtyAnyOtherAtSixty) {
    // setPlayRate takes seconds per frame, not frames per second. Of the four values tested only 1
    // selects 1/30; a 2 passed in directly gives 1/60, though a 2 stored before launch runs at
    // thirty in SmoothModeAtLaunch.
    GameApp::setPlayRate(AppDelegate::frameIntervalFor(GetParam().smoothMode));
    EXPECT_DOUBLE_EQ(cocos2d::Director::getInstance()->getAnimationInterval(), GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(Modes, FrameRate, ::testing::Values(
    RateCase{"one", 1, 1.0 / 30}, RateCase{"zero", 0, 1.0 / 60}, RateCase{"two", 2, 1.0 / 60},
    RateCase{"negative", -1, 1.0 / 60}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the local messages of the background and the foreground.
struct LifeCycleCounter {
    int background = 0;
    int foreground = 0;
    void onBackground(TEvent*) { ++background; }
    void onForeground(TEvent*) { ++foreground; }
};

class BackgroundTest : public CoreTest {};

TEST_F(BackgroundTest, BackgroundStopsAndForegroundReversesEachStep) {
    AppDelegate app;
    fightNS::GameConfigData::getInstance()->loadData();
    fightNS::GameMusicTool::bgmOpen = true;
    fightNS::GameMusicTool::loadCityBGM();
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setSceneId(1);
    fightNS::GameMusicTool::playDefaultBGM();
    sound::Event* music = fightNS::GameMusicTool::DefaultBackgroudMusic;
    ASSERT_NE(music, nullptr);
    // The music must be playing by now, or the check that it is silent in the background would
    // pass without proving anything.
    ASSERT_TRUE(music->isPlaying());

    int normal = 0, forced = 0;
    EnterFrameCallSystem* a = EnterFrameManager::createCall();
    a->callBack = [&normal](float) { ++normal; };
    a->start();
    EnterFrameCallSystem* b = EnterFrameManager::createCall();
    b->callBack = [&forced](float) { ++forced; };
    b->setForceRun(true);
    b->start();

    LifeCycleCounter c;
    TEventHandle<LifeCycleCounter> bg(&c, &LifeCycleCounter::onBackground);
    TEventHandle<LifeCycleCounter> fg(&c, &LifeCycleCounter::onForeground);
    TMessage::getInstance()->listenMsg(915, bg);
    TMessage::getInstance()->listenMsg(916, fg);

    app.applicationDidEnterBackground();
    EXPECT_FALSE(cocos2d::Director::getInstance()->isAnimating());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(c.background, 1);
    // The director is stopped, so the test calls update itself. In the background the ordinary
    // call is skipped (0) and the forced one runs (1); after the return both run, giving 1 and 2.
    EnterFrameManager::getInstance()->update(1.0f / 60);
    EXPECT_EQ(normal, 0);
    EXPECT_EQ(forced, 1);

    app.applicationWillEnterForeground();
    EXPECT_TRUE(cocos2d::Director::getInstance()->isAnimating());
    EXPECT_TRUE(fightNS::GameMusicTool::DefaultBackgroudMusic->isPlaying());
    EXPECT_EQ(c.foreground, 1);
    EnterFrameManager::getInstance()->update(1.0f / 60);
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(forced, 2);

    // The handles and callbacks refer to locals of this test, so they have to be taken out before
    // it returns; a later message or frame would otherwise reach dead variables.
    TMessage::getInstance()->removeMsg(915, bg);
    TMessage::getInstance()->removeMsg(916, fg);
    EnterFrameManager::releaseCall(a);
    EnterFrameManager::releaseCall(b);
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setSceneId(0);
}

}  // namespace
