// The fight count-down (battle screen 25) and the find-way animation, over their sample layouts
// on the injected clock.
#include <gtest/gtest.h>

#include "comm/TMessage.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/FindWayAni.h"
#include "modules/common/PVPCountingMediator.h"
#include "support/ScreenFixture.h"
#include "comm/EnterFrameManager.h"

namespace {

using fightNS::BattleMediatorManager;
using fightNS::PVPCountingMediator;

class CountDown : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        EnterFrameManager::followDirector();
        root_ = cocos2d::Node::create();
        scene_->addChild(root_);
        auto* screen = BattleMediatorManager::getInstance()->getMediator(25, true);
        ASSERT_NE(screen, nullptr);
        // Registers a target only when the screen has none yet, so a target it already has is not
        // replaced.
        if (!screen->getTarget()) screen->registerTarget(root_);
    }
    void TearDown() override {
        BattleMediatorManager::getInstance()->releaseAll();
        ScreenTest::TearDown();
    }
    // Looks the screen up without creating it. The result is null once the screen has been
    // released, so it must not be used after that point.
    static PVPCountingMediator* screen() {
        return static_cast<PVPCountingMediator*>(BattleMediatorManager::getInstance()->getMediator(25, false));
    }
    // Frames of 10 ms until the screen goes; the milliseconds that took.
    int msUntilReleased(int limit = 10000) {
        // The check comes before the frame, so the result is the time of the frames already
        // played. It returns -1 when the screen outlasts the limit.
        for (int ms = 0; ms <= limit; ms += 10) {
            if (!BattleMediatorManager::getInstance()->isMediatorShow(25)) return ms;
            frame(0.01f);
        }
        return -1;
    }
    cocos2d::Node* root_ = nullptr;
};

TEST_F(CountDown, ShowsOn638AndGoesAt3101Ms) {
    ASSERT_NE(screen()->getView(), nullptr);
    EXPECT_EQ(screen()->getView()->getParent(), root_);
    EXPECT_TRUE(screen()->isVisiable());
    // Hidden first, so that the visibility checked below comes from message 638 and not from the
    // creation.
    screen()->setVisible(false);
    EXPECT_FALSE(screen()->isVisiable());
    TMessage::getInstance()->sendMsg(638);
    EXPECT_TRUE(screen()->isVisiable());
    EXPECT_STREQ(screen()->getView()->getAnimationManager()->getRunningSequenceName(), "Time Timeline");
    ASSERT_TRUE(render());
    EXPECT_TRUE(near(pixel(480, 320), 240, 120, 200));
    savePicture("fight_count_down");
    // The layout's timeline is 2 s; the screen still stays to 3,101 ms: the frame at 3,110.
    EXPECT_EQ(msUntilReleased(), 3110);
    // Releasing the screen also takes its view off the parent.
    EXPECT_EQ(root_->getChildrenCount(), 0u);
}

// The limit itself counts: at 3,100 ms the screen is still there, and one more millisecond brings
// it to 3,101 and releases it.
TEST_F(CountDown, ReleasedOnTheFirstFrameAtOrAfter3101) {
    TMessage::getInstance()->sendMsg(638);
    frame(3.1f);
    EXPECT_TRUE(BattleMediatorManager::getInstance()->isMediatorShow(25));
    frame(0.001f);
    EXPECT_FALSE(BattleMediatorManager::getInstance()->isMediatorShow(25));
}

// The second 638 comes after 2.5 s. Had the time not started again, the next 3 s would pass the
// limit by far; with the restart the screen lives through them, and the last 0.101 s make up
// exactly 3.101 s.
TEST_F(CountDown, ASecond638RestartsTimeAndTimeline) {
    TMessage::getInstance()->sendMsg(638);
    frame(2.0f);
    frame(0.5f);
    TMessage::getInstance()->sendMsg(638);
    EXPECT_STREQ(screen()->getView()->getAnimationManager()->getRunningSequenceName(), "Time Timeline");
    cocos2d::Node* time = screen()->getView()->getRegisterNodeByName("time");
    ASSERT_NE(time, nullptr);
    EXPECT_FLOAT_EQ(time->getScaleX(), 2.0f);  // the timeline's first key frame again
    frame(3.0f);
    EXPECT_TRUE(BattleMediatorManager::getInstance()->isMediatorShow(25));
    frame(0.101f);
    EXPECT_FALSE(BattleMediatorManager::getInstance()->isMediatorShow(25));
}

using FindWay = ScreenTest;

TEST_F(FindWay, ShowingOnAnotherParentReplacesTheView) {
    // This is a shared instance, so a view left in it would reach later tests; the clear() at the
    // end leaves it without one.
    fightNS::FindWayAni* ani = fightNS::FindWayAni::getInstance();
    ani->hideFindWayAni();  // never shown: nothing
    EXPECT_EQ(ani->getView(), nullptr);
    cocos2d::Node* city = cocos2d::Node::create();
    cocos2d::Node* map = cocos2d::Node::create();
    scene_->addChild(city);
    scene_->addChild(map);
    ani->showFindWayAni(city);
    GUILayer* first = ani->getView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), city);
    ani->hideFindWayAni();
    EXPECT_FALSE(first->isVisible());
    ani->showFindWayAni(city);
    // Hiding keeps the view, and showing on the same parent uses it again instead of building
    // another.
    EXPECT_EQ(ani->getView(), first);
    EXPECT_TRUE(first->isVisible());
    ASSERT_TRUE(render());
    EXPECT_TRUE(near(pixel(480, 420), 40, 220, 120));
    savePicture("find_way");

    // Another parent means a new view: the old one is taken off city, so the pointer first must
    // not be used from here on.
    ani->showFindWayAni(map);
    EXPECT_EQ(city->getChildrenCount(), 0u);
    ASSERT_NE(ani->getView(), nullptr);
    EXPECT_EQ(ani->getView()->getParent(), map);
    ani->clear();
    EXPECT_EQ(ani->getView(), nullptr);
    EXPECT_EQ(map->getChildrenCount(), 0u);
}

TEST(FindWayDeath, ClearWithoutAViewStops) {
    // The statement runs in a child process that is expected to die, so it uses a fresh object and
    // leaves the shared instance alone. The pattern "m_root" has to appear in what the child
    // writes to stderr.
    EXPECT_DEATH(fightNS::FindWayAni().clear(), "m_root");
}

}  // namespace
