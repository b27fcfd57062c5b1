/*
 * Runs actions on a node in a running scene and checks what each has done to the node after a
 * counted number of frames. The default frame step is 1/60 s, so a test turns durations into frame
 * counts: 30 frames are half a second. The fixture enters an empty scene first, then adds the node
 * the tests act on. Later tests cover what happens when a callback stops, removes or steps actions
 * while they are being run.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ActionManager.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseActions.h"
#include "engine/FadeActions.h"
#include "engine/InstantActions.h"
#include "engine/MoveActions.h"
#include "engine/Repeat.h"
#include "engine/RotateActions.h"
#include "engine/ScaleActions.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"

using namespace cocos2d;

namespace {

// A node in a running scene, so its actions run.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene needs a frame to become the running one before `node` can be added to it.
        director()->runWithScene(Scene::create());
        frames(1);
        node = Node::create();
        director()->getRunningScene()->addChild(node);
    }
    Node* node = nullptr;
};

// The course is 60 points on each axis, so 30 of 60 frames add 30: x goes from 10 to 40 and y from
// 20 to 50.
TEST_F(ActionTest, MoveToReachesItsEndAfterItsDurationAndNotBefore) {
    node->setPosition(10, 20);
    node->runAction(MoveTo::create(1.0f, Vec2(70, 80)));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
    // Frame 59 gives x = 10 + 60 * 59 / 60 = 69, so the action must still be counted as running.
    frames(29);
    EXPECT_LT(node->getPositionX(), 70);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(70, 80));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, IntervalActionsEndOnTheirValues) {
    node->setPosition(1, 1);
    node->setScale(2);
    node->setOpacity(0);
    node->setRotation(350);
    node->runAction(Spawn::create(MoveBy::create(0.5f, Vec2(4, -1)), ScaleBy::create(0.5f, 1.5f, 0.5f),
                                  FadeTo::create(0.25f, 128), RotateTo::create(0.5f, 10), nullptr));
    frames(15);  // 0.25 s: the fade is done, the rest half way
    EXPECT_EQ(node->getOpacity(), 128);
    EXPECT_NEAR(node->getPositionX(), 3, 1e-3);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3);  // 350 to 10 the short way: through 360
    // The spawn lasts as long as its longest member, 0.5 s. The angle ends at 370, not wrapped to
    // 10, and the later turn by -90 therefore ends at 280.
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(5, 0));
    EXPECT_FLOAT_EQ(node->getScaleX(), 3);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1);
    EXPECT_FLOAT_EQ(node->getRotation(), 370);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Each of the four steps takes 0.1 s, or 6 frames, so a pair is done every 12 frames.
    node->runAction(Sequence::create(FadeOut::create(0.1f), ScaleTo::create(0.1f, 1),
                                     RotateBy::create(0.1f, -90), FadeIn::create(0.1f), nullptr));
    frames(12);  // 0.2 s: faded out and scaled, not yet turned
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FLOAT_EQ(node->getRotation(), 370);
    frames(12);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
    EXPECT_FLOAT_EQ(node->getRotation(), 280);
}

// Instant actions use up no time: the delay already counts the frame in which "first" is noted.
// "second on node" is thus due on frame 30 and "last" on frame 60.
TEST_F(ActionTest, SequenceRunsInOrderAndCallFuncFiresOnce) {
    std::vector<std::string> order;
    node->runAction(Sequence::create(CallFunc::create([&] { order.push_back("first"); }),
                                     DelayTime::create(0.5f), CallFuncN::create([&](Node* n) {
                                         order.push_back(n == node ? "second on node" : "second elsewhere");
                                     }),
                                     MoveTo::create(0.5f, Vec2(100, 0)),
                                     CallFunc::create([&] { order.push_back("last"); }), nullptr));
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    frames(28);  // 29 frames < 0.5 s
    EXPECT_EQ(order.size(), 1u);
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second on node"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    frames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second on node", "last"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    // Further frames must not fire a finished sequence again.
    frames(10);
    EXPECT_EQ(order.size(), 3u);
}

// Three rounds of 0.1 s need 18 frames; the first 30 cover them and the next 30 show that no
// fourth round starts.
TEST_F(ActionTest, RepeatCountsAndRepeatForeverKeepsGoingUntilStopped) {
    int calls = 0;
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr), 3));
    frames(30);
    EXPECT_EQ(calls, 3);
    frames(30);
    EXPECT_EQ(calls, 3);

    // Each round of the relative move starts where the last one ended, so three rounds add up to
    // 30 instead of returning to 10.
    auto* forever = RepeatForever::create(MoveBy::create(0.5f, Vec2(10, 0)));
    forever->setTag(7);
    node->setPosition(0, 0);
    node->runAction(forever);
    frames(90);  // 1.5 s: three rounds
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->getActionByTag(7), forever);
    node->stopActionByTag(7);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

struct EaseCase {
    const char* name;
    // A plain function pointer, so the lambdas below capture nothing and spell out the base return
    // type; a lambda returning the derived pointer would not convert.
    ActionInterval* (*make)(ActionInterval*);
    float halfway;  // share of the course done at t = 0.5
};

// Adds the parameter to the existing fixture, so each curve gets the same scene and node.
class EaseShape : public ActionTest, public ::testing::WithParamInterface<EaseCase> {};

// Frame 30 of 60 is t = 0.5. For SineIn the node stands at 100 * 0.29289322, about 29.29, while a
// plain move would be at 50.
TEST_P(EaseShape, HalfwayValueFollowsTheCurveAndEndsExactly) {
    node->setPosition(0, 0);
    node->runAction(GetParam().make(MoveTo::create(1.0f, Vec2(100, 0))));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 100 * GetParam().halfway, 1e-2);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, EaseShape,
    ::testing::Values(
        EaseCase{"SineIn", [](ActionInterval* a) -> ActionInterval* { return EaseSineIn::create(a); },
                 0.29289322f},  // 1 - cos(pi/4)
        EaseCase{"SineOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); },
                 0.70710678f},  // sin(pi/4)
        EaseCase{"SineInOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); },
                 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

// The delay ends on frame 6, where Show and RemoveSelf both run. Removal drops the sequence, so
// the callback behind it is never reached.
TEST_F(ActionTest, InstantActionsShowHideAndRemoveSelf) {
    int live = 0;
    struct Counted : Node {
        explicit Counted(int* l) : live_(l) { ++*live_; }
        ~Counted() override { --*live_; }
        int* live_;
    };
    auto* doomed = new Counted(&live);
    // Once the pool lets go, the parent holds the node, so removing it from the parent can free
    // it.
    doomed->autorelease();
    node->addChild(doomed);
    int after = 0;
    doomed->runAction(Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create(),
                                       RemoveSelf::create(), CallFunc::create([&] { ++after; }), nullptr));
    frames(1);
    EXPECT_FALSE(doomed->isVisible());
    frames(5);
    EXPECT_EQ(node->getChildrenCount(), 0u);  // removed, with cleanup: the rest is dropped
    EXPECT_EQ(after, 0);
    frames(1);
    EXPECT_EQ(live, 0);
}

// The first callback stops the sequence it belongs to. Had the second still run, `calls` would be
// 101.
TEST_F(ActionTest, StoppingAllActionsFromACallbackEndsTheSequence) {
    int calls = 0;
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         ++calls;
                                         node->stopAllActions();
                                     }),
                                     CallFunc::create([&] { calls += 100; }), nullptr));
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWait) {
    auto* loose = Node::create();
    // Without this the node would be freed at the end of a frame, as no parent holds it yet.
    loose->retain();
    loose->runAction(MoveTo::create(0.1f, Vec2(5, 5)));
    // Ten frames exceed the 6 the move needs, so a position still at zero shows that the action is
    // held back. It runs its full time once the node joins the scene.
    frames(10);
    EXPECT_EQ(loose->getPosition(), Vec2::ZERO);
    node->addChild(loose);
    frames(6);
    EXPECT_EQ(loose->getPosition(), Vec2(5, 5));
    loose->release();
}

}  // namespace

namespace {

// The nested update moves `other` by 50 and the frame's own step by 100 / 60, about 51.67 in all.
// `node` is retained so that it and its child can still be read after RemoveSelf.
TEST_F(ActionTest, ActionManagerStepsAgainFromInsideAnAction) {
    auto* other = Node::create();
    node->addChild(other);
    other->runAction(MoveTo::create(1.0f, Vec2(100, 0)));
    // Fast-forward half a second from inside a callback, then leave the scene.
    node->retain();
    node->runAction(Sequence::create(CallFunc::create([&] { director()->getActionManager()->update(0.5f); }),
                                     RemoveSelf::create(), nullptr));
    frames(1);
    EXPECT_NEAR(other->getPositionX(), 50 + 100.0f / 60, 1e-2);  // the frame's own step and the half second
    EXPECT_EQ(node->getParent(), nullptr);
    node->release();
}

}  // namespace
