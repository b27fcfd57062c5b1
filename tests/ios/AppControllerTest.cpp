/*
 * Launches the app shell once on a hand-stepped clock, then checks what the launch left behind and
 * sends the running app further system events. The tests share one controller, one application
 * object and one service journal, and the journal keeps growing from test to test. They therefore
 * look at its first entries, its last entry, or positions counted from a size taken just before
 * the event.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppController.h"
#include "ZVSDK_delegate.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Application.h"
#include "engine/CCEAGLView.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "shell/UIClock.h"
#include "shell/UIScreen.h"
#include "shell/UIWindow.h"
#include "support/ProcessTempDir.h"

namespace {

// What the account service had heard when the engine posted 915 or 916.
struct Order {
    // One entry per event in order of arrival; which of the two ids arrived is not kept.
    std::vector<size_t> journalSizeAt;
    // Sampling the size inside the handler shows the order: a size unchanged since before the
    // event means the service had not been called yet.
    void onLifeCycle(TEvent*) { journalSizeAt.push_back(ZVSDK_delegate::getInst()->journal().size()); }
};

// The shell's launch runs once per process (it starts the game); the tests read what it did.
class Shell : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* bin = std::getenv("GAME_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        const std::string& writable = processTempDir();
        ASSERT_FALSE(writable.empty());
        cocos2d::FileUtils::getInstance()->setWritablePath(writable);
        // The sample channel with the logo run: the game may start only when it ends, at 1.5 s.
        const std::string bundle = writable + "bundle/";
        std::filesystem::create_directories(bundle + "tovra");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the launch can read it.
        std::ofstream(bundle + "tovra/adChannel.png") << R"({"channel":"sample","adChannel":"sample","tovra_splash":1})";
        // The bundle directory comes first, so its channel file is found ahead of one with the
        // same name in the sample data.
        cocos2d::FileUtils::getInstance()->setSearchPaths({bundle, std::string(bin) + "/sample_data/"});
        UIClock::reset();
        // The clock must be manual before the launch, or real time could carry the logo past its
        // end between the samples below.
        UIClock::setManual(true);
        UIApplication::reset();
        // Emptied before the launch so that the journal's first entry is the launch's own.
        ZVSDK_delegate::getInst()->reset();
        controller() = new AppController();
        UIApplication::sharedApplication()->setDelegate(controller());
        controller()->didFinishLaunchingWithOptions(UIApplication::sharedApplication(), NSDictionary());
        runningBeforeServiceStart() = cocos2d::Application::getInstance()->isRunning();
        // Runs the work the launch queued before time moves on.
        UIApplication::sharedApplication()->drainMainQueue();
        UIClock::advance(1.4);
        // The "or" keeps an early start on record: an engine seen running at either sample, right
        // after the launch or at 1.4 s, leaves this true.
        runningBeforeServiceStart() = runningBeforeServiceStart() || cocos2d::Application::getInstance()->isRunning();
        // 1.4 + 0.2 = 1.6 s, just past the logo's end at 1.5 s.
        UIClock::advance(0.2);
        UIClock::setManual(false);
    }
    // The launch's key window outlives the suite, and its views are drawn over every frame: the
    // suites after this one in the process draw frames of their own.
    static void TearDownTestSuite() {
        // There may be no key window, as when an ASSERT ended the set-up before the launch.
        if (UIWindow* window = UIWindow::keyWindow()) window->setHidden(true);
    }
    // Returns a reference so that the set-up can assign through it; null until then.
    static AppController*& controller() {
        static AppController* c = nullptr;
        return c;
    }
    // Starts as true, so a set-up that stops early fails the start test instead of passing it by
    // default.
    static bool& runningBeforeServiceStart() {
        static bool b = true;
        return b;
    }
};

TEST_F(Shell, EngineStartsOnlyWhenTheSplashEnds) {
    EXPECT_FALSE(runningBeforeServiceStart());
    EXPECT_TRUE(cocos2d::Application::getInstance()->isRunning());
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_LOGIN);
    const auto& journal = ZVSDK_delegate::getInst()->journal();
    // A lower bound, because other tests append to the same journal; it also guards the three
    // reads below.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal[0], "callCocos2D");
    EXPECT_EQ(journal[1], "init");
    EXPECT_EQ(journal[2], "setLogoutCallback");
}

TEST_F(Shell, LaunchBuildsTheLandscapeWindowAndRegistersForNotifications) {
    UIApplication* app = UIApplication::sharedApplication();
    EXPECT_TRUE(CrashReporter::isInstalled());
    EXPECT_EQ(controller()->window()->rootViewController(), controller()->viewController());
    EXPECT_TRUE(controller()->window()->isKeyAndVisible());
    EXPECT_TRUE(app->isStatusBarHidden());
    EXPECT_TRUE(app->isIdleTimerDisabled());
    EXPECT_EQ(app->applicationIconBadgeNumber(), 0);
    EXPECT_TRUE(controller()->eaglView()->isMultipleTouchEnabled());
    EXPECT_EQ(controller()->eaglView()->getDepthFormat(), 35056u);
    EXPECT_NE(cocos2d::Director::getInstance()->getOpenGLView(), nullptr);
    EXPECT_TRUE(PushClient::isStarted());
    EXPECT_EQ(PushClient::delegate(), controller());
    ASSERT_TRUE(app->hasNotificationSettings());
    const UIUserNotificationSettings& s = app->notificationSettings();
    EXPECT_EQ(s.types, 7u);
    ASSERT_EQ(s.categories.size(), 1u);
    EXPECT_EQ(s.categories[0].identifier, "ACTIONABLE");
    ASSERT_EQ(s.categories[0].actions.size(), 2u);
    EXPECT_EQ(s.categories[0].actions[0].identifier, "ACTION_ONE");
    EXPECT_EQ(s.categories[0].actions[0].title, "取消");
    EXPECT_EQ(s.categories[0].actions[1].identifier, "ACTION_TWO");
    EXPECT_EQ(s.categories[0].actions[1].title, "回复");
    EXPECT_TRUE(app->isRegisteredForRemoteNotifications());
}

TEST_F(Shell, RotatingToPortraitLeavesTheGameInLandscape) {
    RootViewController* root = controller()->viewController();
    EXPECT_EQ(root->supportedInterfaceOrientations(), 24u);
    root->deviceRotated(UIInterfaceOrientationPortrait);
    EXPECT_EQ(root->interfaceOrientation(), UIInterfaceOrientationLandscapeRight);
    root->deviceRotated(UIInterfaceOrientationPortraitUpsideDown);
    EXPECT_EQ(root->interfaceOrientation(), UIInterfaceOrientationLandscapeRight);
    // The other landscape side is accepted, and the shared controller stays turned that way after
    // this test.
    root->deviceRotated(UIInterfaceOrientationLandscapeLeft);
    EXPECT_EQ(root->interfaceOrientation(), UIInterfaceOrientationLandscapeLeft);
}

TEST_F(Shell, BackgroundStopsTheEngineFirstAndReturningReversesIt) {
    Order order;
    TEventHandle<Order> h(&order, &Order::onLifeCycle);
    TMessage::getInstance()->listenMsg(915, h);
    TMessage::getInstance()->listenMsg(916, h);
    ZVSDK_delegate* sdk = ZVSDK_delegate::getInst();
    UIApplication* app = UIApplication::sharedApplication();

    const size_t before = sdk->journal().size();
    app->sendBackground();
    EXPECT_FALSE(cocos2d::Director::getInstance()->isAnimating());
    // Exactly one of the two events was posted on the way to the background.
    ASSERT_EQ(order.journalSizeAt.size(), 1u);
    EXPECT_EQ(order.journalSizeAt[0], before);  // the service had not been told yet
    EXPECT_EQ(sdk->journal().back(), "applicationWillBackground");

    const size_t middle = sdk->journal().size();
    app->sendForeground();
    EXPECT_TRUE(cocos2d::Director::getInstance()->isAnimating());
    ASSERT_EQ(order.journalSizeAt.size(), 2u);
    // On the way back, too, the event comes before the service is told; its two entries then land
    // at middle and middle + 1.
    EXPECT_EQ(order.journalSizeAt[1], middle);
    ASSERT_GE(sdk->journal().size(), middle + 2);
    EXPECT_EQ(sdk->journal()[middle], "applicationWillEnterForeground");
    EXPECT_EQ(sdk->journal()[middle + 1], "applicationDidBecomeActive");

    // The handler points at the local order object, so both registrations must go before it does.
    TMessage::getInstance()->removeMsg(915, h);
    TMessage::getInstance()->removeMsg(916, h);
}

TEST_F(Shell, DeviceTokenGoesToThePushClientAsTextAndToTheServiceRaw) {
    // The bytes 0x01 and 0x00 show that each byte gives two lowercase digits, leading zero kept,
    // and that a zero byte does not cut the text short.
    const std::vector<unsigned char> token = {0xab, 0x01, 0xff, 0x00};
    UIApplication::sharedApplication()->sendDeviceToken(token);
    EXPECT_EQ(PushClient::deviceToken(), "ab01ff00");
    EXPECT_EQ(ZVSDK_delegate::journal().back(), "didRegisterForRemoteNotificationsWithDeviceToken");
}

TEST_F(Shell, OlderSystemsRegisterByTypes) {
    UIDevice::setSystemVersion(7.0f);
    controller()->registerRemoteNotification();
    EXPECT_EQ(UIApplication::sharedApplication()->remoteNotificationTypes(), 7u);
    // The version is shared by the whole process, so it is raised again for later tests.
    UIDevice::setSystemVersion(9.0f);
}

TEST_F(Shell, UrlsAndPayloadsAreHandedOn) {
    UIApplication* app = UIApplication::sharedApplication();
    EXPECT_TRUE(controller()->handleOpenURL(app, "game://back"));
    EXPECT_TRUE(controller()->openURLSourceApplication(app, "com.example", "game://back"));
    EXPECT_EQ(ZVSDK_delegate::getInst()->journal().back(), "openURL");
    controller()->pushPayloadReceived({'h', 'i'}, "task-1", "msg-2");
    ASSERT_FALSE(PushClient::feedback().empty());
    EXPECT_EQ(PushClient::feedback().back().action, 90001);
    EXPECT_EQ(PushClient::feedback().back().taskId, "task-1");
    // Starts at -1 so that a handler that was never called differs from one that was given 0.
    int fetched = -1;
    controller()->performFetchWithCompletionHandler(app, [&fetched](int r) { fetched = r; });
    EXPECT_EQ(fetched, 0);
    // An exact count: a resume made by the launch or by another test would show up here as well.
    EXPECT_EQ(PushClient::resumeCount(), 1);
}

}  // namespace
