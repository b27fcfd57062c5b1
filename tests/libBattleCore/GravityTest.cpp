/*
 * Steps an entity's GravitySystem by hand and checks the resulting height, speeds and
 * accelerations. Positions are in pixels and speeds in metres per second, at 36 pixels a metre and
 * 1/60 s a step. Speeds, forces and pushes are applied first and updateFrame then moves the
 * entity, so each expected value follows from the order of calls before it.
 */
#include <gtest/gtest.h>

#include "AnimationGroup.h"
#include "EntityAction.h"
#include "EntityFixture.h"
#include "GravitySystem.h"
#include "ObjectMoveSystem.h"

namespace {

class Gravity : public EntityTest {
protected:
    fightNS::Entity& placed(float x, float y, float z) {
        fightNS::Entity& e = entity();
        e.setPixPosXYZ(x, y, z);
        return e;
    }
};

TEST_F(Gravity, AtRestStaysOnTheGround) {
    fightNS::Entity& e = placed(100, 0, 50);
    fightNS::GravitySystem& g = *e.m_gravity;
    EXPECT_EQ(g.m_ay, -55.0f);
    // Several steps, because a fall speed that landing did not clear would grow by 55/60 m/s each
    // time.
    for (int i = 0; i < 3; ++i) g.updateFrame();
    EXPECT_EQ(e.getPixPosY(), 0.0f);
    EXPECT_EQ(g.m_vy, 0.0f);
    EXPECT_EQ(e.getPixPosX(), 100.0f);
    EXPECT_EQ(e.getPixPosZ(), 50.0f);
}

TEST_F(Gravity, JumpRisesByOneStepOfTheParabola) {
    fightNS::Entity& e = placed(0, 0, 0);
    e.m_gravity->applySpeedY(10);
    e.m_gravity->applySpeedZ(3);
    e.m_gravity->updateFrame();
    // (10/60 - 55/7200) m at 36 pixels a metre; 3 m/s for 1/60 s in depth.
    EXPECT_NEAR(e.getPixPosY(), 5.725f, 1e-4);
    EXPECT_NEAR(e.getPixPosZ(), 1.8f, 1e-5);
    // The height above used the speed from the start of the step; only afterwards does the speed
    // drop, from 10 to about 9.083.
    EXPECT_NEAR(e.m_gravity->m_vy, 10 - 55.0f / 60, 1e-5);
}

TEST_F(Gravity, ChangedVerticalAccelerationHoldsWhileRising) {
    // Ten metres up, so that neither step of this entity reaches the ground and lands.
    fightNS::Entity& e = placed(0, 360, 0);
    fightNS::GravitySystem& g = *e.m_gravity;
    g.applySpeedY(10);
    g.addGravityY(-10);
    g.updateFrame();
    EXPECT_EQ(g.m_ay, -65.0f);  // rising
    const float y = e.getPixPosY();
    g.applySpeedY(0.5f);
    g.updateFrame();  // in the air, not rising: this step still uses -65
    // The step sinks slightly: 0.5/60 - 65/7200 is about -0.0007 m, or -0.025 pixels. Only after
    // it is the acceleration back at -55.
    EXPECT_NEAR(e.getPixPosY(), y + (0.5f / 60 - 65.0f / 7200) * 36, 1e-3);
    EXPECT_EQ(g.m_ay, -55.0f);

    fightNS::Entity& low = placed(0, 0, 0);
    low.m_gravity->addGravityY(-10);
    low.m_gravity->updateFrame();  // a landing step keeps it
    EXPECT_EQ(low.m_gravity->m_ay, -65.0f);
}

TEST_F(Gravity, IgnoringGravityKeepsANegativeHeight) {
    // One metre below the ground. While gravity is ignored a step neither pulls the entity nor
    // lifts it to height 0.
    fightNS::Entity& e = placed(0, -36, 0);
    e.m_gravity->setIgnoringGravity(true);
    EXPECT_EQ(e.m_gravity->m_ay, 0.0f);
    e.m_gravity->updateFrame();
    EXPECT_EQ(e.getPixPosY(), -36.0f);
    e.m_gravity->setIgnoringGravity(false);
    EXPECT_EQ(e.m_gravity->m_ay, -55.0f);
    e.m_gravity->updateFrame();
    EXPECT_EQ(e.getPixPosY(), 0.0f);  // lands
}

TEST_F(Gravity, FrictionAndDecelerationWorkAgainstTheMotion) {
    fightNS::GravitySystem& g = *entity().m_gravity;
    g.addFriction();
    // Without motion there is no direction to work against, so nothing is set.
    EXPECT_EQ(g.m_friction, 0.0f);
    g.applySpeedX(3);
    g.addFriction();
    EXPECT_EQ(g.m_friction, -10.0f);
    g.addGravityX(4);
    EXPECT_EQ(g.m_ax, -4.0f);
    g.applySpeedX(-3);
    g.addFriction();
    g.addGravityX(4);
    EXPECT_EQ(g.m_friction, 10.0f);
    // The new value replaces the old -4 rather than adding to it, which would give 0. At zero
    // speed the call below leaves the 4 in place.
    EXPECT_EQ(g.m_ax, 4.0f);
    g.applySpeedX(0);
    g.addGravityX(7);
    EXPECT_EQ(g.m_ax, 4.0f);
    g.reset();
    EXPECT_EQ(g.m_friction, 0.0f);
    EXPECT_EQ(g.m_ax, 0.0f);
}

TEST_F(Gravity, PushesAddToTheSpeedsAndClearWithThem) {
    fightNS::Entity& e = placed(0, 0, 0);
    fightNS::GravitySystem& g = *e.m_gravity;
    toolData::actionDataSet::actions::ObjectMoveSetD data;
    data.set_vx(3);
    data.set_vy(4);
    data.set_framecount(2);
    fightNS::ObjectMoveSet push(data);
    g.applySpeedX(2);
    g.applySpeedY(1);
    g.addObjectMove(e.m_controller, &push, 1.0f);
    // Own speed plus push: 2 + 3 along x and 1 + 4 in height. Clearing one axis leaves the other's
    // sum alone.
    EXPECT_EQ(g.getSpeedX(), 5.0f);
    EXPECT_EQ(g.getSpeedY(), 5.0f);
    g.clearX();
    EXPECT_EQ(g.getSpeedX(), 0.0f);
    EXPECT_EQ(g.getSpeedY(), 5.0f);
    g.clearY();
    EXPECT_EQ(g.getSpeedY(), 0.0f);

    e.turnFaceRight(false);  // a left-facing entity is pushed the other way
    data.set_iscoverx(true);
    fightNS::ObjectMoveSet cover(data);
    g.applySpeedX(2);
    g.addObjectMove(e.m_controller, &cover, 1.0f);
    EXPECT_EQ(g.getSpeedX(), -3.0f);  // own speed and the earlier push cleared, its own kept
    // The first push no longer adds speed, yet it stays listed until its two frames have run out.
    EXPECT_EQ(g.m_moves.size(), 2u);
    for (int i = 0; i < 3; ++i) g.updateFrame();  // two steps each, then back to the pool
    EXPECT_TRUE(g.m_moves.empty());
    g.addObjectMove(e.m_controller, &cover, 1.0f);
    e.getFramePlayer()->playTarget(act({{1, 5}}));  // a new act drops the pushes
    EXPECT_TRUE(g.m_moves.empty());
}

TEST_F(Gravity, ForcesDivideByTheRolesWeight) {
    fightNS::Entity& e = entity();
    fightNS::GravitySystem& g = *e.m_gravity;
    g.applySpeedY(3);
    g.applyForceY(100);  // no role: weight 0
    // With weight 0 there is nothing to divide by, and the speed stays as it was.
    EXPECT_EQ(g.m_vy, 3.0f);
    auto* group = new fightNS::AnimationGroup();
    group->m_config.weight = 50;
    e.setData(group);
    group->release();
    e.setSpeedY(100);
    // 100 / 50 = 2 replaces the earlier 3; adding would give 5.
    EXPECT_EQ(g.m_vy, 2.0f);
}

}  // namespace
