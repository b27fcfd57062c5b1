#include "RunScene.h"

#include <gtest/gtest.h>

#include "inc/GUILayer.h"
#include "support/ScreenFixture.h"

namespace {

// A full-screen window that swallows touches, as the town's reconnect dialog does, over a
// layer that counts the touches it takes, as the city does.
class WindowOverTheCity : public ScreenTest {
protected:
    struct City : cocos2d::Layer {
        bool onTouchBegan(cocos2d::Touch*, cocos2d::Event*) override {
            ++touches;
            return true;
        }
        int touches = 0;
    };
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        city_ = new City();
        city_->init();
        city_->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        city_->setTouchEnabled(true);
        scene_->addChild(city_, -1);
        city_->release();
        window_ = new GUILayer();
        window_->init();
        window_->addChild(cocos2d::Node::create());  // the window's root, which the effect scales
        scene_->addChild(window_);
        window_->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        window_->setSwallowsTouches(true);
        window_->setTouchEnabled(true);
        window_->release();  // the scene holds it
    }
    // The city takes a tap in a corner of the screen.
    bool cityTakesATap() {
        const int before = city_->touches;
        tap(10, 10);
        return city_->touches > before;
    }

    City* city_ = nullptr;
    GUILayer* window_ = nullptr;
};

// Confirmed in the frames just before the new link logs in, the dialog still shrinks when the
// re-login ends; a touch then would reach nothing, so the run holds its touches until it is gone.
TEST_F(WindowOverTheCity, AWindowShrinkingAwayHoldsTheRunsTouchesUntilItIsGone) {
    EXPECT_FALSE(runscene::windowLeaving()) << "a window that stays";
    EXPECT_FALSE(runscene::reloggingIn());
    window_->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
    EXPECT_TRUE(runscene::windowLeaving());
    EXPECT_TRUE(runscene::reloggingIn());
    EXPECT_FALSE(cityTakesATap()) << "the shrinking window takes it";
    frame(0.06f);
    EXPECT_TRUE(runscene::reloggingIn());
    frame(0.06f);
    frame(0);
    window_ = nullptr;  // gone with its effect
    EXPECT_FALSE(runscene::windowLeaving());
    EXPECT_FALSE(runscene::reloggingIn());
    EXPECT_TRUE(cityTakesATap());
}

}  // namespace
