/*
 * Runs the guide's lock layer, its pointing hand and its skill mark against a test scene. The lock
 * tests start single steps through OneStepRun and then pass frame time, tap or call the dialog's
 * click handlers; the gesture tests start a script action by number and step it frame by frame.
 * LockForGuide::m_layer is static and shared between lock steps, so the lock fixture clears it
 * after each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Classes/modules/battle/mapAI/mapAction/OneStepRun.h"
#include "Classes/modules/battle/mapAI/mapAction/StageScriptFixture.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuideGestureActions.h"
#include "modules/battle/mapAI/mapAction/LockForGuide.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::LockForGuide;

// Counts one local message.
class Heard {
public:
    explicit Heard(int id) : id_(id) { TMessage::getInstance()->listenMsg(id_, handle_); }
    ~Heard() { TMessage::getInstance()->removeMsg(id_, handle_); }
    void on(TEvent*) { ++count; }
    int count = 0;

private:
    int id_;
    TEventHandle<Heard> handle_{this, &Heard::on};
};

class GuideLock : public ScreenTest {
protected:
    // The static layer slot outlives a test, so the lock comes down here, while the screen fixture
    // still stands.
    void TearDown() override {
        LockForGuide::removeLock();
        ScreenTest::TearDown();
    }
    // The wait comes before the tap, so the argument is the gap since the previous tap:
    // tapLater(1000) then tapLater(299) puts 0.299 s between the two.
    void tapLater(int ms) {
        frame(static_cast<float>(ms) / 1000.0f);
        tap(480, 320);
    }
    static LockForGuide* lockOf(OneStepRun& run) { return dynamic_cast<LockForGuide*>(run.action()); }

    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    TableRows<tagChinese> texts_{t.m_Chinese, {[] {
                                     tagChinese r = tableRow<tagChinese>(348);
                                     std::strcpy(r.text, "leave the guide?");
                                     return r;
                                 }()}};
};

TEST_F(GuideLock, PutsOneLayerOverTheSceneThatOutlivesTheStep) {
    OneStepRun first(fightNS::createMapAction<LockForGuide>(), {});
    EXPECT_TRUE(first.succeeded());
    ASSERT_NE(LockForGuide::m_layer, nullptr);
    EXPECT_EQ(LockForGuide::m_layer->getParent(), scene_);
    EXPECT_EQ(LockForGuide::m_layer->getLocalZOrder(), 20);
    GUILayer* layer = LockForGuide::m_layer;
    OneStepRun second(fightNS::createMapAction<LockForGuide>(), {});
    EXPECT_TRUE(second.succeeded());
    EXPECT_EQ(LockForGuide::m_layer, layer);
}

TEST_F(GuideLock, TwoTapsUnder300MsOfferToLeaveTheGuideOnce) {
    OneStepRun run(fightNS::createMapAction<LockForGuide>(), {});
    LockForGuide* lock = lockOf(run);
    tapLater(1000);
    // Exactly 300 ms is too slow to count as a double tap. The next tap comes 299 ms after this
    // one and opens the dialog, so the gap is taken from the latest tap.
    tapLater(300);
    EXPECT_EQ(lock->getLeaveDialog(), nullptr);
    tapLater(299);
    fightNS::CommonTipsWindowMediator* dialog = lock->getLeaveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTarget(), LockForGuide::m_layer);
    cocos2d::Node* desc = findByName(dialog->getView(), "desc");
    ASSERT_NE(desc, nullptr);
    // A third quick tap opens no second dialog.
    tapLater(100);
    tapLater(100);
    EXPECT_EQ(lock->getLeaveDialog(), dialog);
}

TEST_F(GuideLock, CancellingKeepsTheGuideConfirmingLeavesIt) {
    OneStepRun run(fightNS::createMapAction<LockForGuide>(), {});
    LockForGuide* lock = lockOf(run);
    Heard left(369);
    tapLater(1000);
    tapLater(100);
    ASSERT_NE(lock->getLeaveDialog(), nullptr);
    lock->onCancelClick(nullptr);
    EXPECT_EQ(lock->getLeaveDialog(), nullptr);
    EXPECT_EQ(left.count, 0);
    // A full second keeps this tap from pairing with those before the cancel; the pair it starts
    // must open a fresh dialog.
    tapLater(1000);
    tapLater(100);
    ASSERT_NE(lock->getLeaveDialog(), nullptr);
    lock->onCertainClick(nullptr);
    EXPECT_EQ(lock->getLeaveDialog(), nullptr);
    EXPECT_EQ(left.count, 1);
    // Leaving the guide takes the lock off the scene; the slot keeps it until it is taken down.
    EXPECT_EQ(LockForGuide::m_layer->getParent(), nullptr);
}

TEST_F(GuideLock, UnlockingTakesTheLayerDownAndSucceedsAlsoWithoutOne) {
    // This run stays alive to the end of the test, since a destroyed lock action takes its layer
    // along; the empty slot below is therefore the unlock step's doing.
    OneStepRun lock(fightNS::createMapAction<LockForGuide>(), {});
    OneStepRun unlock(fightNS::createMapAction<fightNS::UnLockForGuide>(), {});
    EXPECT_TRUE(unlock.succeeded());
    EXPECT_EQ(LockForGuide::m_layer, nullptr);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    OneStepRun again(fightNS::createMapAction<fightNS::UnLockForGuide>(), {});
    EXPECT_TRUE(again.succeeded());
}

TEST_F(GuideLock, ADestroyedLockActionTakesItsLayerWithIt) {
    {
        // Leaving the block runs ~OneStepRun, which stops the runner and clears the autorelease
        // pool, so the action is gone before the checks below.
        OneStepRun lock(fightNS::createMapAction<LockForGuide>(), {});
        ASSERT_NE(LockForGuide::m_layer, nullptr);
    }
    EXPECT_EQ(LockForGuide::m_layer, nullptr);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

using GuideGestures = StageScriptTest;

TEST_F(GuideGestures, TheHandSlides110PointsIn110FramesFadingFrom200To90) {
    player(100, 100);
    runAction(100062, {{"posX", 300}});
    ASSERT_TRUE(running());
    auto* move = action<fightNS::GuideMove>();
    cocos2d::Sprite* hand = move->getHand();
    ASSERT_NE(hand, nullptr);
    // Held by the test, because the step takes the hand off its parent at the end and the last
    // check still reads it.
    hand->retain();
    EXPECT_EQ(hand->getPosition(), cocos2d::Vec2(160, 95));
    EXPECT_EQ(hand->getOpacity(), 200);
    frame();
    EXPECT_EQ(hand->getPosition(), cocos2d::Vec2(161, 95));
    EXPECT_EQ(hand->getOpacity(), 199);
    // One frame has passed already, so 109 more make 110: x is 160 + 110 = 270 and opacity 200 -
    // 110 = 90.
    for (int i = 1; i < 110; ++i) frame();
    EXPECT_EQ(hand->getPosition(), cocos2d::Vec2(270, 95));
    EXPECT_EQ(hand->getOpacity(), 90);
    // The restart spends no frame at the starting place: frame 111 shows x 161 and opacity 199,
    // not 160 and 200.
    frame();
    EXPECT_EQ(hand->getPosition(), cocos2d::Vec2(161, 95));  // over again
    EXPECT_EQ(hand->getOpacity(), 199);
    EXPECT_TRUE(running());
    manager_->getPlayer()->setPixPosXZ(301, 100);
    frame();
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(hand->getParent(), nullptr);
    hand->release();
}

TEST_F(GuideGestures, TheSkillMarkWaitsFor620EvenWithoutTheInterface) {
    runAction(100063);
    ASSERT_TRUE(running());
    cocos2d::Sprite* mark = action<fightNS::GuideSkill>()->getMark();
    ASSERT_NE(mark, nullptr);
    mark->retain();
    EXPECT_NE(mark->getParent(), nullptr);
    EXPECT_EQ(mark->getPosition(), cocos2d::Vec2(0, 0));
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(running());
    // No frame runs between the message and the check, so the step ends while the message is being
    // sent.
    TMessage::getInstance()->sendMsg(620);
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(mark->getParent(), nullptr);
    mark->release();
}

}  // namespace
