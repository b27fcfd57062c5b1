/*
 * Sends made-up touches through the injector and the event dispatcher and checks which listeners
 * hear them, in what order and at which coordinates. Most of the tests build recording layers that
 * append to one shared journal, then compare the whole journal, so a missing, extra or misplaced
 * call fails alike. Layers hold a bare pointer to that journal, a local of the test body, so it
 * has to be declared before them and outlive the touches. Two parameterised suites check how
 * window points turn into design coordinates.
 */
#include <gtest/gtest.h>

#include "TouchFixture.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/GLView.h"

using namespace cocos2d;
using Journal = std::vector<std::string>;
using Mode = Touch::DispatchMode;

namespace {

class TouchDispatchTest : public TouchTest {};

struct SwallowCase {
    const char* name;
    bool upperSwallows;
    bool upperClaims;
    // The complete journal in order, not just the set of calls.
    Journal expected;
};

class UpperLayerSwallow : public TouchTest, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(UpperLayerSwallow, DecidesWhetherTheLowerLayerHearsTheTouch) {
    const SwallowCase& c = GetParam();
    Journal journal;
    auto* lower = RecordingLayer::make(&journal, "lower", Mode::ONE_BY_ONE, true);
    auto* upper = RecordingLayer::make(&journal, "upper", Mode::ONE_BY_ONE, c.upperSwallows);
    // Layers claim touches by default, so a refusal has to be set before the tap.
    upper->claims = c.upperClaims;
    scene_->addChild(lower, 0);
    scene_->addChild(upper, 1);

