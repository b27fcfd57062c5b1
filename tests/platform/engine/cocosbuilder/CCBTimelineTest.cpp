/*
 * Plays timelines read from layouts and checks the animated values at chosen moments. A shared
 * fixture builds a child with two timelines, puts the root into a running scene and attaches a
 * delegate that logs endings; the tests then start a timeline by name and advance the clock by
 * fixed steps. They cover blending, return to layout values, chaining, unknown names, tweening
 * into a timeline and automatic start. Separate tests with their own small layouts cover the
 * easing kinds. The scene must be running before time is advanced, so each setup first runs a
 * frame of zero length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutFiles.h"
#include "engine/Scene.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "engine/cocosbuilder/CCBAnimationManagerDelegate.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "platform/engine/EngineFixture.h"

namespace {

using ccbi::Type;

// The value holds x, y and the position kind. The property's name is left empty because the track
// carries it.
ccbi::Keyframe key(float time, int easing, std::vector<double> value) {
    return ccbi::Keyframe{time, easing, ccbi::prop(Type::Position, "", std::move(value))};
}

// Notes which timeline is running at the moment of the callback, which makes the order of chaining
// and notification visible. The manager has to be set before a timeline can end.
class Journal : public cocosbuilder::CCBAnimationManagerDelegate {
public:
    std::vector<std::string> ended;
    cocosbuilder::CCBAnimationManager* manager = nullptr;
    void completedAnimationSequenceNamed(const char* name) override {
        ended.push_back(std::string(name) + " (running " + manager->getRunningSequenceName() + ")");
    }
};

// A root with one child animated by "move" (id 0, 1 s: x 0 -> 100 linear) and "turn" (id 1,
// 0.5 s: rotation 90 -> 10, chained to "move"); the layout places the child at (7, 9), turned 30.
class Timelines : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ccbi::Document doc;
        // The fields are name, id, length in seconds and the id of the timeline to chain to, where
        // -1 means none. So "turn" names 0, the id of "move".
        doc.sequences = {{"move", 0, 1.0f, -1}, {"turn", 1, 0.5f, 0}};
        ccbi::Node child = layoutNode("CCNode", {ccbi::position(7, 9), ccbi::prop(Type::Degrees, "rotation", {30})});
        ccbi::Track move{"position", Type::Position, {key(0, 1, {0, 0, 0}), key(1, 1, {100, 0, 0})}};
        ccbi::Track turn{"rotation", Type::Degrees,
                         {{0, 1, ccbi::prop(Type::Degrees, "", {90})}, {0.5f, 1, ccbi::prop(Type::Degrees, "", {10})}}};
        child.animated = {{0, {move}}, {1, {turn}}};
        doc.root = layoutNode("CCNode", {ccbi::contentSize(100, 100)}, {child});
        // Read here, so a derived fixture has to set autoPlay_ before it calls this SetUp.
        doc.autoPlaySequenceId = autoPlay_;

        reader_ = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
        root_ = reader_->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(100, 100));
        ASSERT_NE(root_, nullptr) << reader_->getLastError();
        manager_ = reader_->getAnimationManager();
        journal_.manager = manager_;
        manager_->setDelegate(&journal_);
        auto* scene = cocos2d::Scene::create();
        scene->addChild(root_);
        director()->runWithScene(scene);
        frames(1, 0);
    }
    void TearDown() override {
        // The journal is a member of the fixture, so it is detached first; the manager came from
        // the reader and is used before that is released.
        manager_->setDelegate(nullptr);
        reader_->release();
        EngineTest::TearDown();
    }
    cocos2d::Node* child() const { return root_->getChildren().at(0); }

    int autoPlay_ = -1;
    cocosbuilder::CCBReader* reader_ = nullptr;
    cocos2d::Node* root_ = nullptr;
    cocosbuilder::CCBAnimationManager* manager_ = nullptr;
    Journal journal_;
};

// "move" has no rotation and "turn" no position: each goes back to the layout's value when
// the other timeline starts.
TEST_F(Timelines, KeyframesAreBlendedAndOtherPropertiesReturnToTheLayoutValues) {
    manager_->runAnimationsForSequenceNamed("move");
    frames(1, 0.5f);
    manager_->runAnimationsForSequenceNamed("turn");
    EXPECT_FLOAT_EQ(child()->getPositionX(), 7);
    EXPECT_FLOAT_EQ(child()->getRotation(), 90);  // the first keyframe at once
    frames(1, 0.25f);
    // Halfway through the 0.5 s: 90 + (10 - 90) * 0.5 = 50.
    EXPECT_FLOAT_EQ(child()->getRotation(), 50);

    manager_->runAnimationsForSequenceNamed("move");
    // Rotation stood at 50 when "move" started; 30 is the layout's value, not the last animated
    // one.
    EXPECT_FLOAT_EQ(child()->getRotation(), 30);
    EXPECT_FLOAT_EQ(child()->getPositionX(), 0);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(child()->getPositionX(), 25);
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(child()->getPositionX(), 75);
    EXPECT_STREQ(manager_->getRunningSequenceName(), "move");
}

TEST_F(Timelines, EndStartsTheChainedTimelineThenTellsTheDelegate) {
    manager_->runAnimationsForSequenceNamed("turn");
    frames(1, 0.25f);
    EXPECT_TRUE(journal_.ended.empty());
    frames(1, 0.25f);
    // The callback for "turn" already sees "move" running, so the chained timeline starts before
    // the delegate is told.
    ASSERT_EQ(journal_.ended, std::vector<std::string>{"turn (running move)"});
    frames(1, 1.0f);
    // With nothing chained to "move", the running name is empty when it ends, and the child keeps
    // the last keyframe's x of 100.
    EXPECT_EQ(journal_.ended, (std::vector<std::string>{"turn (running move)", "move (running )"}));
    EXPECT_FLOAT_EQ(child()->getPositionX(), 100);
}

TEST_F(Timelines, UnknownNameChangesNothing) {
    manager_->runAnimationsForSequenceNamed("move");
    frames(1, 0.5f);
    manager_->runAnimationsForSequenceNamed("nothing");
    frames(1, 0.25f);
    // 0.5 s + 0.25 s of "move" gives 75: the unknown name neither stopped nor restarted it.
    EXPECT_FLOAT_EQ(child()->getPositionX(), 75);
}

TEST_F(Timelines, TweenGlidesToTheFirstKeyframe) {
    child()->setPositionX(40);
    manager_->runAnimationsForSequenceNamedTweenDuration("move", 0.5f);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(child()->getPositionX(), 20);  // halfway from 40 to 0
    // This step crosses the end of the tween: 0.25 s finish the glide and the other 0.25 s must
    // carry over into the timeline, giving x = 25. Dropping the remainder would leave x at 0.
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(child()->getPositionX(), 25);  // a quarter into the timeline proper
}

class AutoPlay : public Timelines {
protected:
    void SetUp() override {
        // Set before the base SetUp, which writes it into the document; 1 is the id of "turn".
        autoPlay_ = 1;
        Timelines::SetUp();
    }
};

TEST_F(AutoPlay, StartsWhenTheFileIsRead) {
    EXPECT_STREQ(manager_->getRunningSequenceName(), "turn");
    // No test code started the timeline, and the setup's frame had zero length, so this is the
    // first 0.25 s of "turn".
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(child()->getRotation(), 50);
}

class TimelineEasing : public EngineTest {};

TEST_F(TimelineEasing, InstantHoldsUntilTheNextKeyframe) {
    ccbi::Document doc;
    doc.sequences = {{"hop", 0, 1.0f, -1}};
    ccbi::Node child = layoutNode("CCNode");
    // Easing 0 on both keys makes x jump. At 0.4 s it is still 0, where a linear blend would give
    // 40; at 0.6 s the second key has been passed and x is 50.
    child.animated = {{0, {{"position", Type::Position, {key(0, 0, {0, 0, 0}), key(0.5f, 0, {50, 0, 0})}}}}};
    doc.root = layoutNode("CCNode", {}, {child});
    auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    cocos2d::Node* root = reader->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(10, 10));
    ASSERT_NE(root, nullptr);
    auto* scene = cocos2d::Scene::create();
    scene->addChild(root);
    cocos2d::Director::getInstance()->runWithScene(scene);
    cocos2d::Director::getInstance()->mainLoop(0);
    reader->getAnimationManager()->runAnimationsForSequenceNamed("hop");
    cocos2d::Director::getInstance()->mainLoop(0.4f);
    EXPECT_FLOAT_EQ(root->getChildren()[0]->getPositionX(), 0);
    cocos2d::Director::getInstance()->mainLoop(0.2f);
    EXPECT_FLOAT_EQ(root->getChildren()[0]->getPositionX(), 50);
    reader->release();
}

}  // namespace

namespace {

// x goes 0 -> 100 over 1 s; the expected x at a time follows the easing's cubic curve.
struct EasingCase {
    const char* name;
    int easing;
    float at;
    float wantX;
};

class TimelineEasingCurves : public EngineTest, public ::testing::WithParamInterface<EasingCase> {};

TEST_P(TimelineEasingCurves, FollowTheirCurve) {
    const EasingCase& c = GetParam();
    ccbi::Document doc;
    doc.sequences = {{"slide", 0, 1.0f, -1}};
    ccbi::Node child = layoutNode("CCNode");
    // The easing under test sits on the first keyframe because a key's easing shapes the stretch
    // that follows it. The last key's easing has no stretch to act on.
    child.animated = {{0, {{"position", Type::Position, {key(0, c.easing, {0, 0, 0}), key(1, 1, {100, 0, 0})}}}}};
    doc.root = layoutNode("CCNode", {}, {child});
    auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    cocos2d::Node* root = reader->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(10, 10));
    ASSERT_NE(root, nullptr);
    auto* scene = cocos2d::Scene::create();
    scene->addChild(root);
    director()->runWithScene(scene);
    frames(1, 0);
    reader->getAnimationManager()->runAnimationsForSequenceNamed("slide");
    frames(1, c.at);
    EXPECT_NEAR(root->getChildren()[0]->getPositionX(), c.wantX, 1e-3);
    reader->release();
}

// With t as the time: easeIn is t^3, so 0.5 gives 12.5; easeOut is 1 - (1 - t)^3, giving 87.5.
// EaseInOut uses 4 * t^3 in the first half, 6.25 at 0.25, and 1 - 4 * (1 - t)^3 in the second,
// 93.75 at 0.75. Instant is sampled just before the second key to show that x has not moved.
INSTANTIATE_TEST_SUITE_P(Curves, TimelineEasingCurves,
                         ::testing::Values(EasingCase{"linear", 1, 0.25f, 25}, EasingCase{"easeIn", 2, 0.5f, 12.5f},
                                           EasingCase{"easeOut", 3, 0.5f, 87.5f},
                                           EasingCase{"easeInOutEarly", 4, 0.25f, 6.25f},
                                           EasingCase{"easeInOutLate", 4, 0.75f, 93.75f},
                                           EasingCase{"instant", 0, 0.99f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
