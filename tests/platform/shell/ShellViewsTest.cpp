/*
 * Runs the shell's views, timers, text field and image runs on a hand-driven clock, and its
 * keychain on files in a directory of its own. UIClock is shared static state, so the first
 * fixture empties it and switches it to manual around each test; after that, timers, animations
 * and image runs move on when a test calls advance(). The keychain fixture redirects the writable
 * path of the shared FileUtils instance and puts the old one back afterwards. Its tests write
 * through Keychain, then read or alter the stored file directly to see what get() makes of it.
 */
#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/FileUtils.h"
#include "shell/Keychain.h"
#include "shell/NSTimer.h"
#include "shell/UIButton.h"
#include "shell/UIClock.h"
#include "shell/UIImageView.h"
#include "shell/UITextField.h"
#include "shell/UIView.h"
#include "shell/UIViewController.h"
#include "support/ProcessTempDir.h"

namespace {

// Resets on both sides of a test, so no timer scheduled by one test can fire in the next, and
// hands the clock back in its non-manual mode.
class ShellViews : public ::testing::Test {
protected:
    void SetUp() override {
        UIClock::reset();
        UIClock::setManual(true);
    }
    void TearDown() override {
        UIClock::reset();
        UIClock::setManual(false);
    }
};

TEST_F(ShellViews, TimersFireOnTheClockAndStopWhenInvalidated) {
    std::vector<double> ticks, once;
    auto repeating = NSTimer::scheduledTimer(1.0, true, [&] { ticks.push_back(UIClock::now()); });
    NSTimer::scheduledTimer(2.5, false, [&] { once.push_back(UIClock::now()); });
    // One advance across several due times must run each tick at its own moment: the repeating
    // timer reads 1, 2 and 3 and the single one 2.5, not 3.2 for all of them.
    UIClock::advance(3.2);
    EXPECT_EQ(ticks, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(once, (std::vector<double>{2.5}));
    repeating->invalidate();
    UIClock::advance(5);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(once.size(), 1u);
    // Neither the invalidated repeating timer nor the fired single one may stay in the clock's
    // list.
    EXPECT_EQ(UIClock::pending(), 0);
}

TEST_F(ShellViews, ATimerMayStopItselfFromItsOwnTick) {
    int fired = 0;
    std::shared_ptr<NSTimer> timer;
    // The work captures the pointer by reference because it is assigned only once scheduledTimer
    // returns; a copy taken here would still be null. The first tick comes during advance(), when
    // it is set. Ten seconds have room for ten ticks, and the second one ends the run.
    timer = NSTimer::scheduledTimer(1.0, true, [&] {
        if (++fired == 2) timer->invalidate();
    });
    UIClock::advance(10);
    EXPECT_EQ(fired, 2);
}

// A screen held by a timer's work cancels its other timers when it ends, as the entry
// countdown does; emptying the clock must not end it while the clock's list is being cleared.
TEST_F(ShellViews, AWorkThatCancelsTimersWhenItEndsIsSafeToResetAway) {
    // The destructor calls back into UIClock, so destroying the work that owns this object
    // re-enters the clock.
    struct CancelsOnEnd {
        std::vector<long long> others;
        ~CancelsOnEnd() {
            for (long long id : others) UIClock::cancel(id);
        }
    };
    int ran = 0;
    auto holder = std::make_shared<CancelsOnEnd>();
    // This work shares ownership of the holder. Once the local pointer is dropped below, the work
    // has the last reference, so the destructor runs inside UIClock::reset() and cancels three
    // timers that the same reset is removing. The timer at 5 is not in the holder's list and goes
    // by the reset alone.
    UIClock::schedule(1, [holder, &ran] { ++ran; });
    for (double at : {2.0, 3.0, 4.0}) holder->others.push_back(UIClock::schedule(at, [&ran] { ++ran; }));
    UIClock::schedule(5, [&ran] { ++ran; });
    holder.reset();
    UIClock::reset();
    EXPECT_EQ(UIClock::pending(), 0);
    // The clock must still take work after such a reset. Six seconds is longer than each earlier
    // delay, so any survivor would add 1 and the total would not be exactly 10.
    UIClock::schedule(1, [&ran] { ran += 10; });
    UIClock::advance(6);
    EXPECT_EQ(ran, 10);
}

TEST_F(ShellViews, AnAnimatedFrameIsNewAtOnceAndDrawnOnTheWayUntilTheEnd) {
    UIView view(nullptr, cocos2d::Rect(100, 0, 50, 20));
    bool done = false;
    // Setting the frame inside the block changes frame() at once, while presentationFrame()
    // travels from 100 to 0 over the half second. At 0.25 s it is halfway, at 50, and the
    // completion has not run yet.
    UIView::animate(0.5, [&] { view.setFrame(cocos2d::Rect(0, 0, 50, 20)); }, [&](bool) { done = true; });
    EXPECT_EQ(view.frame().origin.x, 0);
    EXPECT_EQ(view.presentationFrame().origin.x, 100);
    UIClock::advance(0.25);
    EXPECT_FLOAT_EQ(view.presentationFrame().origin.x, 50);
    EXPECT_FALSE(done);
    UIClock::advance(0.25);
    EXPECT_EQ(view.presentationFrame().origin.x, 0);
    EXPECT_TRUE(done);
}

TEST_F(ShellViews, ASuperviewKeepsItsSubviewsUntilTheyAreRemoved) {
    UIView root(nullptr, cocos2d::Rect(0, 0, 100, 100));
    auto child = std::make_shared<UIView>(nullptr, cocos2d::Rect(0, 0, 10, 10));
    child->setTag(7);
    // Watches the view's lifetime without extending it: after child.reset() the superview's
    // reference is the only one left.
    std::weak_ptr<UIView> watch = child;
    root.addSubview(child);
    child.reset();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(root.viewWithTag(7), watch.lock().get());
    // The lookup gives a plain pointer. Removal drops the last owner and destroys the view, so
    // that pointer must not be used after this call.
    root.viewWithTag(7)->removeFromSuperview();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(root.subviews().empty());
    EXPECT_EQ(root.viewWithTag(7), nullptr);
}

TEST_F(ShellViews, TheTopMostVisibleViewTakesTheTouch) {
    UIView root(nullptr, cocos2d::Rect(0, 0, 100, 100));
    int under = 0, over = 0;
    auto back = std::make_shared<UIButton>(nullptr, cocos2d::Rect(0, 0, 100, 100));
    back->setAction([&](UIButton*) { ++under; });
    auto front = std::make_shared<UIButton>(nullptr, cocos2d::Rect(10, 10, 20, 20));
    front->setAction([&](UIButton*) { ++over; });
    root.addSubview(back);
    root.addSubview(front);
    // The touch at (15, 15) lies inside both buttons, and the front one was added last. Hidden, it
    // lets the touch through to the back button. Disabled, it still takes the touch: neither
    // action runs, yet touchBegan returns true.
    const struct {
        bool frontHidden, frontEnabled;
        int under, over;
    } cases[] = {{false, true, 0, 1}, {true, true, 1, 0}, {false, false, 0, 0}};
    for (const auto& c : cases) {
        under = over = 0;
        front->setHidden(c.frontHidden);
        front->setEnabled(c.frontEnabled);
        EXPECT_TRUE(root.touchBegan(cocos2d::Vec2(15, 15)));
        EXPECT_EQ(under, c.under);
        EXPECT_EQ(over, c.over);
    }
}

TEST_F(ShellViews, AControllerForgetsAViewThatEndedBeforeIt) {
    UIViewController controller;
    auto view = std::make_unique<UIView>();
    controller.setView(view.get());
    EXPECT_EQ(view->nextResponder(), &controller);
    // The controller was given a plain pointer and does not own the view, so the view's end has to
    // clear it; otherwise view() would hand out a dangling pointer. The same happens at the end of
    // the test, where next is destroyed before controller.
    view.reset();
    EXPECT_EQ(controller.view(), nullptr);
    UIView next;
    controller.setView(&next);
    EXPECT_EQ(next.nextResponder(), &controller);
}

// Refuses line breaks and any change that starts at position 3 or later, so typed text stops at
// three characters. It also counts the breaks it was offered.
class RefuseAfterThree : public UITextFieldDelegate {
public:
    bool shouldChangeCharacters(UITextField*, int start, int, const std::string& r) override {
        if (r == "\n") ++breaks;
        return r != "\n" && start < 3;
    }
    int breaks = 0;
};

TEST_F(ShellViews, TypingOffersEachCharacterToTheDelegate) {
    UITextField field;
    RefuseAfterThree delegate;
    field.setDelegate(&delegate);
    // a, b and 密 go in at positions 0, 1 and 2; the break between them is offered, counted and
    // refused without ending the edit; 码 and x would start at 3 and are refused. length() counts
    // characters, not UTF-8 bytes, of which this text has five.
    field.type("ab\n密码x");
    EXPECT_EQ(field.text(), "ab密");
    EXPECT_EQ(field.length(), 3);
    EXPECT_EQ(delegate.breaks, 1);
    EXPECT_TRUE(field.isEditing());
}

TEST_F(ShellViews, AnImageRunPlaysItsFramesOnceThenStops) {
    UIImageView view;
    view.setAnimationImages({"a", "b", "c"});
    view.setAnimationDuration(0.3);
    view.setAnimationRepeatCount(1);
    view.startAnimating();
    // The times are steps, not absolute moments: the checks fall at 0.05, 0.15, 0.25 and 0.35 s.
    // With three frames in 0.3 s, that is the middle of each frame, clear of rounding at the
    // borders, and then past the end, where no image is left.
    const struct {
        double at;
        const char* image;
    } cases[] = {{0.05, "a"}, {0.1, "b"}, {0.1, "c"}, {0.1, ""}};
    for (const auto& c : cases) {
        UIClock::advance(c.at);
        EXPECT_EQ(view.currentImage(), c.image) << UIClock::now();
    }
    EXPECT_FALSE(view.isAnimating());
}

// Gives each test a directory named after it, so that no test in this fixture reads the items or
// key another one wrote.
class KeychainFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the path is replaced below, since TearDown restores this value.
        saved_ = cocos2d::FileUtils::getInstance()->getWritablePath();
        const std::string dir = processTempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::create_directories(dir);
        cocos2d::FileUtils::getInstance()->setWritablePath(dir);
    }
    void TearDown() override { cocos2d::FileUtils::getInstance()->setWritablePath(saved_); }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Keeps the permission bits and masks off the file type. The struct starts zeroed, so a stat
    // that fails without filling it yields 0, which cannot match the expected 0600.
    static unsigned mode(const std::string& path) {
        struct stat st{};
        ::stat(path.c_str(), &st);
        return st.st_mode & 0777;
    }
    std::string saved_;
};

