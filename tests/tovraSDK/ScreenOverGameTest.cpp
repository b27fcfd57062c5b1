#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "ZVUIKit/ZVAppKit.h"
#include "ZVUIKit/ZVBackView.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/LayerColor.h"
#include "shell/UIButton.h"
#include "shell/UIClock.h"
#include "shell/UIScreen.h"
#include "shell/UIWindow.h"
#include "shell/UIWindowLayer.h"
#include "support/ScreenFixture.h"
#include "support/TestPaths.h"

namespace {

// The shell's views over a running red scene whose layer counts the touch phases it hears.
class ViewsOverGame : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIClock::reset();
        UIClock::setManual(true);
        cocos2d::LayerColor* red = cocos2d::LayerColor::create(cocos2d::Color4B(255, 0, 0, 255), 960, 640);
        scene_->addChild(red);
        auto* listener = cocos2d::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](cocos2d::Touch*, cocos2d::Event*) {
            ++began_;
            return true;
        };
        listener->onTouchMoved = [this](cocos2d::Touch*, cocos2d::Event*) { ++moved_; };
        listener->onTouchEnded = [this](cocos2d::Touch*, cocos2d::Event*) { ++ended_; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, red);
        frame(0);
    }
    void TearDown() override {
        window_.reset();
        ZVAppKit::reset();
        UIClock::reset();
        UIClock::setManual(false);
        ScreenTest::TearDown();
    }
    // A key window of that size in points, with the engine's surface as its root view.
    void makeWindow(float width, float height) {
        window_ = std::make_unique<UIWindow>(cocos2d::Rect(0, 0, width, height));
        host_ = std::make_shared<UIView>(&surface_, cocos2d::Rect(0, 0, width, height));
        host_->setBackgroundColor(UIColor::white());  // the surface is the scene: never painted over
        controller_.setView(host_.get());
        window_->setRootViewController(&controller_);  // its view is the window's content
        window_->makeKeyAndVisible();
    }
    static std::shared_ptr<UIView> box(UIView* parent, const cocos2d::Rect& frame, const UIColor& colour) {
        auto v = std::make_shared<UIView>(nullptr, frame);
        v->setBackgroundColor(colour);
        parent->addSubview(v);
        return v;
    }
    int sceneTouches() const { return began_ + moved_ + ended_; }
    struct PixelCase {
        int x, y, r, g, b;
        const char* what;
    };
    void expectPixels(std::initializer_list<PixelCase> cases) const {
        for (const auto& c : cases) EXPECT_TRUE(near(pixel(c.x, c.y), c.r, c.g, c.b)) << c.what;
    }

    int surface_ = 0;
    std::unique_ptr<UIWindow> window_;
    std::shared_ptr<UIView> host_;
    UIViewController controller_;
    int began_ = 0, moved_ = 0, ended_ = 0;
};

TEST_F(ViewsOverGame, TheKeyWindowsViewsAreDrawnAboveTheSceneBackToFront) {
    if (!drawing()) GTEST_SKIP() << "no GL context";
    makeWindow(960, 640);
    auto panel = box(host_.get(), cocos2d::Rect(100, 40, 200, 100), {0, 1, 0, 1});
    box(panel.get(), cocos2d::Rect(10, 10, 20, 20), {0, 0, 1, 1});
    auto scaled = box(host_.get(), cocos2d::Rect(400, 300, 100, 100), {1, 1, 0, 1});
    scaled->setScale(2, 2);
    box(scaled.get(), cocos2d::Rect(10, 10, 20, 20), {0, 1, 1, 1});
    box(host_.get(), cocos2d::Rect(700, 100, 100, 100), {1, 0, 1, 1})->setHidden(true);
    box(host_.get(), cocos2d::Rect(700, 400, 100, 100), {0, 0, 0, 0.5f});
    ASSERT_TRUE(render());
    savePicture("views_over_game");
    // GL points, y up: a view at window y and height h covers 640 - y - h to 640 - y.
    expectPixels({
        {200, 510, 0, 255, 0, "the panel (100..300, 500..600)"},
        {120, 580, 0, 0, 255, "the panel's child (110..130, 570..590)"},
        {390, 350, 0, 255, 255, "the child of the doubled view (370..410, 330..370)"},
        {360, 350, 255, 255, 0, "the doubled view, past its own frame (350..550, 190..390)"},
        {540, 200, 255, 255, 0, "the doubled view's far corner"},
        {750, 490, 255, 0, 0, "a hidden view: the scene"},
        {750, 190, 128, 0, 0, "half-clear black over the scene"},
        {900, 20, 255, 0, 0, "no view: the scene, not the surface's white"},
    });
}

