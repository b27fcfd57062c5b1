/*
 * Drives the director frame by frame and compares what happened with a journal or a counter.
 * JournalScene adds a line at each life-cycle call, so a single vector comparison checks both
 * which calls came and in what order. A scene change is only a request until the next frame, so a
 * frame is run before its result is read.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/DelayTime.h"
#include "engine/Repeat.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

using namespace cocos2d;
using Journal = std::vector<std::string>;

namespace {

// A scene that notes its life cycle.
class JournalScene : public Scene {
public:
    static JournalScene* make(Journal* journal, const std::string& name) {
        auto* scene = new JournalScene();
        // Set before the scene can enter or draw, since the overrides use journal_ without a null
        // check.
        scene->journal_ = journal;
        scene->setName(name);
        scene->init();
        scene->autorelease();
        return scene;
    }
    // The line is added after the base call here but before it in onExit() and cleanup(), so
    // anything journalled inside the base calls comes earlier on entry and later on exit.
    void onEnter() override {
        Scene::onEnter();
        journal_->push_back("enter " + getName());
    }
    void onExit() override {
        journal_->push_back("exit " + getName());
        Scene::onExit();
    }
    void cleanup() override {
        journal_->push_back("cleanup " + getName());
        Scene::cleanup();
    }
    void draw(cocos2d::Renderer*, const cocos2d::Mat4&, uint32_t) override { journal_->push_back("draw " + getName()); }

private:
    Journal* journal_ = nullptr;
};

// The journal outlives the scenes: the fixture ends them in TearDown.
class DirectorTest : public EngineTest {
protected:
    Journal journal;
};

TEST_F(DirectorTest, SceneStackSwitchesAtTheNextFrame) {
    director()->runWithScene(JournalScene::make(&journal, "login"));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    frames(1);
    ASSERT_NE(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getRunningScene()->getName(), "login");

    director()->replaceScene(JournalScene::make(&journal, "city"));
    frames(1);
    director()->pushScene(JournalScene::make(&journal, "battle"));
    frames(1);
    // The city waits under the battle: it has exited but was not cleaned up, so it can enter again
    // after the pop.
    EXPECT_EQ(director()->getSceneCount(), 2u);
    director()->popScene();
    frames(1);
    director()->popScene();
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(journal, (Journal{"enter login", "draw login",                               //
                                "exit login", "cleanup login", "enter city", "draw city",  // replaced
                                "exit city", "enter battle", "draw battle",                // suspended
                                "exit battle", "cleanup battle", "enter city", "draw city", "exit city",
                                "cleanup city"}));
}

TEST_F(DirectorTest, StoppedAnimationAdvancesNothingAndTheClockCountsFrames) {
    int ticks = 0;
    // Only the address matters, as the key the callback is scheduled under.
    int target = 0;
    director()->getScheduler()->schedule([&](float) { ++ticks; }, &target, 0.0f, false, "t");
    director()->setAnimationInterval(1.0 / 30.0);
    // Without an argument the step is the animation interval, here 1/30 s.
    director()->mainLoop();
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 1.0f / 30.0f);
    director()->stopAnimation();
    frames(5);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(director()->getTotalFrames(), 1u);
    director()->startAnimation();
    director()->setTotalTime(100);
    // The stopped frames added nothing: ticks go from 1 to 1 + 2 = 3, and the time from 100 to 100
    // + 2 * 0.5 = 101.
    frames(2, 0.5f);
    EXPECT_EQ(ticks, 3);
    EXPECT_DOUBLE_EQ(director()->getTotalTime(), 101);
    director()->setAnimationInterval(0);  // ignored
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
}

TEST_F(DirectorTest, ReplacingBeforeTheFirstFrameEntersOnlyTheLastScene) {
    director()->runWithScene(JournalScene::make(&journal, "a"));
    director()->replaceScene(JournalScene::make(&journal, "b"));
    director()->runWithScene(JournalScene::make(&journal, "c"));  // refused: a scene is set
    frames(1);
    // Scene "a" leaves no line at all, not even an exit, because it was replaced before it ever
    // entered.
    EXPECT_EQ(journal, (Journal{"enter b", "draw b"}));
}

// A node whose end is seen.
class EndNoted : public Node {
public:
    explicit EndNoted(bool* ended) : ended_(ended) {}
    ~EndNoted() override { *ended_ = true; }

private:
    bool* ended_;
};

TEST_F(DirectorTest, TheDirectorsEndEndsTheActionsOfNodesWhoseParentWentWithoutCleanup) {
    bool ended = false;
    auto* parent = new Node();
    auto* child = new EndNoted(&ended);
    parent->addChild(child);
    // Drops the creator's reference, so the parent is the one owner until the action starts.
    child->release();
    child->runAction(RepeatForever::create(DelayTime::create(1.0f)));
    parent->release();  // no cleanup: only the running action holds the child now
    frames(2);
    ASSERT_FALSE(ended);
    // Ending the director lets go of the running action and with it the last hold on the child,
    // whose destructor sets the flag.
    Director::destroyInstance();
    EXPECT_TRUE(ended);
}

}  // namespace
