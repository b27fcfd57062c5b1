#include <gtest/gtest.h>

#include <string>

#include "AnimationGroup.h"
#include "EntityFixture.h"
#include "EntityJudge.h"
#include "EntityState.h"
#include "GravitySystem.h"
#include "RoleFiles.h"

namespace {

namespace tw = tooldata_writer;
using fightNS::Entity;

class Controller : public RoleFilesTest {
protected:
    void SetUp() override {
        RoleFilesTest::SetUp();
        fightNS::BattleConfig::initConfig();
        toolData::ERoleSetD role = tw::role(1, "hero1");
        role.set_movespeed(10);
        const char* names[] = {"stand", "run", "breaking", "hurt_head", "hurt_body", "air_hurt", "get_up", "die"};
        for (int i = 0; i < 8; ++i) {
            auto& act = tw::addAct(role, i, names[i]);
            tw::addImage(act, i * 10 + 1, "", 1, 2, {});
            tw::addImage(act, i * 10 + 2, "", 3, 2, {});
        }
        tw::addImage(tw::addAct(role, 8, "attack"), 90, "", 1, 4, {});
        writeRole("hero1", role);
        group_ = new fightNS::AnimationGroup();
        ASSERT_NE(group_->initRoleAnimation("role/hero1.mobile", true), nullptr);
        e_.objectType = 1;
        e_.init();
        e_.m_checkWalk = 0;
        e_.setData(group_);
        e_.m_judge = &judge_;
    }
    void TearDown() override {
        e_.m_judge = nullptr;
        e_.reset();
        group_->release();
        RoleFilesTest::TearDown();
    }
    void step() {
        e_.nextFrameLogic();
        e_.onEnterFrame();
    }
    fightNS::EntityController& c() { return *e_.m_controller; }

    fightNS::AnimationGroup* group_ = nullptr;
    Entity e_;
    fightNS::EntityJudge judge_;
};

TEST_F(Controller, UnknownActIsLoggedAndTheActKept) {
    c().setActId(0, 1);
    EXPECT_EQ(c().getActName(), "stand");
    ::testing::internal::CaptureStderr();
    c().setActId(99, 1);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("ACT WRONG,99"), std::string::npos) << log;
    EXPECT_EQ(c().getActName(), "stand");
}

TEST_F(Controller, SchedulingActZeroChangesNothing) {
    e_.m_waitFrame = 3;
    c().setNextFrameActId(0, 1, false);
    c().setNextFrameActId(-1, 1, false);
    EXPECT_EQ(c().m_nextActId, -1);
    EXPECT_EQ(e_.getWaitFrame(), 3);
    c().setNextFrameActId(8, 1, true);
    EXPECT_EQ(e_.getWaitFrame(), 0);
    e_.onEnterFrame();
    EXPECT_EQ(c().getActName(), "attack");
    EXPECT_FALSE(e_.isFaceRight());  // turned around
    EXPECT_EQ(c().m_nextActId, -1);
}

TEST_F(Controller, StateTable) {
    EXPECT_EQ(e_.changeState(1), 1);
    step();
    EXPECT_EQ(e_.getStateName(), 1);
    EXPECT_EQ(c().getActName(), "stand");
    c().m_skillActId = 8;
    EXPECT_EQ(e_.changeState(4), 1);
    step();
    EXPECT_EQ(e_.getStateName(), 4);
    EXPECT_EQ(c().getActName(), "attack");
    EXPECT_EQ(e_.changeState(2), 0);  // no walking during a skill
    EXPECT_EQ(e_.changeState(5), 1);
    step();
    EXPECT_EQ(e_.getStateName(), 5);
    EXPECT_EQ(c().getActName(), "hurt_body");
    EXPECT_EQ(e_.changeState(4), 0);  // no skill while hurt
    EXPECT_EQ(e_.changeState(3), 1);  // a performance is refused only while dead
    c().m_nextState = 6;
    step();
    EXPECT_EQ(e_.getStateName(), 6);
    EXPECT_EQ(c().getActName(), "die");
    EXPECT_EQ(e_.changeState(3), 0);
}

TEST_F(Controller, DieThrowsBackwards) {
    e_.turnFaceRight(true);
    c().m_nextState = 6;
    e_.onEnterFrame();
    // One step of motion has run already: speeds are read back from the integrator.
    EXPECT_NEAR(e_.m_gravity->m_vx, -10.0f, 1e-5);
    EXPECT_NEAR(e_.m_gravity->m_vy, 20.0f - 55.0f / 60, 1e-4);
    EXPECT_EQ(e_.m_gravity->m_vz, 0.0f);
}

TEST_F(Controller, HurtPosePausesUntilTheNumbFramesEnd) {
    e_.m_numbFrame = 10;
    c().m_nextState = 5;
    step();
    EXPECT_EQ(c().getActName(), "hurt_body");
    for (int i = 0; i < 4; ++i) step();
    EXPECT_TRUE(c().m_framePlayer->isLastKeyFrame());
    EXPECT_TRUE(c().m_framePlayer->m_paused);
    while (e_.m_numbFrame > 0) step();
    step();
    EXPECT_FALSE(c().m_framePlayer->m_paused);
    EXPECT_EQ(e_.getStateName(), 1);
}

TEST_F(Controller, GetUpClearsBothLaunchTotals) {
    judge_.m_liftTotal = 100;
    judge_.m_attackLift = 60;
    e_.m_numbFrame = 100;
    c().m_nextState = 5;
    step();
    c().setActName("get_up", 1);
    for (int i = 0; i < 4; ++i) step();
    EXPECT_EQ(e_.getStateName(), 1);
    EXPECT_EQ(judge_.m_liftTotal, 0);
    EXPECT_EQ(judge_.m_attackLift, 0);
}

TEST_F(Controller, HitStopRunsTheStatesButNothingMoves) {
    c().m_nextState = 1;
    e_.onEnterFrame();
    e_.setSpeedX(6);
    e_.m_waitFrame = 5;
    c().m_nextState = 2;
    e_.onEnterFrame();
    EXPECT_EQ(e_.getStateName(), 2);
    EXPECT_EQ(e_.getPixPosX(), 0.0f);
    e_.m_waitFrame = 0;
    e_.onEnterFrame();
    EXPECT_GT(e_.getPixPosX(), 0.0f);
}

TEST_F(Controller, BreakingAfterRunningWithSpeed) {
    c().m_nextState = 2;
    e_.onEnterFrame();
    e_.setSpeedX(6);
    e_.changeState(1);
    e_.onEnterFrame();
    EXPECT_EQ(c().getActName(), "breaking");
    c().m_nextState = 2;
    e_.onEnterFrame();
    e_.changeState(1);
    e_.onEnterFrame();  // no X speed left
    EXPECT_EQ(c().getActName(), "stand");
}

}  // namespace
