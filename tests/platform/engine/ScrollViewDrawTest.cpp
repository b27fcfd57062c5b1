/*
 * Draws scroll views into a small window and reads single pixels back to see where clipping cuts
 * their content. The content is larger than the view, so a colour outside the view's rectangle
 * shows that the clip did not hold.
 */
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "engine/LayerColor.h"
#include "engine/ScrollView.h"

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

// A 20 x 20 view at (10, 10) over a red 64 x 64 content that covers the whole window.
class ScrollViewDrawTest : public DrawingTest {
protected:
    ScrollView* redView() {
        ScrollView* view = ScrollView::create(Size(20, 20));
        view->setContentSize(Size(64, 64));
        view->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 64, 64));
        // The offset cancels the view's position below, so the content's corner lands on the
        // window's corner (0, 0).
        view->setContentOffset(Vec2(-10, -10));
        view->setPosition(10, 10);
        scene_->addChild(view);
        return view;
    }
};

TEST_F(ScrollViewDrawTest, ClippedViewShowsItsContentOnlyInsideItsRectangle) {
    redView();
    render();
    EXPECT_TRUE(colorNear(pixel(12, 12), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(28, 28), 255, 0, 0));
    // The view spans 10..30 on both axes, so x 5 and x 32 lie just beyond its two sides.
    EXPECT_TRUE(colorNear(pixel(5, 15), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(32, 15), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(50, 50), 0, 0, 0));
}

TEST_F(ScrollViewDrawTest, WithoutClippingTheContentShowsEverywhereAndLaterDrawingIsNotClipped) {
    ScrollView* view = redView();
    view->setClippingToBounds(false);
    render();
    EXPECT_TRUE(colorNear(pixel(50, 50), 255, 0, 0));

    view->setClippingToBounds(true);
    LayerColor* green = LayerColor::create(Color4B(0, 255, 0, 255), 8, 8);
    green->setPosition(50, 50);
    scene_->addChild(green);
    render();
    // The green square lies outside the view's rectangle, so it shows only if the clip ended with
    // the view.
    EXPECT_TRUE(colorNear(pixel(53, 53), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(45, 45), 0, 0, 0));
}

TEST_F(ScrollViewDrawTest, NestedViewShowsOnlyTheOverlap) {
    ScrollView* outer = redView();
    ScrollView* inner = ScrollView::create(Size(20, 20));
    inner->setContentSize(Size(64, 64));
    inner->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 64, 64));
    // At (20, 20) in the outer container, which sits at (-10, -10) in the outer view at
    // (10, 10): the inner rectangle is world 20..40, the outer one 10..30.
    inner->setPosition(20, 20);
    outer->addChild(inner);
    render();
    EXPECT_TRUE(colorNear(pixel(25, 25), 0, 0, 255));
    EXPECT_TRUE(colorNear(pixel(15, 15), 255, 0, 0));
    // Inside the inner rectangle but outside the outer one.
    EXPECT_TRUE(colorNear(pixel(35, 35), 0, 0, 0));
}

}  // namespace
