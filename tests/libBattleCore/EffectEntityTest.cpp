/*
 * Follows effects made by the entity manager through their whole life: stepping, looping,
 * stopping, ending with events, and returning to the pool. The manager's tick drives them, so a
 * test sets an effect up and then calls steps(). An effect starts on frame 1 and moves one frame a
 * step. Random placement is checked by seeding the C generator twice, once for the expected draws
 * and once for the effect's own.
 */
#include <algorithm>
#include <cstdlib>

#include "BattleLoopFixture.h"
#include "EntityDataCache.h"
#include "RootInner.h"
#include "comm/TEventDispathcher.h"

namespace {

// Effects of a 12-frame action set, listed by the manager and stepped by its tick.
class EffectEntities : public BattleLoopTest {
protected:
    void SetUp() override {
        BattleLoopTest::SetUp();
        writeAct("role/spark.anm", effectAct(900, "spark", 12));
    }
    fightNS::EntityEffect* spark() {
        fightNS::EntityEffect* e = manager_->CreateEffect(std::string("role/spark.anm"), 0);
        EXPECT_NE(e, nullptr);
        return e;
    }
    // One call is one whole manager tick, which steps the listed effects and also cleans out the
    // freed ones.
    void steps(int n) {
        for (int i = 0; i < n; ++i) manager_->onEnterFrame(1.0f / 60);
    }
    // The key and the data pointer are copied out during the call, so the tests can check them
    // after the event and perhaps the effect are gone.
    void onEvent(TEvent* event) {
        int key = 0;
        event->getType(key);
        heard.push_back({key, event->data});
    }
    struct Heard {
        int key;
        void* data;
    };
    std::vector<Heard> heard;
    TEventHandle<EffectEntities> handle_{this, &EffectEntities::onEvent};
};

// From frame 1, eleven steps reach frame 12, the last, with the effect still active. The twelfth
// ends it: 13, then 14, and the return to the pool all come within that one tick. From then on e
// is only compared or looked up, not read.
TEST_F(EffectEntities, PlayTypeZeroEndsAfterItsActWith13Then14AndGoesBackToItsPool) {
    fightNS::EntityEffect* e = spark();
    e->getEventDispathcher()->addEventListener(13, handle_);
    e->getEventDispathcher()->addEventListener(14, handle_);
    const int used = manager_->getUsedEffectNum();
    steps(11);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(e->m_active, 1);
    steps(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].key, 13);
    EXPECT_EQ(heard[0].data, e);
    EXPECT_EQ(heard[1].key, 14);
    EXPECT_EQ(heard[1].data, e);
    EXPECT_FALSE(fightNS::m_clsEffectPool.holds(e));
    EXPECT_EQ(manager_->getUsedEffectNum(), used - 1);
    EXPECT_TRUE(manager_->getEntityList().empty());
}

TEST_F(EffectEntities, PlayTypeOneLoopsAndAStoppedEffectStandsStill) {
    fightNS::EntityEffect* looping = spark();
    looping->setPlayType(1);
    fightNS::EntityEffect* stopped = spark();
    stopped->setPlayType(1);
    steps(3);
    stopped->stop();
    steps(30);
    EXPECT_EQ(looping->m_active, 1);
    // 3 + 30 steps are 33, which is two rounds of 12 and 9 more, so the looping effect is on frame
    // 10. The stopped one stays on frame 4, where its three steps brought it.
    EXPECT_EQ(looping->getFramePlayer()->m_curFrame, (3 + 30) % 12 + 1);
    EXPECT_EQ(stopped->getFramePlayer()->m_curFrame, 4);
    EXPECT_EQ(stopped->m_active, 1);
}

TEST_F(EffectEntities, PositionSettersAskNoMapAndKeepTheZOrder) {
    fightNS::EntityEffect* e = spark();
    e->getHolder()->setLocalZOrder(77);
    // Walk checking is switched on with no map set up by the test, so the setters have to place
    // the effect without it.
    e->m_checkWalk = 1;
    e->setPixPosXZ(120, 300);
    EXPECT_EQ(e->getPixPosXZ(), cocos2d::Vec2(120, 300));
    e->setPixPosXYZ(10, 20, 30);
    EXPECT_EQ(e->getPixPosXZ(), cocos2d::Vec2(10, 30));
    EXPECT_FLOAT_EQ(e->getPixPosY(), 20);
    // The XY setter leaves the depth at the 30 given before, and none of the three setters may
    // touch the drawing order of 77.
    e->setPixPosXY(15, 25);
    EXPECT_EQ(e->getPixPosXZ(), cocos2d::Vec2(15, 30));
    EXPECT_EQ(e->getHolder()->getLocalZOrder(), 77);
}

