/*
 * Checks how a view fits a design area into a frame under several resolution policies. Each table
 * row holds a frame, a design size and a policy with the visible size and origin they should give;
 * the parameterised test applies them to a view and also checks that the director reports the same
 * values. Two single tests cover the borders of SHOW_ALL and a director that has no view.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/Director.h"
#include "engine/GLView.h"

using namespace cocos2d;

namespace {

struct ResolutionCase {
    const char* name;
    Size frame;
    Size design;
    ResolutionPolicy policy;
    // Visible size and origin are in design units, not frame pixels.
    Size visible;
    Vec2 origin;
};

class DesignResolution : public EngineTest, public ::testing::WithParamInterface<ResolutionCase> {};

// No border: one scale, the larger of frame/design per axis; the visible area is the frame
// over that scale, centred on the design area.
TEST_P(DesignResolution, GivesTheVisibleSizeAndOriginOfItsPolicy) {
    const ResolutionCase& c = GetParam();
    GLView* view = GLView::createWithRect("test", Rect(Vec2::ZERO, c.frame));
    director()->setOpenGLView(view);
    view->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    // The table's numbers are rounded to two decimals, hence the tolerance.
    EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 0.05);
    EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 0.05);
    EXPECT_NEAR(view->getVisibleOrigin().x, c.origin.x, 0.05);
    EXPECT_NEAR(view->getVisibleOrigin().y, c.origin.y, 0.05);
    EXPECT_EQ(director()->getVisibleSize(), view->getVisibleSize());
    // The window size is the design size, including any part that is cut off.
    EXPECT_EQ(director()->getWinSize(), view->getDesignResolutionSize());
}

// In adaptedTablet the height wins, 1536/720 = 2.133 against 2048/1080 = 1.896: 2048 / 2.133 = 960
// wide, and (1080 - 960) / 2 = 60 is cut on the left. SHOW_ALL takes the smaller scale instead, so
// the whole design stays visible from the origin. FIXED_HEIGHT scales by 640/640 = 1 and widens
// the visible area to 1136 / 1.
INSTANTIATE_TEST_SUITE_P(
    Frames, DesignResolution,
    ::testing::Values(
        // 1136/960 = 1.1833 wins: 640 / 1.1833 = 540.85 high, (640 - 540.85) / 2 = 49.58 cut below.
        ResolutionCase{"wideFrame", Size(1136, 640), Size(960, 640), ResolutionPolicy::NO_BORDER, Size(960, 540.85f),
                       Vec2(0, 49.58f)},
        ResolutionCase{"sameShape", Size(960, 640), Size(960, 640), ResolutionPolicy::NO_BORDER, Size(960, 640),
                       Vec2(0, 0)},
        ResolutionCase{"retinaSameShape", Size(1920, 1280), Size(960, 640), ResolutionPolicy::NO_BORDER,
                       Size(960, 640), Vec2(0, 0)},
        // 1536/640 = 2.4 wins: 2048 / 2.4 = 853.33 wide, (960 - 853.33) / 2 = 53.33 cut left.
        ResolutionCase{"tabletFrame", Size(2048, 1536), Size(960, 640), ResolutionPolicy::NO_BORDER,
                       Size(853.33f, 640), Vec2(53.33f, 0)},
        // The enlarged design of the screen adaptation (960 x 640 times 1136/960): nothing cut.
        ResolutionCase{"adaptedWide", Size(1136, 640), Size(1136, 757.33f), ResolutionPolicy::NO_BORDER,
                       Size(1136, 640), Vec2(0, 58.67f)},
        ResolutionCase{"adaptedTablet", Size(2048, 1536), Size(1080, 720), ResolutionPolicy::NO_BORDER,
                       Size(960, 720), Vec2(60, 0)},
        ResolutionCase{"showAll", Size(1136, 640), Size(960, 640), ResolutionPolicy::SHOW_ALL, Size(960, 640),
                       Vec2(0, 0)},
        ResolutionCase{"fixedHeight", Size(1136, 640), Size(960, 640), ResolutionPolicy::FIXED_HEIGHT,
                       Size(1136, 640), Vec2(0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ShowAllViewportLeavesEqualBorders) {
    GLView* view = GLView::createWithRect("test", Rect(0, 0, 1136, 640));
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::SHOW_ALL);
    // The scale is the smaller of 1136/960 and 640/640, so 1; the 960 wide picture leaves (1136 -
    // 960) / 2 = 88 on each side.
    EXPECT_EQ(view->getViewPortRect(), Rect(88, 0, 960, 640));
    EXPECT_FLOAT_EQ(view->getScaleX(), 1);
}

TEST_F(EngineTest, WithoutAViewTheVisibleAreaIsTheWindow) {
    // No view is set after the fixture's reset, so this size is all the director has to go by.
    director()->setWinSize(Size(800, 600));
    EXPECT_EQ(director()->getVisibleSize(), Size(800, 600));
    EXPECT_EQ(director()->getVisibleOrigin(), Vec2::ZERO);
}

}  // namespace