TEST_F(KeychainFile, ValuesComeBackButTheFileShowsNone) {
    const std::string digest = "e10adc3949ba59abbe56e057f20f883e";
    ASSERT_TRUE(Keychain::set("account", "ac", "hero01"));
    ASSERT_TRUE(Keychain::set("account", "pw", digest));
    std::string value;
    ASSERT_TRUE(Keychain::get("account", "pw", value));
    EXPECT_EQ(value, digest);
    ASSERT_TRUE(Keychain::get("account", "ac", value));
    EXPECT_EQ(value, "hero01");
    EXPECT_FALSE(Keychain::get("account", "other", value));
    // Kept for two purposes: to search for the values as plain text, and to compare with the file
    // after the same value is written again.
    const std::string file = read(Keychain::filePath());
    EXPECT_EQ(file.find(digest), std::string::npos);
    EXPECT_EQ(file.find("hero01"), std::string::npos);
    EXPECT_EQ(file.find("6865726f3031"), std::string::npos);  // nor the name in hex
    // Both the items and the key that opens them are readable and writable by the owner alone.
    EXPECT_EQ(mode(Keychain::filePath()), 0600u);
    EXPECT_EQ(mode(Keychain::keyPath()), 0600u);
    // A fresh nonce per write: the same value seals differently.
    ASSERT_TRUE(Keychain::set("account", "ac", "hero01"));
    EXPECT_NE(read(Keychain::filePath()), file);
}