TEST_F(ViewsOverGame, AViewThatTakesAFingerKeepsItsWholeTouchFromTheGame) {
    makeWindow(960, 640);
    int presses = 0;
    auto button = std::make_shared<UIButton>(nullptr, cocos2d::Rect(100, 40, 200, 100));
    button->setAction([&presses](UIButton*) { ++presses; });
    host_->addSubview(button);
    box(host_.get(), cocos2d::Rect(400, 300, 100, 100), {1, 1, 0, 1});  // takes nothing
    host_->addSubview(std::make_shared<ZVBackView>(nullptr, cocos2d::Rect(700, 400, 100, 100)));
    auto off = std::make_shared<UIButton>(nullptr, cocos2d::Rect(700, 40, 100, 100));
    off->setUserInteractionEnabled(false);
    off->setAction([&presses](UIButton*) { presses += 100; });
    host_->addSubview(off);
    const struct {
        float x, y;
        int presses, sceneBegan;
        const char* what;
    } cases[] = {
        {200, 550, 1, 0, "the button"},
        {450, 290, 0, 1, "a plain view lets it through"},
        {750, 190, 0, 0, "the backdrop keeps it"},
        {750, 550, 0, 1, "a button that takes no touches"},
        {900, 20, 0, 1, "beside every view"},
    };
    // A button in a doubled view, drawn at points 370..410 by 470..510.
    auto doubled = box(host_.get(), cocos2d::Rect(400, 500, 100, 100), {1, 1, 0, 1});
    doubled->setScale(2, 2);
    auto inner = std::make_shared<UIButton>(nullptr, cocos2d::Rect(10, 10, 20, 20));
    inner->setAction([&presses](UIButton*) { presses += 10; });
    doubled->addSubview(inner);
    const cocos2d::Vec2 at = UIWindowLayer::locationOf(inner.get());
    EXPECT_FLOAT_EQ(at.x, 390);
    EXPECT_FLOAT_EQ(at.y, 150);
    tap(at.x, at.y);
    EXPECT_EQ(presses, 10);
    EXPECT_EQ(began_, 0);
    for (const auto& c : cases) {
        presses = 0;
        began_ = moved_ = ended_ = 0;
        tap(c.x, c.y);
        EXPECT_EQ(presses, c.presses) << c.what;
        EXPECT_EQ(began_, c.sceneBegan) << c.what;
        EXPECT_EQ(ended_, c.sceneBegan) << c.what;
    }
    // A finger taken at its start stays the views', wherever it goes.
    began_ = moved_ = ended_ = 0;
    began(200, 550);
    moved(900, 20);
    ended(900, 20);
    EXPECT_EQ(sceneTouches(), 0);
    // One the game had at its start stays the game's, over a button too.
    presses = 0;
    began(900, 20);
    moved(200, 550);
    ended(200, 550);
    EXPECT_EQ(began_, 1);
    EXPECT_EQ(moved_, 1);
    EXPECT_EQ(ended_, 1);
    EXPECT_EQ(presses, 0);
}

TEST_F(ViewsOverGame, BeforeTheGameStartsTheViewsAreDrawnAloneWithNoFrameOfTheEngine) {
    if (!drawing()) GTEST_SKIP() << "no GL context";
    makeWindow(960, 640);
    box(host_.get(), cocos2d::Rect(100, 40, 200, 100), {0, 1, 0, 1});
    const unsigned int frames = director()->getTotalFrames();
    const double time = director()->getTotalTime();
    UIWindowLayer::drawAlone();
    if (frame_) frame_->release();
    frame_ = cocos2d::FrameCapture::captureFrame();
    ASSERT_NE(frame_, nullptr);
    frame_->retain();
    EXPECT_TRUE(near(pixel(200, 550), 0, 255, 0));
    EXPECT_TRUE(near(pixel(900, 20), 0, 0, 0)) << "the clear colour, not the scene";
    EXPECT_EQ(director()->getTotalFrames(), frames);
    EXPECT_EQ(director()->getTotalTime(), time);
}

// The SDK's login screen on a window of 1200 x 800 points over the 960 x 640 design: 0.8 of a
// unit per point, so the 960 x 640 screen covers 0..768 by 128..640 and the strip to its right
// is the game's.
TEST_F(ViewsOverGame, TheLoginScreenShowsOverTheGameAndOnlyTouchesBesideItReachTheGame) {
    cocos2d::FileUtils::getInstance()->addSearchPath(std::string(gameTestSourceDir()) + "/tools/sample_data/files/");
    UIDevice::setUserInterfaceIdiom(UIDevice::Phone);
    makeWindow(1200, 800);
    ZVAppKit::reset();
    ASSERT_TRUE(ZVAppKit::getInst()->showLoginView());
    UIClock::advance(0.5);  // the entrance has ended
    if (drawing()) {
        ASSERT_TRUE(render());
        savePicture("sdk_login_over_game");
        expectPixels({
            // The login button: points 290..670 by 360..416, its title in the middle.
            {256, 344, 242, 140, 26, "the login button"},
            // The form's panel: points 230..730 by 120..520.
            {200, 530, 245, 245, 240, "the form"},
            // Black at 0.4 over the red scene.
            {80, 600, 153, 0, 0, "the screen's shade"},
            {900, 300, 255, 0, 0, "beside the screen"},
            {400, 60, 255, 0, 0, "below the screen"},
        });
    }
    tap(80, 600);
    EXPECT_EQ(sceneTouches(), 0) << "the shade takes the touch";
    tap(900, 300);
    EXPECT_EQ(began_, 1);
    EXPECT_EQ(ended_, 1);
}

}  // namespace
