/*
 * Plays the splash sequence of ZVSDK_delegate_oc on a hand-driven clock and checks which views it
 * shows, when it calls back and when its host view is empty again. A test first writes a
 * configuration and image files into a folder of its own, which SetUp has made the engine's only
 * search path. It then calls play(), which builds a window and starts the sequence, and advances
 * UIClock along the timeline. Both callbacks land in events_ with their clock time. Delegate,
 * clock and search paths outlive a test, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ZVSDK_delegate_oc.h"
#include "engine/FileUtils.h"
#include "shell/UIClock.h"
#include "shell/UIScreen.h"
#include "shell/UIWindow.h"
#include "support/ProcessTempDir.h"

namespace {

// Times compare exactly, so an expected value must be the very double the sequence computes,
// rounding included.
struct Event {
    std::string what;
    double at;
    bool operator==(const Event& o) const { return what == o.what && at == o.at; }
};

class Splash : public ::testing::Test {
protected:
    void SetUp() override {
        UIClock::reset();
        UIClock::setManual(true);
        ZVSDK_delegate_oc::reset();
        ZVSDK_delegate_oc::Codes codes;
        // The configuration's "game" and "channel" are matched against these codes; a channel's
        // index here is the index channelFlag() takes.
        codes.siblingGame = "sib";
        codes.newEditionGame = "neo";
        codes.portraitGame = "tall";
        codes.channels[0] = "chanA";
        codes.channels[1] = "chanB";
        codes.channels[2] = "chanC";
        codes.channels[3] = "chanD";
        ZVSDK_delegate_oc::setCodes(codes);
        bundle_ = processTempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::create_directories(bundle_ + "tovra");
        // Saved before the paths are replaced. A second SetUp without a TearDown between would
        // save the test's own folder instead.
        saved_ = cocos2d::FileUtils::getInstance()->getSearchPaths();
        cocos2d::FileUtils::getInstance()->setSearchPaths({bundle_});
        ZVSDK_delegate_oc::setStartCallback([this](const NSDictionary&) { events_.push_back({"start", UIClock::now()}); });
    }
    // Tests also call this halfway to start afresh, so it must bear running more than once. It
    // leaves events_, the window and the files on disk as they are.
    void TearDown() override {
        UIClock::reset();
        UIClock::setManual(false);
        ZVSDK_delegate_oc::reset();
        cocos2d::FileUtils::getInstance()->setSearchPaths(saved_);
    }

    // Writes the configuration as plain text under a .png name, frames numbered from 00 (30 gives
    // 00 to 29) and at most three company images, the size of the array. Files of an earlier call
    // stay unless overwritten, so a smaller count removes nothing.
    void files(const std::string& config, int logoFrames, int companyImages) {
        std::ofstream(bundle_ + "tovra/adChannel.png") << config;
        for (int i = 0; i < logoFrames; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, "tovra/tovra_%02d.png", i);
            std::ofstream(bundle_ + name) << "png";
        }
        const char* images[] = {"splash_screen.jpg", "splash_screen_2.jpg", "splash_screen_3.jpg"};
        for (int i = 0; i < companyImages; ++i) std::ofstream(bundle_ + "tovra/" + images[i]) << "jpg";
    }

    // A host of the given size as the key window's root view, then the sequence.
    void play(float width = 960, float height = 640) {
        window_ = std::make_unique<UIWindow>(cocos2d::Rect(0, 0, width, height));
        host_ = std::make_unique<UIView>(nullptr, cocos2d::Rect(0, 0, width, height));
        controller_.setView(host_.get());
        window_->setRootViewController(&controller_);
        window_->makeKeyAndVisible();
        NSDictionary d;
        // d is gone when play() returns, yet the block may run later: after a logo it is called
        // about 1.5 s on.
        d.setBlock("callback", [this](const NSDictionary&) { events_.push_back({"splash", UIClock::now()}); });
        EXPECT_EQ(ZVSDK_delegate_oc::showLogo(&d), "ok");
    }
    UIImageView* backdrop() const { return ZVSDK_delegate_oc::inst()->backgroundShowView.get(); }
    // The last subview is the topmost one; the empty check comes first because back() needs an
    // element.
    bool backdropShown() const { return !host_->subviews().empty() && host_->subviews().back() == backdrop(); }

    std::string bundle_;
    std::vector<std::string> saved_;
    std::vector<Event> events_;
    std::unique_ptr<UIWindow> window_;
    std::unique_ptr<UIView> host_;
    UIViewController controller_;
};

// With the logo flag and two company images, both callbacks come at about 1.5 s, then each image
// lasts 1 s, so the host is empty at about 3.5 s.
TEST_F(Splash, LogoThenCompanyImagesWithTheGameStartingUnderneath) {
    files(R"({"tovra_splash":1,"channel":"x","game":"main"})", 30, 2);
    play();
    ASSERT_TRUE(backdropShown());
    EXPECT_TRUE(backdrop()->backgroundColor() == (UIColor{57 / 255.f, 57 / 255.f, 57 / 255.f, 1}));
    UIImageView* logo = ZVSDK_delegate_oc::inst()->showView.get();
    EXPECT_EQ(logo->animationImages().size(), 30u);
    EXPECT_EQ(logo->animationImages()[9], "tovra/tovra_09.png");
    EXPECT_DOUBLE_EQ(logo->animationDuration(), 2.1);
    EXPECT_EQ(logo->superview(), backdrop());
    UIClock::advance(1.49);
    EXPECT_TRUE(events_.empty());
    // The clock now stands at 1.5, just past the end at about 1.4999999. The events carry that end
    // and not 1.5, so a callback sees the time it was due.
    UIClock::advance(0.01);
    // 2.1 - 0.6 in single precision.
    const double end = static_cast<double>(2.1f - 0.6f);
    EXPECT_EQ(events_, (std::vector<Event>{{"splash", end}, {"start", end}}));
    EXPECT_EQ(logo->superview(), nullptr);
    UIImageView* company = ZVSDK_delegate_oc::inst()->showViewTwo.get();
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->animationImages(), (std::vector<std::string>{"tovra/splash_screen.jpg", "tovra/splash_screen_2.jpg"}));
    EXPECT_TRUE(backdropShown());
    // 1.5 + 1.99 = 3.49 is still inside the second image; the next 0.02 goes past 3.5.
    UIClock::advance(1.99);
    EXPECT_TRUE(backdropShown());
    UIClock::advance(0.02);
    EXPECT_TRUE(host_->subviews().empty());
    EXPECT_EQ(events_.size(), 2u);
}

// The gap between callbacksAt and goneAt is the company images' time: 1 s each, or 4 s for a
// single image with the first channel code. "start" comes first only in the row with a logo and no
// company images. Missing logo frames do not shorten the logo's wait.
TEST_F(Splash, TheTimelineFollowsTheConfigurationAndTheImagesThatExist) {
    const struct {
        const char* what;
        const char* config;
        int frames, images;
        std::vector<std::string> order;
        double callbacksAt;
        double goneAt;  // when the host is empty again
    } cases[] = {
        {"logo without company images", R"({"tovra_splash":1})", 30, 0, {"start", "splash"}, 2.1f - 0.6f, 2.1f - 0.6f},
        {"no logo flag, three images", R"({"channel":"x"})", 30, 3, {"splash", "start"}, 0, 3},
        {"one image, first channel code, sibling game", R"({"channel":"chanA","game":"sib"})", 0, 1, {"splash", "start"}, 0, 4},
        {"two images, first channel code", R"({"channel":"chanA"})", 0, 2, {"splash", "start"}, 0, 2},
        {"sibling game without flags", R"({"tovra_splash":1,"channel":"x","game":"sib"})", 30, 2, {"splash", "start"}, 0, 0},
        {"new-edition game skips the logo", R"({"tovra_splash":1,"game":"neo"})", 30, 1, {"splash", "start"}, 0, 1},
        {"logo flag other than 1", R"({"tovra_splash":2})", 30, 1, {"splash", "start"}, 0, 1},
        {"no logo frames at all", R"({"tovra_splash":1})", 0, 1, {"splash", "start"}, 2.1f - 0.6f, 2.1f - 0.6f + 1},
        {"missing configuration", "", 30, 2, {"splash", "start"}, 0, 2},
        {"configuration not JSON", "{oops", 30, 1, {"splash", "start"}, 0, 1},
    };
    for (const auto& c : cases) {
        // The framework has already run SetUp for the first row, hence TearDown first. The folder
        // is emptied before SetUp makes it again, or the three images of one row would lengthen
        // the rows after it.
        TearDown();
        std::filesystem::remove_all(bundle_);
        SetUp();
        events_.clear();
        // An empty text stands for no file at all, and files() always writes one, so it is removed
        // again.
        if (std::string(c.config).empty()) {
            files("", c.frames, c.images);
            std::filesystem::remove(bundle_ + "tovra/adChannel.png");
        } else {
            files(c.config, c.frames, c.images);
        }
        play();
        UIClock::advance(c.callbacksAt);
        ASSERT_EQ(events_.size(), 2u) << c.what;
        EXPECT_EQ(events_[0].what, c.order[0]) << c.what;
        EXPECT_EQ(events_[1].what, c.order[1]) << c.what;
        EXPECT_DOUBLE_EQ(events_[0].at, c.callbacksAt) << c.what;
        // Where both times are equal the backdrop goes together with the callbacks, and there is
        // no moment in between to look at.
        if (c.goneAt > c.callbacksAt) {
            UIClock::advance(c.goneAt - c.callbacksAt - 0.01);
            EXPECT_FALSE(host_->subviews().empty()) << c.what;
            UIClock::advance(0.01);
        }
        EXPECT_TRUE(host_->subviews().empty()) << c.what;
        EXPECT_EQ(events_.size(), 2u) << c.what;
    }
}

TEST_F(Splash, APortraitHostGetsALandscapeBackdropExceptForThePortraitGame) {
    files(R"({"channel":"x"})", 0, 1);
    play(320, 480);
    EXPECT_EQ(backdrop()->frame().size.width, 480);
    EXPECT_EQ(backdrop()->frame().size.height, 320);
    ASSERT_NE(ZVSDK_delegate_oc::inst()->showViewTwo, nullptr);
    EXPECT_EQ(ZVSDK_delegate_oc::inst()->showViewTwo->frame().size.width, 480);
    EXPECT_EQ(ZVSDK_delegate_oc::inst()->showViewTwo->frame().size.height, 320);
    // The logo is 3.5 times narrower than the turned backdrop's 480 points, and has its frame
    // though this configuration plays no logo.
    EXPECT_FLOAT_EQ(ZVSDK_delegate_oc::inst()->showView->frame().size.width, 480 / 3.5f);

    TearDown();
    SetUp();
    files(R"({"channel":"x","game":"tall","tovra_splash":1})", 30, 0);
    std::ofstream(bundle_ + "tovra/tovra_29.png") << "png";
    play(320, 480);
    EXPECT_EQ(backdrop()->frame().size.width, 320);
    EXPECT_EQ(backdrop()->frame().size.height, 480);
    UIImageView* logo = ZVSDK_delegate_oc::inst()->showView.get();
    // Thirty frames exist, but the portrait game's logo holds just the last one, centred at half
    // of 320 x 480.
    EXPECT_EQ(logo->animationImages(), (std::vector<std::string>{"tovra/tovra_29.png"}));
    EXPECT_EQ(logo->frame().size.width, 140);
    EXPECT_EQ(logo->center().x, 160);
    EXPECT_EQ(logo->center().y, 240);
}

TEST_F(Splash, AChannelFlagOnceSetStaysSet) {
    files(R"({"channel":"chanC"})", 0, 1);
    play();
    EXPECT_TRUE(ZVSDK_delegate_oc::channelFlag(2));
    EXPECT_FALSE(ZVSDK_delegate_oc::channelFlag(0));
    // The single image lasts 4 s, so the first sequence is over before the second play() replaces
    // the window and host.
    UIClock::advance(5);
    // Later runs with two images set nothing, and clear nothing: 4 s per image.
    files(R"({"channel":"chanA"})", 0, 2);
    events_.clear();
    play();
    EXPECT_FALSE(ZVSDK_delegate_oc::channelFlag(0));
    EXPECT_TRUE(ZVSDK_delegate_oc::channelFlag(2));
    // Two images at 4 s make 8 s, where the same files without a channel flag would take 2 s.
    UIClock::advance(7.99);
    EXPECT_FALSE(host_->subviews().empty());
    UIClock::advance(0.02);
    EXPECT_TRUE(host_->subviews().empty());
}

}  // namespace