TEST_F(KeychainFile, ATamperedOrMovedItemReadsAsAbsent) {
    ASSERT_TRUE(Keychain::set("account", "ac", "hero01"));
    std::string text = read(Keychain::filePath());
    // The sealed value moved to another account name does not open.
    std::string moved = text;
    // The item's name stands in clear between tabs, so it can be swapped for one of equal length
    // while the sealed bytes stay as they were. That get() still fails shows the seal is tied to
    // the name.
    moved.replace(moved.find("\tac\t"), 4, "\tpw\t");
    std::ofstream(Keychain::filePath(), std::ios::trunc) << moved;
    std::string value;
    EXPECT_FALSE(Keychain::get("account", "pw", value));
    EXPECT_EQ(value, "");
    // One flipped digit of the sealed value does not open.
    text[text.size() - 3] = text[text.size() - 3] == '0' ? '1' : '0';
    std::ofstream(Keychain::filePath(), std::ios::trunc) << text;
    EXPECT_FALSE(Keychain::get("account", "ac", value));
    // Text that is no item line at all must also read as absent, not raise an error.
    std::ofstream(Keychain::filePath(), std::ios::trunc) << "garbage";
    EXPECT_FALSE(Keychain::get("account", "ac", value));
    // With the data unreadable and the key gone as well, get() still just reports absence.
    std::filesystem::remove(Keychain::keyPath());
    EXPECT_FALSE(Keychain::get("account", "ac", value));
}

}  // namespace
