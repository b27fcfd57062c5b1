#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Device.h"
#include "engine/LayerColor.h"
#include "engine/ScrollView.h"
#include "modules/tower/ui/skill/SkillScrollView.h"

using namespace cocos2d;
using fightNS::SkillScrollView;

namespace {

// Counts the rests the views post.
struct RestCount {
    int n = 0;
    void on(TEvent*) { ++n; }
};

struct ScrollCount : fightNS::SkillScrollViewDelegate {
    int scrolls = 0;
    void scrollViewDidScroll(SkillScrollView*) override { ++scrolls; }
};

// A 200 x 100 horizontal view at (100, 100) over a 1000 x 100 content; 320 dots per inch on a
// one-point-per-pixel window, so the drag threshold (7/160 inch) is 14 points.
class SkillScrollViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Device::setDPI(320);
        TMessage::getInstance()->listenMsg(SkillScrollView::kMsgScrollRest, restHandle_);
        view_ = SkillScrollView::create(Size(200, 100), nullptr);
        view_->setDirection(SkillScrollView::kHorizontal);
        view_->setContentSize(Size(1000, 100));
        view_->setPosition(100, 100);
        view_->setDelegate(&scrolls_);
        scene_->addChild(view_);
        frame(0);
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(SkillScrollView::kMsgScrollRest, restHandle_);
        Device::setDPI(0);
        ScreenTest::TearDown();
    }
    float offsetX() const { return view_->getContentOffset().x; }
    // Presses at (y 150), then moves through the given x positions without lifting.
    void dragThrough(float from, std::initializer_list<float> xs) {
        began(from, 150);
        for (float x : xs) moved(x, 150);
    }

    RestCount rests_;
    TEventHandle<RestCount> restHandle_{&rests_, &RestCount::on};
    ScrollCount scrolls_;
    SkillScrollView* view_ = nullptr;
};

TEST_F(SkillScrollViewTest, AMoveBelowTheThresholdInInchesMovesNothingAndPostsNoRest) {
    dragThrough(250, {237, 263});  // 13 points either way: 13/320 inch
    ended(237, 150);
    frames(60);
    EXPECT_EQ(offsetX(), 0);
    EXPECT_FALSE(view_->isScroll());
    EXPECT_EQ(rests_.n, 0);
    EXPECT_EQ(scrolls_.scrolls, 0);
}

TEST_F(SkillScrollViewTest, TheFirstAcceptedMoveIsZeroAndLaterOnesFollowTheFinger) {
    dragThrough(250, {235});  // 15 points: past the threshold
    EXPECT_EQ(offsetX(), 0);
    EXPECT_TRUE(view_->isScroll());
    moved(225, 150);
    EXPECT_EQ(offsetX(), -10);
    moved(205, 150);
    EXPECT_EQ(offsetX(), -30);
}

TEST_F(SkillScrollViewTest, PastAnEdgeAMoveCountsAThirdAndABit) {
    view_->setContentOffset(Vec2(20, 0), false);  // beyond the left end
    dragThrough(150, {170, 190});
    EXPECT_FLOAT_EQ(offsetX(), 20 + 20 * 0.35f);
}

TEST_F(SkillScrollViewTest, ReleasedTheStepShrinksEachFrameAndOneRestComesWhenItStops) {
    dragThrough(280, {260, 240, 230});  // last step -10
    ended(230, 150);
    const float released = offsetX();
    ASSERT_EQ(released, -30);
    frame();
    EXPECT_FLOAT_EQ(offsetX(), -40);
    frame();
    EXPECT_FLOAT_EQ(offsetX(), -49.5f);
    frame();
    EXPECT_FLOAT_EQ(offsetX(), -49.5f - 9.025f);
    EXPECT_EQ(rests_.n, 0);
    frames(120);
    // 10 x (1 + 0.95 + ...) until a step is at most 1: 45 steps, far from both ends.
    EXPECT_LT(offsetX(), -150);
    EXPECT_GT(offsetX(), -250);
    EXPECT_FALSE(view_->isScroll());
    EXPECT_EQ(rests_.n, 1);
}

TEST_F(SkillScrollViewTest, ReleasedPastAnEndItSpringsBackInAFractionOfASecondWithOneRest) {
    dragThrough(120, {140, 160, 160});  // 20 points beyond the left end, then still
    ended(160, 150);
    const float out = offsetX();
    ASSERT_EQ(out, 20);
    frame(0.02f);  // the glide stops at once, the spring starts
    frames(5, 0.02f);
    EXPECT_GT(offsetX(), 0);
    EXPECT_LT(offsetX(), out);
    EXPECT_EQ(rests_.n, 0);
    frames(3, 0.02f);  // 0.16 s of spring
    EXPECT_EQ(offsetX(), 0);
    EXPECT_EQ(rests_.n, 1);
    frames(30);
    EXPECT_EQ(rests_.n, 1);
}

TEST_F(SkillScrollViewTest, AFrozenViewNeitherMovesNorCountsAsScrolling) {
    view_->setCanScroll(false);
    dragThrough(280, {250, 220, 200});
    EXPECT_EQ(offsetX(), 0);
    EXPECT_FALSE(view_->isScroll());
    ended(200, 150);
    frames(30);
    EXPECT_EQ(rests_.n, 0);
}