    tap(100, 100);
    EXPECT_EQ(journal, c.expected);
}

// Swallowing takes effect only together with a claim. In the last case the upper layer hears the
// start, returns false and so gets no "ended", while the touch goes on to the lower layer, which
// claims it and hears both phases.
INSTANTIATE_TEST_SUITE_P(
    Touch, UpperLayerSwallow,
    ::testing::Values(SwallowCase{"swallowingClaimKeepsItAll", true, true, {"upper began", "upper ended"}},
                      SwallowCase{"claimWithoutSwallowSharesIt",
                                  false,
                                  true,
                                  {"upper began", "lower began", "upper ended", "lower ended"}},
                      SwallowCase{"refusedTouchGoesOnDespiteSwallow",
                                  true,
                                  false,
                                  {"upper began", "lower began", "lower ended"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nobody swallows, so the journal shows the full order. front leads with z 5. back and sameZLater
// share z 0, and the one added later counts as higher. backChild at z 0 lies above its parent,
// while underBack at z -1 lies below it and comes last.
TEST_F(TouchDispatchTest, TopmostNodeHearsFirstByZThenArrivalAndChildrenAboveParents) {
    Journal journal;
    auto* back = RecordingLayer::make(&journal, "back", Mode::ONE_BY_ONE, false);
    auto* front = RecordingLayer::make(&journal, "front", Mode::ONE_BY_ONE, false);
    auto* sameZLater = RecordingLayer::make(&journal, "sameZLater", Mode::ONE_BY_ONE, false);
    auto* child = RecordingLayer::make(&journal, "backChild", Mode::ONE_BY_ONE, false);
    auto* under = RecordingLayer::make(&journal, "underBack", Mode::ONE_BY_ONE, false);
    scene_->addChild(front, 5);
    scene_->addChild(back, 0);
    scene_->addChild(sameZLater, 0);
    back->addChild(child, 0);
    back->addChild(under, -1);

    down(10, 10);
    EXPECT_EQ(journal, (Journal{"front began", "sameZLater began", "backChild began", "back began",
                                "underBack began"}));
}

TEST_F(TouchDispatchTest, NodeRemovedByAnEarlierListenerHearsNothingMore) {
    Journal journal;
    auto* lower = RecordingLayer::make(&journal, "lower", Mode::ONE_BY_ONE, false);
    auto* upper = RecordingLayer::make(&journal, "upper", Mode::ONE_BY_ONE, false);
    scene_->addChild(lower, 0);
    scene_->addChild(upper, 1);

    // Both claim the first touch; then the upper one takes the lower layer away mid-touch.
    down(50, 50);
    move(60, 60);
    // Set only after the first touch is under way, so the removal happens when the second finger
    // lands and lower already holds a claim on the first.
    upper->onBegan = [&] { lower->removeFromParent(); };
    down(70, 70, 1);
    up(60, 60);
    up(70, 70, 1);
    // The third "upper began" entry in the row of starts belongs to finger 1. lower is removed
    // before its turn, so it neither hears that start nor the end of finger 0, which it had
    // claimed. Both "ended" entries are therefore upper's.
    EXPECT_EQ(journal, (Journal{"upper began", "lower began", "upper moved", "lower moved", "upper began",
                                "upper ended", "upper ended"}));
}

TEST_F(TouchDispatchTest, NodeDestroyedDuringDispatchIsDroppedSafely) {
    Journal journal;
    auto* lower = RecordingLayer::make(&journal, "lower", Mode::ONE_BY_ONE, false);
    auto* upper = RecordingLayer::make(&journal, "upper", Mode::ONE_BY_ONE, false);
    scene_->addChild(lower, 0);
    scene_->addChild(upper, 1);
    frames(1);  // the autorelease pool lets go; the scene is the only owner now
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    ASSERT_EQ(dispatcher->getListenerCount(), 2u);

    upper->onBegan = [&] { lower->removeFromParent(); };  // frees it
    // lower is freed inside this call, while the dispatcher is still working through the listeners
    // for the same touch. Its pointer must not be used after this.
    tap(5, 5);
    EXPECT_EQ(journal, (Journal{"upper began", "upper ended"}));
    // The count falls from two to one, so the listener went away together with its node.
    EXPECT_EQ(dispatcher->getListenerCount(), 1u);
}

TEST_F(TouchDispatchTest, AllAtOnceListenersGetTheTouchesNoSwallowerKept) {
    Journal journal;
    auto* all = RecordingLayer::make(&journal, "all", Mode::ALL_AT_ONCE, false);
    auto* swallower = RecordingLayer::make(&journal, "one", Mode::ONE_BY_ONE, true);
    scene_->addChild(all, 2);  // above, yet one-by-one listeners hear first
    scene_->addChild(swallower, 1);
    swallower->claims = false;
    // One event carries both touches. The swallower refuses each in turn, so they reach the
    // all-at-once layer together in a single call of size 2.
    injector_->dispatch(EventTouch::EventCode::BEGAN, {{1, 10, 10}, {2, 20, 20}});
    swallower->claims = true;
    injector_->dispatch(EventTouch::EventCode::BEGAN, {{3, 30, 30}});
    injector_->dispatch(EventTouch::EventCode::ENDED, {{1, 10, 10}, {2, 20, 20}, {3, 30, 30}});
    // Finger 3 was claimed and swallowed, so it yields "one began" but no second "all
    // touchesBegan". When three fingers lift in one event, finger 3 goes to its claimer and the
    // other layer is told of the remaining 2.
    EXPECT_EQ(journal, (Journal{"one began", "one began", "all touchesBegan 2", "one began", "one ended",
                                "all touchesEnded 2"}));
}

TEST_F(TouchDispatchTest, TouchEnabledTwiceRegistersOneListenerAndModeChangeRebuildsIt) {
    Journal journal;
    auto* layer = RecordingLayer::make(&journal, "layer", Mode::ALL_AT_ONCE, true);
    scene_->addChild(layer);
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    // make() has already enabled touch, so this is the second time; a second listener would double
    // the journal entries below.
    layer->setTouchEnabled(true);
    EXPECT_EQ(dispatcher->getListenerCount(layer), 1u);

    tap(1, 1);
    // The entries change from "touchesBegan 1" to plain "began" after this, which shows that the
    // listener was rebuilt for single touches and not just kept.
    layer->setTouchMode(1);
    EXPECT_EQ(dispatcher->getListenerCount(layer), 1u);
    tap(1, 1);
    layer->setTouchEnabled(false);
    EXPECT_EQ(dispatcher->getListenerCount(layer), 0u);
    tap(1, 1);
    EXPECT_EQ(journal,
              (Journal{"layer touchesBegan 1", "layer touchesEnded 1", "layer began", "layer ended"}));
}

TEST_F(TouchDispatchTest, ListenersOutsideTheRunningSceneHearNothingUntilAdded) {
    Journal journal;
    auto* layer = RecordingLayer::make(&journal, "layer", Mode::ONE_BY_ONE, true);
    // Touch is already enabled by make(), but the layer has no parent yet. The journal holds just
    // one pair of entries, so this tap left none.
    tap(1, 1);
    scene_->addChild(layer);
    tap(1, 1);
    EXPECT_EQ(journal, (Journal{"layer began", "layer ended"}));
}

struct ViewCase {
    const char* name;
    float originX, originY, scale;
    float windowX, windowY;
    float glX, glY;  // worked by hand: ((w - origin) / scale), flipped against the 640-high window
};

class InjectedWindowPoint : public TouchTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(InjectedWindowPoint, ReachesListenersInDesignUnits) {
    const ViewCase& c = GetParam();
    Journal journal;
    auto* layer = RecordingLayer::make(&journal, "layer", Mode::ONE_BY_ONE, true);
    scene_->addChild(layer);
    injector_->setViewTransform(Vec2(c.originX, c.originY), c.scale, c.scale);
    // Calls the injector directly. The fixture's tap() takes a GL location and converts it back
    // through the same view transform, which would cancel out what is being tested.
    injector_->tap(c.windowX, c.windowY);
    EXPECT_FLOAT_EQ(layer->lastLocation.x, c.glX);
    EXPECT_FLOAT_EQ(layer->lastLocation.y, c.glY);
}

// In the last case x is 200 / 2 = 100 and y is (120 + 80) / 2 = 100 from the top, which flips to
// 640 - 100 = 540. In the middle case x is 100 + 88 = 188.
INSTANTIATE_TEST_SUITE_P(Touch, InjectedWindowPoint,
                         ::testing::Values(ViewCase{"identity", 0, 0, 1, 100, 40, 100, 600},
                                           ViewCase{"croppedLeftRight", -88, 0, 1, 100, 40, 188, 600},
                                           ViewCase{"doubledAndCroppedTopBottom", 0, -80, 2, 200, 120, 100,
                                                    540}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoBorderCase {
    const char* name;
    float windowX, windowY;
    float glX, glY;  // worked by hand for a 1136 x 640 frame over a 960 x 640 design, no border:
                     // scale 1136 / 960, viewport (0, -58.67), design height 640
};

class NoBorderWindowPoint : public TouchTest, public ::testing::WithParamInterface<NoBorderCase> {};

TEST_P(NoBorderWindowPoint, GoesThroughTheGLViewsDesignResolution) {
    const NoBorderCase& c = GetParam();
    GLView* view = GLView::create("touch");
    view->setFrameSize(1136, 640);
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::NO_BORDER);
    director()->setOpenGLView(view);
    Journal journal;
    auto* layer = RecordingLayer::make(&journal, "layer", Mode::ONE_BY_ONE, true);
    scene_->addChild(layer);
    injector_->tap(c.windowX, c.windowY);
    // The expected values are rounded to two decimals, hence a tolerance instead of exact
    // equality.
    EXPECT_NEAR(layer->lastLocation.x, c.glX, 0.01);
    EXPECT_NEAR(layer->lastLocation.y, c.glY, 0.01);
}

// For the top left corner, (0 + 58.67) / 1.1833 is 49.58 units down, and 640 - 49.58 gives 590.42.
// The bottom right corner mirrors it: 698.67 / 1.1833 is 590.42 down, which leaves 49.58. Across
// the width, 1136 / 1.1833 gives the full 960.
INSTANTIATE_TEST_SUITE_P(Touch, NoBorderWindowPoint,
                         ::testing::Values(NoBorderCase{"frameCentreIsDesignCentre", 568, 320, 480, 320},
                                           NoBorderCase{"topLeftCornerIsTheVisibleTopLeft", 0, 0, 0, 590.42},
                                           NoBorderCase{"bottomRightCorner", 1136, 640, 960, 49.58}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchDispatchTest, DisabledListenerHearsNothingAndStoppedEventGoesNoFurther) {
    Journal journal;
    auto* lower = RecordingLayer::make(&journal, "lower", Mode::ONE_BY_ONE, false);
    scene_->addChild(lower, 0);
    auto* top = Node::create();
    scene_->addChild(top, 1);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event* e) {
        journal.push_back("top began");
        // The listener also returns false, so it makes no claim; stopping the event is the only
        // thing that keeps the touch from lower.
        e->stopPropagation();
        return false;
    };
    // Cloned before the original is registered. The checks at the end show that the copy carries
    // the callback but stays unregistered by itself.
    auto* copy = listener->clone();
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, top);
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, top);  // refused
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(top), 1u);
    down(1, 1);
    listener->setEnabled(false);
    // A second finger, since finger 0 is still down. With the top listener disabled this one
    // reaches lower, which accounts for the second journal entry.
    down(2, 2, 1);
    EXPECT_EQ(journal, (Journal{"top began", "lower began"}));
    EXPECT_FALSE(copy->isRegistered());
    EXPECT_TRUE(copy->checkAvailable());
}

TEST_F(TouchDispatchTest, TouchRemembersStartAndPreviousPoints) {
    Touch* seen = nullptr;
    auto* node = Node::create();
    scene_->addChild(node);
    auto* listener = EventListenerTouchOneByOne::create();
    Vec2 start, previous, delta;
    // The comma expression stores the touch and returns true. Without that claim onTouchMoved
    // would not be called for it.
    listener->onTouchBegan = [&](Touch* t, Event*) { return seen = t, true; };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        delta = t->getDelta();
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    down(10, 10);
    move(15, 12);
    move(25, 20);
    // Each move overwrites the three values, so these are from the last one: the start stays (10,
    // 10), the previous point is (15, 12), and the delta is (25 - 15, 20 - 12) = (10, 8).
    EXPECT_EQ(start, Vec2(10, 10));
    EXPECT_EQ(previous, Vec2(15, 12));
    EXPECT_EQ(delta, Vec2(10, 8));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->getID(), 0);
}

}  // namespace
