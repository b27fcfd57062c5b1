/*
 * Checks how an entity moves, keeps its place, waits, takes state requests and mirrors its nodes,
 * then which hits of one entity land on another. Both suites build on EntityTest, whose entity(),
 * act() and listen() supply the entities, the acts they play and the events they raise. In the hit
 * tests an attacker strikes a target that notes what reached it, so the checks see both the
 * returned answer and the call behind it. Judges, maps and layers that live inside a test body are
 * hooked in by pointer and unhooked before that body ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimationGroup.h"
#include "EntityFixture.h"
#include "EntityJudge.h"
#include "EntityState.h"
#include "GravitySystem.h"
#include "HitRectProperSetD.pb.h"
#include "IMapInterFace.h"
#include "MapManager.h"
#include "RootInner.h"

namespace {

using fightNS::Entity;

class EntityBasics : public EntityTest {
protected:
    // Keeps the group in groups_, because the reference taken by new is given back only in
    // TearDown.
    fightNS::AnimationGroup* groupWithSpeed(float speed) {
        auto* group = new fightNS::AnimationGroup();
        group->m_config.movespeed = speed;
        groups_.push_back(group);
        return group;
    }
    // The base class tears down first, so the groups still exist while it deals with entities that
    // point at them.
    void TearDown() override {
        EntityTest::TearDown();
        for (auto* g : groups_) g->release();
    }
    std::vector<fightNS::AnimationGroup*> groups_;
};

// x and z are the speeds expected for a group speed of 10 and a judge bonus of 2.
struct DirCase {
    int dir;
    float x, z;
    bool facesRightAfter;  // starting from facing left
};

TEST_F(EntityBasics, MoveByDirFollowsTheDirectionTable) {
    // The sum 10 + 2 = 12 goes to x in full and to z by half, so direction 4 gives (12, -6).
    // Directions 0, 3 and 8 have no x part and leave the facing as it was.
    const DirCase cases[] = {{0, 0, 6, false}, {1, 12, 6, true},   {2, -12, 6, false}, {3, 0, -6, false},
                             {4, 12, -6, true}, {5, -12, -6, false}, {6, 12, 0, true},  {7, -12, 0, false},
                             {8, 0, 0, false}};
    Entity& e = entity();
    e.setData(groupWithSpeed(10));
    fightNS::EntityJudge judge;
    judge.m_moveSpeedAdd = 2;
    e.m_judge = &judge;
    for (const DirCase& c : cases) {
        // Starting from the left each time makes a turn to the right visible in cases 1, 4 and 6.
        e.turnFaceRight(false);
        e.moveByDir(c.dir);
        EXPECT_EQ(e.getSpeedX(), c.x) << c.dir;
        EXPECT_EQ(e.getSpeedZ(), c.z) << c.dir;
        EXPECT_EQ(e.isFaceRight(), c.facesRightAfter) << c.dir;
        EXPECT_EQ(e.m_dir, c.dir);
    }
    // The table starts from the left only; this shows that a direction without an x part also
    // keeps a right-facing entity as it is, while m_dir still changes.
    e.turnFaceRight(true);
    e.turnFaceByDir(3);
    EXPECT_TRUE(e.isFaceRight());
    EXPECT_EQ(e.m_dir, 3);
    // The size scales the sum: (10 + 2) * 0.5 = 6.
    e.setModeSize(0.5f);
    e.moveByDir(6);
    EXPECT_EQ(e.getSpeedX(), 6.0f);
    // 10 - 30 = -20 is held at 0, yet the entity still turns left for direction 7.
    judge.m_moveSpeedAdd = -30;  // below zero: no speed
    e.moveByDir(7);
    EXPECT_EQ(e.getSpeedX(), 0.0f);
    EXPECT_FALSE(e.isFaceRight());
    // Only the group speed and the size count here: 10 * 0.5 = 5, although the judge still holds
    // -30.
    e.skillMove(6);  // no bonus, no clamp, no turn
    EXPECT_EQ(e.getSpeedX(), 5.0f);
    EXPECT_EQ(e.getSpeedZ(), 0.0f);
    EXPECT_FALSE(e.isFaceRight());
    // The judge dies with this function while the entity lives on into TearDown, so the pointer is
    // taken out first.
    e.m_judge = nullptr;
}

// A refused move keeps x, z and the draw order together, so the entity is never drawn at a depth
// it does not stand at.
TEST_F(EntityBasics, RefusedMoveRaisesTwelveAndKeepsThePlace) {
    Entity& e = entity();
    e.setPixPosXZ(40, 30.5f);
    EXPECT_EQ(e.getHolder()->getLocalZOrder(), 969);  // trunc(1000 - 30.5)
    EXPECT_EQ(e.getHolder()->getPositionY(), 30.5f);
    fightNS::MapManager map;  // no map loaded: nothing is walkable
    fightNS::IMapInterFace::mapManager = &map;
    // Switched on after the starting place is set, since from here on the map turns down each
    // change of x or z in this test.
    e.m_checkWalk = 1;
    listen(e, 12);
    e.setPixPosXZ(80, 10);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(e.getPixPosX(), 40.0f);
    EXPECT_EQ(e.getPixPosZ(), 30.5f);
    EXPECT_EQ(e.getHolder()->getLocalZOrder(), 969);
    e.setPixPosXYZ(80, 15, 10);  // the height is set all the same
    EXPECT_EQ(e.getPixPosY(), 15.0f);
    EXPECT_EQ(e.getPixPosX(), 40.0f);
    // x is refused and y is taken, as with the three-part call above.
    e.setPixPosXY(90, 7);
    EXPECT_EQ(e.getPixPosX(), 40.0f);
    EXPECT_EQ(e.getPixPosY(), 7.0f);
    // One event for each refused call: XZ, XYZ and XY.
    EXPECT_EQ(events.size(), 3u);
    // The static pointer would otherwise outlast the local map and reach later tests.
    fightNS::IMapInterFace::mapManager = nullptr;
}

// A wait of 3 holds the act for two steps; the third brings the count to 0 and already plays a
// frame. m_safeFrame runs down during the wait, from 2 to 0, while m_numbFrame stays at 5 until
// the act moves again.
TEST_F(EntityBasics, WaitFramesHoldTheActAndTheNumbCount) {
    Entity& e = entity();
    e.getFramePlayer()->playTarget(act({{1, 10}}));
    e.setWiatFrame(3);
    e.m_numbFrame = 5;
    e.m_safeFrame = 2;
    e.nextFrameLogic();
    e.nextFrameLogic();
    EXPECT_EQ(e.getFramePlayer()->m_curFrame, 1);
    EXPECT_EQ(e.m_numbFrame, 5);
    EXPECT_EQ(e.m_safeFrame, 0);
    e.nextFrameLogic();
    EXPECT_EQ(e.getFramePlayer()->m_curFrame, 2);
    EXPECT_EQ(e.m_numbFrame, 4);
    EXPECT_EQ(e.getWaitFrame(), 0);
}

// The lower request also answers 1, so the return value does not tell which request is pending.
// The controller already names the pending 6 while the entity still reports 0.
TEST_F(EntityBasics, HigherPendingRequestWins) {
    Entity& e = entity();
    EXPECT_EQ(e.changeState(6), 1);
    EXPECT_EQ(e.changeState(5), 1);
    EXPECT_EQ(e.m_controller->m_nextState, 6);
    EXPECT_EQ(e.m_controller->getCurrentStateName(), 6);
    EXPECT_EQ(e.getStateName(), 0);
}

TEST_F(EntityBasics, NodeTreeOrderAndMirroring) {
    Entity& e = entity();
    fightNS::EntityHolder* holder = e.getHolder();
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    fightNS::RootInner* root = holder->m_root;
    EXPECT_EQ(holder->getChildren()[0], root);
    EXPECT_EQ(root->getLocalZOrder(), 1);
    ASSERT_EQ(root->getChildrenCount(), 4u);
    EXPECT_EQ(root->getChildren()[0], root->m_back);
    EXPECT_EQ(root->getChildren()[1], root->m_overlay);
    EXPECT_EQ(root->getChildren()[2], root->m_body);
    EXPECT_EQ(root->getChildren()[3], root->m_front);
    EXPECT_TRUE(root->m_body->isCascadeOpacityEnabled());
    // Back, body and front are mirrored one by one through their own scale; the overlay keeps 1
    // and so is not flipped.
    e.turnFaceRight(false);
    EXPECT_EQ(e.m_dir, 7);
    EXPECT_EQ(root->m_back->getScaleX(), -1.0f);
    EXPECT_EQ(root->m_body->getScaleX(), -1.0f);
    EXPECT_EQ(root->m_front->getScaleX(), -1.0f);
    EXPECT_EQ(root->m_overlay->getScaleX(), 1.0f);
    e.setFaceRight(true);  // the flag only
    EXPECT_EQ(root->m_body->getScaleX(), -1.0f);
    // reset() brings the flag, the nodes and m_dir back into step, and turns the walk check on
    // again.
    e.reset();
    EXPECT_EQ(root->m_body->getScaleX(), 1.0f);
    EXPECT_EQ(e.m_dir, 6);
    EXPECT_EQ(e.m_checkWalk, 1);
}

// A target that takes hits as told and remembers where.
class Target : public Entity {
public:
    // Counts the call even when the answer is 0, which lets a test tell a hit the target declined
    // from one that never reached it.
    int hurtBy(Entity*, const toolData::actionDataSet::HitRectProperSetD* property, const cocos2d::Vec2& point) override {
        ++calls;
        last = point;
        lastProperty = property;
        return answer;
    }
    // What hurtBy returns: 1 for a hit that is taken, 0 for one that is not.
    int answer = 1;
    int calls = 0;
    cocos2d::Vec2 last;
    const toolData::actionDataSet::HitRectProperSetD* lastProperty = nullptr;
};

// An attacker with three hit properties: 0 has a maximum of 2 and a depth window, 1 is bound to a
// skill, 2 clears the launch totals. The last two allow 100 hits, so their maximum does not decide
// a test.
class HitRule : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        auto* plain = role_.add_hitrectpropers();
        plain->set_hitidx(0);
        plain->set_maxhit(2);
        plain->set_hitdepthin(10);
        plain->set_hitdepthout(5);
        auto* skill = role_.add_hitrectpropers();
        skill->set_hitidx(1);
        skill->set_maxhit(100);
        skill->set_bindskillid(1);
        skill->set_hitdepthin(10);
        auto* cleanup = role_.add_hitrectpropers();
        cleanup->set_hitidx(2);
        cleanup->set_maxhit(100);
        cleanup->set_iscleanupspeedlimit(true);
        group_ = new fightNS::AnimationGroup();
        for (const auto& p : role_.hitrectpropers()) group_->createHitPropers(p);
        attacker_ = &entity();
        attacker_->setData(group_);
        // The 0 gives the act a hit record numbered 0. Hits on a record the act lacks are not
        // counted, so without it a maximum would never be reached.
        attacker_->getFramePlayer()->playTarget(act({{1, 10}}, 0));
        target_.init();
        target_.m_checkWalk = 0;
        target_.m_judge = &targetJudge_;
    }
    // targetJudge_ is declared after target_ and is destroyed before it, so the target is reset
    // while its judge still exists.
    void TearDown() override {
        target_.reset();
        EntityTest::TearDown();
        group_->release();
    }
    int hit(int property) { return attacker_->hitToEntity(property, 0, &target_, hitRect_, defendRect_); }

    toolData::ERoleSetD role_;
    fightNS::AnimationGroup* group_ = nullptr;
    Entity* attacker_ = nullptr;
    Target target_;
    fightNS::EntityJudge targetJudge_;
    cocos2d::Rect hitRect_{0, 0, 10, 10};
    cocos2d::Rect defendRect_{5, 2, 10, 20};
};

TEST_F(HitRule, LaunchTotalsStopHits) {
    // The limit is 250 itself: 249 still lets the hit through, 250 stops it.
    targetJudge_.m_liftTotal = 249;
    EXPECT_EQ(hit(1), 1);
    targetJudge_.m_liftTotal = 250;
    EXPECT_EQ(hit(1), 0);
    EXPECT_EQ(hit(2), 1);  // clears both totals first
    EXPECT_EQ(targetJudge_.m_liftTotal, 0);
    // At 70 the property bound to a skill is refused, while property 0, which has no bound skill,
    // still lands below.
    targetJudge_.m_attackLift = 70;
    EXPECT_EQ(hit(1), 0);  // a plain attack no longer lifts it
    // Two hits have landed by now; clearing the counts keeps property 0's maximum of 2 from
    // deciding the next check.
    attacker_->getFramePlayer()->resetActData();
    EXPECT_EQ(hit(0), 1);
    EXPECT_EQ(hit(7), 0);  // no such property
}

TEST_F(HitRule, HitsStopAtTheMaximum) {
    EXPECT_EQ(hit(0), 1);
    EXPECT_EQ(hit(0), 1);
    // The third hit is stopped before the target is asked, so calls stays at 2.
    EXPECT_EQ(hit(0), 0);
    EXPECT_EQ(target_.calls, 2);
    EXPECT_EQ(attacker_->getFramePlayer()->getHitTimes(0, &target_), 2);
    EXPECT_EQ(attacker_->getFramePlayer()->m_landedHits, 2);
}

TEST_F(HitRule, DepthWindowIncludesItsEnds) {
    struct Case {
        float targetZ;
        int landed;
    };
    // The attacker stays at its starting place. With 10 inward and 5 outward the target may stand
    // from -5 to 10; half a unit beyond either end misses.
    const Case cases[] = {{10, 1}, {10.5f, 0}, {-5, 1}, {-5.5f, 0}};
    for (const Case& c : cases) {
        attacker_->getFramePlayer()->resetActData();
        target_.setPixPosXZ(0, c.targetZ);
        EXPECT_EQ(hit(0), c.landed) << c.targetZ;
    }
}

TEST_F(HitRule, CentreOfTheOverlapInTheLayersSpace) {
    // The rectangles share x 5 to 10 and y 2 to 10, which puts the centre at (7.5, 6).
    EXPECT_EQ(hit(0), 1);
    EXPECT_EQ(target_.last.x, 7.5f);
    EXPECT_EQ(target_.last.y, 6.0f);
    EXPECT_EQ(target_.lastProperty, group_->getHitProperSetD(0));
    cocos2d::Node layer;
    // The point is given relative to the layer: 7.5 - 100 = -92.5 and 6 - 50 = -44.
    layer.setPosition(100, 50);
    attacker_->m_layer = &layer;
    attacker_->getFramePlayer()->resetActData();
    EXPECT_EQ(hit(0), 1);
    EXPECT_EQ(target_.last.x, -92.5f);
    EXPECT_EQ(target_.last.y, -44.0f);
    attacker_->m_layer = nullptr;
    // Edges closer than 0.000001 count as the defend rectangle's minimum and the hit's maximum.
    hitRect_ = cocos2d::Rect(1.0000005f, 0, 2, 10);
    // The left edges differ by about 0.0000005, so 1.0 is taken instead of the larger 1.0000005.
    defendRect_ = cocos2d::Rect(1.0f, 0, 2.0000005f, 10);
    attacker_->getFramePlayer()->resetActData();
    EXPECT_EQ(hit(0), 1);
    EXPECT_EQ(target_.last.x, (1.0f + hitRect_.getMaxX()) * 0.5f);
}

// The count is taken from the target's answer: the target is called once, but a 0 leaves both the
// hit record and m_landedHits at 0.
TEST_F(HitRule, OnlyATakenHitCounts) {
    target_.answer = 0;
    EXPECT_EQ(hit(0), 0);
    EXPECT_EQ(target_.calls, 1);
    EXPECT_EQ(attacker_->getFramePlayer()->getHitTimes(0, &target_), 0);
    EXPECT_EQ(attacker_->getFramePlayer()->m_landedHits, 0);
}

}  // namespace
