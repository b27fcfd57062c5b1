/*
 * Runs the loading screen against real files: a layout and two tables are written to a temporary
 * directory, loaded through the engine's search path, and shown by a mediator in a live scene. The
 * tests hand that mediator a list of work and drive it one numbered frame at a time, comparing the
 * frames in which work runs with the frame in which local message 300 arrives. Other tests cover
 * touches, the tip text and what connection message 906 does during a load. The director, the pool
 * manager, the search paths and the message listeners are shared by the process, so the fixture
 * sets them up and takes them down around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CcbiWriter.h"
#include "TableFileWriter.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "comm/TaskLoader.h"
#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/PoolManager.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "game/GameSceneLoaderMediator.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "platform/engine/TempDir.h"

namespace {

using fightNS::GameSceneLoaderMediator;
using fightNS::st_GameLoaderStruct;

// The loading layout: a 600-point frame for the bar, the bar, the tip and the background.
ccbi::Document loadingLayout() {
    auto node = [](const std::string& cls, const std::string& member, float x, float y, float w, float h) {
        ccbi::Node n;
        n.className = cls;
        n.assignType = 1;
        n.memberName = member;
        n.properties = {ccbi::position(x, y), ccbi::contentSize(w, h), ccbi::anchorPoint(0.5f, 0.5f)};
        return n;
    };
    ccbi::Document doc;
    doc.root.className = "LoadingUI";
    doc.root.properties = {ccbi::contentSize(960, 640)};
    // The 600-point width of loadingBG is what getFullWidth() gives, and loading starts 1 point
    // wide, the width the bar shows before any work. The member names matter too: "explain" is
    // looked up by name in the tip test.
    doc.root.children = {node("CCSprite", "Bj", 480, 320, 960, 640), node("CCScale9Sprite", "loadingBG", 480, 90, 600, 14),
                         node("CCScale9Sprite", "loading", 180, 90, 1, 14), node("CCLabelTTF", "explain", 480, 50, 800, 30)};
    return doc;
}

// Local messages 300 and 930 as they arrive, with the frame they arrived in.
struct Arrivals {
    // One frame number per message 300, so a test can tell both how often it came and in which
    // frame.
    std::vector<int> loadedFrames;
    int backs = 0;
    int frame = 0;
    void onLoaded(TEvent*) { loadedFrames.push_back(frame); }
    void onBack(TEvent*) { ++backs; }
};

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nodes, listeners and scheduled work left in these singletons by an earlier test would
        // otherwise take part in this one.
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        scene_ = cocos2d::Scene::create();
        cocos2d::Director::getInstance()->runWithScene(scene_);
        // In cocos2d the scene given to runWithScene becomes the running one on the next turn of
        // the main loop. Without this turn the nodes added later would not be entered, and their
        // touch listeners would stay paused.
        cocos2d::Director::getInstance()->mainLoop(0);
        saved_ = cocos2d::FileUtils::getInstance()->getSearchPaths();
        // The temporary directory becomes the only search path, so the layout can come from
        // nowhere but the file written below. TearDown puts the saved paths back.
        cocos2d::FileUtils::getInstance()->setSearchPaths({dir_.path() + "/"});
        ASSERT_TRUE(cocos2d::FileUtils::getInstance()->createDirectory(dir_.path() + "/ui/CommonRes"));
        ASSERT_TRUE(ccbi::writeCcbiFile(loadingLayout(), dir_.path() + "/ui/CommonRes/Loading.ccbi"));
        writeTips({"tip one", "tip two", "tip three"});
        writeAvatars();
        // The handles point into this fixture, so TearDown must remove them before the object goes
        // away.
        TMessage::getInstance()->listenMsg(300, loaded_);
        TMessage::getInstance()->listenMsg(930, back_);
    }
    void TearDown() override {
        // A test that disposes the screen itself sets mediator_ to null, which keeps this from
        // disposing it twice. The screen goes before the director it is shown in.
        if (mediator_ != nullptr) mediator_->dispose();
        TMessage::getInstance()->removeMsg(300, loaded_);
        TMessage::getInstance()->removeMsg(930, back_);
        cocos2d::FileUtils::getInstance()->setSearchPaths(saved_);
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
    }

    void writeTips(const std::vector<std::string>& texts) {
        std::vector<table_writer::RecordBytes> rows;
        for (size_t i = 0; i < texts.size(); ++i) {
            table_writer::RecordBytes r(sizeof(tagLoadingTipsSet));
            // The id is written at byte 0 and the tip at byte 8 in a field of 150 bytes. These
            // offsets have to agree with the layout of tagLoadingTipsSet, since loadData reads the
            // rows as that struct.
            r.i32(0, static_cast<int>(i + 1)).text(8, 150, texts[i]);
            rows.push_back(r);
        }
        const std::string path = dir_.path() + "/excelData/LoadingTipsSet.bin";
        ASSERT_TRUE(table_writer::writeTableFile(path, table_writer::simpleTable(sizeof(tagLoadingTipsSet), rows)));
        // Loading again replaces the tips in the shared store; the tip test relies on this when it
        // writes an empty list.
        ASSERT_EQ(fightNS::GameConfigData::getInstance()->m_LoadingTipsSet.loadData(path.c_str()), 0);
    }
    void writeAvatars() {
        table_writer::RecordBytes hero(sizeof(tagAvatarResSet));
        // The only avatar row: 101 gives "hero_sword". Any other id, such as 999, has no resource.
        hero.i32(0, 101).text(4, 120, "hero_sword");
        const std::string path = dir_.path() + "/excelData/AvatarResSet.bin";
        ASSERT_TRUE(table_writer::writeTableFile(path, table_writer::simpleTable(sizeof(tagAvatarResSet), {hero})));
        ASSERT_EQ(fightNS::GameConfigData::getInstance()->m_AvatarResSet.loadData(path.c_str()), 0);
    }

    void open() {
        mediator_ = new GameSceneLoaderMediator();
        mediator_->registerTarget(scene_);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(mediator_->getLayer(), nullptr);
    }
    // One frame of the per-frame callbacks, numbered for the arrival record.
    void step() {
        // Counted before the update, so whatever runs inside the update records the number of the
        // current frame.
        ++arrivals_.frame;
        EnterFrameManager::getInstance()->update(1.0f / 60.0f);
    }
    float barWidth() const { return mediator_->getBar()->getPreferredSize().width; }

    TempDir dir_;
    std::vector<std::string> saved_;
    cocos2d::Scene* scene_ = nullptr;
    GameSceneLoaderMediator* mediator_ = nullptr;
    Arrivals arrivals_;
    TEventHandle<Arrivals> loaded_{&arrivals_, &Arrivals::onLoaded};
    TEventHandle<Arrivals> back_{&arrivals_, &Arrivals::onBack};
};

TEST_F(LoaderTest, TwoCallbacksMoveTheBarToHalfThenFullAndPost300OneFrameLater) {
    open();
    ASSERT_FLOAT_EQ(mediator_->getFullWidth(), 600);
    EXPECT_FLOAT_EQ(barWidth(), 1);
    std::vector<float> barAtCallback;
    std::vector<int> frameAtCallback;
    st_GameLoaderStruct d;
    for (int i = 0; i < 2; ++i)
        d.callbacks.push_back([&] {
            // The width is read inside the callback, so the expected 300 and 600 show that the bar
            // moves before the work of its step: 600 x 1/2, then 600 x 2/2.
            barAtCallback.push_back(barWidth());
            frameAtCallback.push_back(arrivals_.frame);
        });
    mediator_->loadData(d);  // the first step runs inside start()
    // More steps than the two callbacks and the message need, so a message 300 sent twice would
    // show up in the count.
    for (int i = 0; i < 4; ++i) step();
    EXPECT_EQ(barAtCallback, (std::vector<float>{300, 600}));
    ASSERT_EQ(frameAtCallback.size(), 2u);
    ASSERT_EQ(arrivals_.loadedFrames.size(), 1u);
    // The one-frame gap lets the full bar be drawn before the listeners of 300 act.
    EXPECT_EQ(arrivals_.loadedFrames[0], frameAtCallback[1] + 1);
}

TEST_F(LoaderTest, SameAvatarTwiceIsOneRoleAndAnAvatarWithoutARowNone) {
    st_GameLoaderStruct d;
    // Roles are keyed by avatar id, so the second 101 adds nothing, and 999 is dropped when no row
    // gives it a file. Effects named twice also count once.
    d.addLAvatarIdToLoad(101);
    d.addLAvatarIdToLoad(101);
    d.addLAvatarIdToLoad(999);
    d.addLeffectToLoad("hit");
    d.addLeffectToLoad("hit");
    ASSERT_EQ(d.roles.size(), 1u);
    EXPECT_EQ(d.roles.at(101), "role/hero_sword.mobile");
    EXPECT_EQ(d.effects.size(), 1u);
    open();
    mediator_->loadData(d);
    // The mediator hands out its controller as a base type; the cast is needed to reach the loader
    // and its task count.
    auto* controller = dynamic_cast<fightNS::GameSceneLoaderControler*>(mediator_->getControler());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->getLoader()->getTaskCount(), 2);  // one role, one effect; no map row, no sound
}

TEST_F(LoaderTest, TouchesNeverReachTheLayerBelow) {
    int below = 0;
    cocos2d::Layer* under = cocos2d::Layer::create();
    // Order -1 puts this layer under whatever is added to the scene later with the default order,
    // so the loading screen lies on top of it.
    scene_->addChild(under, -1);
    auto* listener = cocos2d::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](cocos2d::Touch*, cocos2d::Event*) {
        ++below;
        return true;
    };
    cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
    cocos2d::TouchInjector touches;
    touches.tap(100, 100);
    ASSERT_EQ(below, 1);  // without the loading screen the layer gets it
    open();
    // Two taps far apart, one near the lower left and one near the upper right of the 960 x 640
    // layout, show that the whole screen takes touches and not just the bar.
    touches.tap(100, 100);
    touches.tap(900, 600);
    EXPECT_EQ(below, 1);
}

TEST_F(LoaderTest, TipComesFromTheTableAndAnEmptyTableShowsNone) {
    open();
    auto* explain = dynamic_cast<cocos2d::Label*>(mediator_->getLayer()->getRegisterNodeByName("explain"));
    ASSERT_NE(explain, nullptr);
    const std::string tip = explain->getString();
    // Any of the three rows may be picked, so the test accepts each of them.
    EXPECT_TRUE(tip == "tip one" || tip == "tip two" || tip == "tip three") << tip;
    mediator_->dispose();
    mediator_ = nullptr;
    // The table is emptied between the two screens, because the tip is read as a screen opens.
    writeTips({});
    open();
    explain = dynamic_cast<cocos2d::Label*>(mediator_->getLayer()->getRegisterNodeByName("explain"));
    ASSERT_NE(explain, nullptr);
    EXPECT_EQ(explain->getString(), "");
}

// The connecting screen reports the new link (906 with 0) as the re-login ends: a city that
// loads meanwhile (the plunder fight left for it at the reconnect) goes on loading.
TEST_F(LoaderTest, TheNewLinksReportWhileLoadingLetsTheLoadGoOn) {
    open();
    // Set to false first, so that a wrong return to login would be visible as a change to true.
    fightNS::GameServerData::getInstance()->inTown = false;
    int connected = 0;
    // The message carries a pointer to an int: 0 reports a working link. A null pointer, tried
    // below, is also taken as no loss.
    TMessage::getInstance()->sendMsg(906, &connected);
    EXPECT_EQ(arrivals_.backs, 0);
    EXPECT_FALSE(fightNS::GameServerData::getInstance()->inTown);
    TMessage::getInstance()->sendMsg(906, nullptr);
    EXPECT_EQ(arrivals_.backs, 0);
}

TEST_F(LoaderTest, ConnectionEventWhileLoadingGoesBackToLogin) {
    open();
    fightNS::GameServerData::getInstance()->inTown = false;
    int lost = 1;
    // A value other than 0 ends the load: 930 is posted once and inTown is set again.
    TMessage::getInstance()->sendMsg(906, &lost);
    EXPECT_EQ(arrivals_.backs, 1);
    EXPECT_TRUE(fightNS::GameServerData::getInstance()->inTown);
    mediator_->dispose();
    mediator_ = nullptr;
    TMessage::getInstance()->sendMsg(906, &lost);  // the screen is gone: nothing more
    EXPECT_EQ(arrivals_.backs, 1);
}

}  // namespace
