/*
 * Checks the shell classes that carry UIKit names: values in NSDictionary, the UIApplication run
 * loop, recorded alerts and rotation in UIViewController. The application object is shared, so
 * ApplicationTest resets it before and after each test. The run loop tests pass a delegate that
 * logs its calls and a tick function whose result decides whether the loop goes on.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "shell/NSDictionary.h"
#include "shell/UIAlertView.h"
#include "shell/UIApplication.h"
#include "shell/UIViewController.h"

namespace {

struct CodeCase {
    const char* name;
    const char* text;
    long long value;
};
class IntegerValue : public ::testing::TestWithParam<CodeCase> {};

TEST_P(IntegerValue, TakesTheLeadingDigits) {
    NSDictionary d;
    d.setString("code", GetParam().text);
    EXPECT_EQ(d.integerForKey("code"), GetParam().value);
}

// Reading stops at the first character that is no digit, so "12ab" gives 12. "abc" gives 0 just as
// "0" does; the value alone cannot tell them apart.
INSTANTIATE_TEST_SUITE_P(Codes, IntegerValue, ::testing::Values(
    CodeCase{"zero", "0", 0}, CodeCase{"failure", "999", 999}, CodeCase{"word", "abc", 0},
    CodeCase{"digitsThenWord", "12ab", 12}, CodeCase{"negative", "-3", -3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NSDictionaryTest, KindsStaySeparate) {
    NSDictionary d;
    int called = 0;
    // The number needs more than 32 bits, so a narrower store would change it.
    d.setNumber("userId", 1234567890123LL).setBlock("callback", [&called](const NSDictionary&) { ++called; });
    EXPECT_TRUE(d.isNumber("userId"));
    EXPECT_EQ(d.stringForKey("userId"), "1234567890123");
    EXPECT_EQ(d.stringForKey("callback"), "");
    // Asking for a block under a number's key gives an empty function, which must not be called.
    EXPECT_EQ(d.blockForKey("userId"), nullptr);
    d.blockForKey("callback")(NSDictionary());
    EXPECT_EQ(called, 1);
    EXPECT_EQ(d.integerForKey("missing"), 0);
}

// Records the life-cycle calls it gets.
class RecordingDelegate : public UIApplicationDelegate {
public:
    bool didFinishLaunchingWithOptions(UIApplication*, const NSDictionary&) override {
        calls.push_back("launch");
        return true;
    }
    void applicationDidBecomeActive(UIApplication*) override { calls.push_back("active"); }
    void applicationWillResignActive(UIApplication*) override { calls.push_back("resign"); }
    void applicationDidEnterBackground(UIApplication*) override { calls.push_back("background"); }
    void applicationWillEnterForeground(UIApplication*) override { calls.push_back("foreground"); }
    void applicationWillTerminate(UIApplication*) override { calls.push_back("terminate"); }
    std::vector<std::string> calls;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { UIApplication::reset(); }
    void TearDown() override { UIApplication::reset(); }
    UIApplication* app() { return UIApplication::sharedApplication(); }
};

TEST_F(ApplicationTest, WorkQueuedFromAnotherThreadRunsOnTheRunLoop) {
    std::thread::id ranOn;
    std::thread other([&] { app()->dispatchMain([&] { ranOn = std::this_thread::get_id(); }); });
    other.join();
    // A default id belongs to no thread. The other thread has been joined by now, so the work was
    // queued but has not run.
    EXPECT_EQ(ranOn, std::thread::id());
    app()->drainMainQueue();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ApplicationTest, SignalsSendTheAppToTheBackgroundAndBack) {
    RecordingDelegate d;
    int ticks = 0;
    // Tick 1 brings resign and background, tick 2 changes nothing, tick 3 brings foreground and
    // active. Tick 4 returns false, which ends the loop and brings terminate.
    app()->run(&d, [&] {
        ++ticks;
        if (ticks == 1) std::raise(SIGUSR1);
        if (ticks == 2) std::raise(SIGUSR1);  // already in the background: nothing more
        if (ticks == 3) std::raise(SIGUSR2);
        return ticks < 4;
    });
    EXPECT_EQ(d.calls, (std::vector<std::string>{"launch", "active", "resign", "background", "foreground", "active",
                                                 "terminate"}));
}

TEST_F(ApplicationTest, TerminateEndsTheRunLoopAndAlertsAreRecorded) {
    RecordingDelegate d;
    // The list of shown alerts is static and outlives a test, so it is emptied before the count
    // below.
    UIAlertView::clearShown();
    int ticks = 0;
    app()->run(&d, [&] {
        if (++ticks == 2) {
            UIAlertView{"title", "reason", {"ok"}, nullptr}.show();
            app()->terminate();
        }
        // The tick never asks to stop, so only terminate() can end the loop, and it must do so
        // before a third tick.
        return true;
    });
    EXPECT_EQ(ticks, 2);
    ASSERT_EQ(UIAlertView::shown().size(), 1u);
    EXPECT_EQ(UIAlertView::shown()[0].message, "reason");
}

// Allows the two landscape orientations and counts the rotations it is told about.
class LandscapeOnly : public UIViewController {
public:
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation o) override {
        return o == UIInterfaceOrientationLandscapeLeft || o == UIInterfaceOrientationLandscapeRight;
    }
    unsigned supportedInterfaceOrientations() override { return UIInterfaceOrientationMaskLandscape; }
    bool shouldAutorotate() override { return true; }
    void didRotateFromInterfaceOrientation(UIInterfaceOrientation) override { ++rotations; }
    int rotations = 0;
};

TEST(ViewControllerTest, RotationFollowsOnlyAllowedOrientations) {
    LandscapeOnly c;
    c.deviceRotated(UIInterfaceOrientationPortrait);
    // Portrait is refused: the controller still reports a landscape orientation, and this turn is
    // missing from the count of 1 below.
    EXPECT_EQ(c.interfaceOrientation(), UIInterfaceOrientationLandscapeRight);
    c.deviceRotated(UIInterfaceOrientationLandscapeLeft);
    EXPECT_EQ(c.interfaceOrientation(), UIInterfaceOrientationLandscapeLeft);
    EXPECT_EQ(c.rotations, 1);
}

}  // namespace