TEST_F(SkillScrollViewTest, AProgramsAnimatedMovePostsARestOnlyAfterADrag) {
    view_->setContentOffset(Vec2(-200, 0), true);
    frames(20);
    EXPECT_EQ(offsetX(), -200);
    EXPECT_EQ(rests_.n, 0);
    EXPECT_GT(scrolls_.scrolls, 5);  // told every frame of the way

    dragThrough(250, {230, 220});
    touches_.cancelled(0, touches_.windowPointFor(Vec2(220, 150)).x, touches_.windowPointFor(Vec2(220, 150)).y);
    ASSERT_TRUE(view_->isScroll());
    view_->setContentOffset(Vec2(-400, 0), true);
    frames(20);
    EXPECT_EQ(offsetX(), -400);
    EXPECT_EQ(rests_.n, 1);
}

TEST_F(SkillScrollViewTest, APinchKeepsTheZoomAtOne) {
    const Vec2 a = touches_.windowPointFor(Vec2(150, 150)), b = touches_.windowPointFor(Vec2(200, 150));
    const Vec2 c = touches_.windowPointFor(Vec2(120, 150)), d = touches_.windowPointFor(Vec2(260, 150));
    touches_.began(0, a.x, a.y);
    touches_.began(1, b.x, b.y);
    touches_.dispatch(EventTouch::EventCode::MOVED, {{0, c.x, c.y}, {1, d.x, d.y}});
    EXPECT_EQ(view_->getZoomScale(), 1.0f);
    view_->updateTweenAction(2.0f, "zoomScale");
    EXPECT_EQ(view_->getZoomScale(), 1.0f);
}

TEST_F(SkillScrollViewTest, TheViewRectangleStaysPositiveUnderAMirroredParent) {
    Node* mirror = Node::create();
    mirror->setPosition(500, 100);
    mirror->setScaleX(-1);
    mirror->setScaleY(2);
    SkillScrollView* view = SkillScrollView::create(Size(200, 100), nullptr);
    mirror->addChild(view);
    scene_->addChild(mirror);
    const Rect r = view->getViewRect();
    EXPECT_FLOAT_EQ(r.origin.x, 300);
    EXPECT_FLOAT_EQ(r.origin.y, 100);
    EXPECT_FLOAT_EQ(r.size.width, 200);
    EXPECT_FLOAT_EQ(r.size.height, 200);
}

// Red content fills the window; only the view's 200 x 100 shows it. Inside an engine scroll view
// of 150 x 300 at (50, 50) only the overlap shows, and a later child of the outer one, drawn after
// the inner view, is clipped by the outer box again, not by the inner one, nor left unclipped.
TEST_F(SkillScrollViewTest, ChildrenShowOnlyInsideTheViewAndAnOuterClipIsIntersectedAndRestored) {
    if (!drawing()) GTEST_SKIP() << "drawing switched off";
    view_->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 1000, 640));
    ASSERT_TRUE(render());
    savePicture("skill_scroll_clip");
    EXPECT_TRUE(near(pixel(110, 110), 255, 0, 0));
    EXPECT_TRUE(near(pixel(290, 190), 255, 0, 0));
    EXPECT_TRUE(near(pixel(310, 150), 0, 0, 0));
    EXPECT_TRUE(near(pixel(150, 210), 0, 0, 0));

    view_->removeFromParent();
    auto* outer = extension::ScrollView::create(Size(150, 300));
    outer->setPosition(50, 50);
    outer->setContentSize(Size(150, 300));
    scene_->addChild(outer);
    SkillScrollView* inner = SkillScrollView::create(Size(200, 100), nullptr);
    inner->setPosition(50, 50);  // world 100..300 x 100..200
    inner->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 1000, 640));
    outer->addChild(inner);
    auto* after = LayerColor::create(Color4B(0, 255, 0, 255), 960, 20);
    after->setPosition(-50, 200);  // world y 250..270, drawn after the inner view
    outer->addChild(after);
    ASSERT_TRUE(render());
    savePicture("skill_scroll_nested_clip");
    EXPECT_TRUE(near(pixel(150, 150), 255, 0, 0));  // both boxes
    EXPECT_TRUE(near(pixel(250, 150), 0, 0, 0));    // inner only
    EXPECT_TRUE(near(pixel(80, 150), 0, 0, 0));     // outer only, no red there
    EXPECT_TRUE(near(pixel(100, 260), 0, 255, 0));  // outer box restored for the later child
    EXPECT_TRUE(near(pixel(40, 260), 0, 0, 0));     // still clipped by it
    EXPECT_TRUE(near(pixel(400, 260), 0, 0, 0));
}

TEST(DeviceDpi, IsASettingAndFallsBackToTheDefaultOnNonsense) {
    Device::setDPI(326);
    EXPECT_EQ(Device::getDPI(), 326);
    Device::setDPI(-5);
    EXPECT_EQ(Device::getDPI(), Device::kDefaultDPI);
}

}  // namespace
