/*
 * Checks how a 960 by 640 design area is fitted to screens of other shapes. Each case builds a
 * view of a given frame size, lets GameScreenAutoAdaptation set the design size on it, and
 * compares scales, visible area, origin and anchor points with values worked out by hand. The view
 * must be in the Director before the object under test is created, since its screen size is read
 * before setLsSize is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/PoolManager.h"
#include "inc/GameScreenAutoAdaptation.h"

namespace {

// Worked by hand: sx = frame w / 960, sy = frame h / 640, e = max / min, design resolution
// e * (960, 640); the no-border view scale is max(frame / design) per axis, the visible size
// frame / that scale, the origin half of what the crop removes; W, H = frame / min(sx, sy).
struct ScreenCase {
    // The name also becomes the test's suffix, so it may hold only letters, digits and
    // underscores.
    const char* name;
    float frameW, frameH;
    float e, designW, designH, scale;
    float visibleW, visibleH, originX, originY;
    float w, h;
};

class ScreenAdaptation : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        // The Director is a singleton; dropping it first keeps an earlier case's view and design
        // size out of this one.
        cocos2d::Director::destroyInstance();
        const ScreenCase& c = GetParam();
        cocos2d::Director::getInstance()->setOpenGLView(
            cocos2d::GLView::createWithRect("adaptation", cocos2d::Rect(0, 0, c.frameW, c.frameH)));
    }
    void TearDown() override {
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
    }
};

TEST_P(ScreenAdaptation, FitsTheDesignAreaToTheScreen) {
    const ScreenCase& c = GetParam();
    GameScreenAutoAdaptation fit;
    // The scale stays 0 until setLsSize has been called.
    EXPECT_FLOAT_EQ(fit.getLsScale(), 0);
    EXPECT_EQ(fit.getScreenSize(), cocos2d::Size(c.frameW, c.frameH));
    fit.setLsSize(960, 640);

    const float tol = 0.01f;
    EXPECT_EQ(fit.getLsSize(), cocos2d::Size(960, 640));
    EXPECT_NEAR(fit.getLsScale(), c.e, 0.001f);
    EXPECT_NEAR(fit.getLsScaleX(), c.scale, 0.001f);
    EXPECT_NEAR(fit.getLsScaleY(), c.scale, 0.001f);
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    EXPECT_EQ(view->getResolutionPolicy(), cocos2d::ResolutionPolicy::NO_BORDER);
    EXPECT_NEAR(view->getDesignResolutionSize().width, c.designW, tol);
    EXPECT_NEAR(view->getDesignResolutionSize().height, c.designH, tol);
    EXPECT_NEAR(fit.getVisibleSize().width, c.visibleW, tol);
    EXPECT_NEAR(fit.getVisibleSize().height, c.visibleH, tol);
    EXPECT_NEAR(fit.getOrigin().x, c.originX, tol);
    EXPECT_NEAR(fit.getOrigin().y, c.originY, tol);

    struct Point {
        const char* what;
        cocos2d::Vec2 got;
        float x, y;
    };
    // The points are measured from the corner (0, 0) even when the crop gives a non-zero origin.
    // The relative point counts back from the top right: on 1136 by 640, (100, 50) becomes (1036,
    // 590). The absolute point keeps its share of the design: 480 of 960 is half the width, 160 of
    // 640 a quarter of the height.
    const Point points[] = {
        {"center", fit.getCenterCCP(), c.w / 2, c.h / 2},
        {"leftTop", fit.getLeftTopCCP(), 0, c.h},
        {"leftBottom", fit.getLeftBottomCCP(), 0, 0},
        {"leftCenter", fit.getLeftCenterCCP(), 0, c.h / 2},
        {"rightTop", fit.getRightTopCCP(), c.w, c.h},
        {"rightBottom", fit.getRightBottomCCP(), c.w, 0},
        {"rightCenter", fit.getRightCenterCCP(), c.w, c.h / 2},
        {"centerTop", fit.getCenterTopCCP(), c.w / 2, c.h},
        {"centerBottom", fit.getCenterBottomCCP(), c.w / 2, 0},
        {"relative", fit.getRelativeCCP(100, 50), c.w - 100, c.h - 50},
        {"absolute", fit.getAbsulateCCP(480, 160), c.w / 2, c.h / 4},
    };
    for (const Point& p : points) {
        EXPECT_NEAR(p.got.x, p.x, tol) << p.what;
        EXPECT_NEAR(p.got.y, p.y, tol) << p.what;
    }
}

// For 2048 by 1536, sx is 2.133 and sy 2.4, so e is 1.125 and the design becomes 1080 by 720. The
// view scale is the larger of 1.896 and 2.133, which leaves 960 by 720 visible and an x origin of
// (1080 - 960) / 2 = 60.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenAdaptation,
    ::testing::Values(ScreenCase{"s960x640", 960, 640, 1, 960, 640, 1, 960, 640, 0, 0, 960, 640},
                      ScreenCase{"s1136x640", 1136, 640, 1136.0f / 960, 1136, 757.333f, 1, 1136, 640, 0, 58.667f, 1136,
                                 640},
                      ScreenCase{"s2048x1536", 2048, 1536, 1.125f, 1080, 720, 2048.0f / 960, 960, 720, 60, 0, 960, 720}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