// An effect freed in a step stays the manager's, unlisted only at the clean: an effect made
// before that clean is another object, listed once and stepped once a step, and the freed one
// goes back to its pool at the clean.
TEST_F(EffectEntities, AnEffectMadeBeforeTheCleanOfAFreedOneIsAnotherListedOnce) {
    fightNS::EntityEffect* gone = spark();
    gone->setPlayType(1);
    manager_->freeEnity(gone);
    // Made with no tick since the freeing, so the freed effect has not been cleaned yet.
    fightNS::EntityEffect* made = spark();
    made->setPlayType(1);
    EXPECT_NE(made, gone);
    const fightNS::EntityList& list = manager_->getEntityList();
    EXPECT_EQ(std::count(list.begin(), list.end(), made), 1);
    steps(3);
    EXPECT_EQ(std::count(list.begin(), list.end(), made), 1);
    EXPECT_EQ(made->getFramePlayer()->m_curFrame, 4);  // frame 1, then one a step
    EXPECT_FALSE(fightNS::m_clsEffectPool.holds(gone));
    EXPECT_TRUE(fightNS::m_clsEffectPool.holds(made));
}

TEST_F(EffectEntities, ALentJudgeIsForgottenOnReset) {
    fightNS::EntityEffect* e = spark();
    EXPECT_EQ(e->m_judge, nullptr);
    // The judge is a local of this test, so a pointer kept in the pooled effect would outlive it.
    // The freeing clears it at once, before any tick.
    fightNS::EntityJudge owner;
    e->m_judge = &owner;
    manager_->freeEnity(e);
    EXPECT_EQ(e->m_judge, nullptr);
}

// The shared C generator replayed from the same seed gives the draws the effect made.
TEST_F(EffectEntities, RandomPlacementDrawsMoveBeforeDepthAndKeepsTheFacing) {
    fightNS::EntityEffect* e = spark();
    e->setPixPosXZ(200, 50);
    std::srand(42);
    // The factor is one over 2 to the 31st, which brings a draw into the range from 0 up to 1. The
    // first goes to x, the second to depth and the third to the scale.
    const float r1 = static_cast<float>(std::rand() * (1.0 / 2147483648.0));
    const float r2 = static_cast<float>(std::rand() * (1.0 / 2147483648.0));
    const float r3 = static_cast<float>(std::rand() * (1.0 / 2147483648.0));
    std::srand(42);
    e->setRandomMove(true, 100, 10);
    EXPECT_FLOAT_EQ(e->getPixPosX(), 200 + 100 * r1);
    EXPECT_FLOAT_EQ(e->getPixPosZ(), 50 + 10 * r2);
    e->turnFaceRight(false);
    e->setRandomScale(true, 50, 150);
    const float sx = e->getHolder()->m_root->m_body->getScaleX();
    // The limits are percentages: a draw of 0.25 gives 50 + 25 = 75, a scale of 0.75. It is
    // negative because the effect was turned left, and that sign must survive.
    EXPECT_FLOAT_EQ(sx, -(50 + 100 * r3) / 100);
    EXPECT_LE(sx, -0.5f);
    EXPECT_GE(sx, -1.5f);
    EXPECT_FLOAT_EQ(e->getHolder()->m_root->m_body->getScaleY(), 1);
    const cocos2d::Vec2 before = e->getPixPosXZ();
    // With false as the first argument the calls must change nothing, whatever the ranges say.
    e->setRandomMove(false, 100, 100);
    e->setRandomScale(false, 10, 20);
    e->setRandomAngle(false, 90);
    EXPECT_EQ(e->getPixPosXZ(), before);
    EXPECT_FLOAT_EQ(e->getHolder()->m_root->m_body->getScaleX(), sx);
    EXPECT_FLOAT_EQ(e->getHolder()->m_root->m_body->getRotation(), 0);
}

TEST_F(EffectEntities, RandomAngleTurnsTheBodyByUpToTheAngle) {
    fightNS::EntityEffect* e = spark();
    std::srand(7);
    const float r = static_cast<float>(std::rand() * (1.0 / 2147483648.0));
    std::srand(7);
    e->setRandomAngle(true, 90);
    EXPECT_FLOAT_EQ(e->getHolder()->m_root->m_body->getRotation(), 90 * r);
    EXPECT_EQ(e->getHolder()->m_root->m_body->getScaleX(), 1);  // only the angle
}

}  // namespace
