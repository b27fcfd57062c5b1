// The tree runner of every fighter and the fighter's AI memory.
#include <gtest/gtest.h>

#include "framework/comm/FakeClock.h"
#include "libMapCore/MonsterAiFixture.h"

// Starts trees by name on an AI of the test's own, feeds it frames by hand and reads the counting
// step's static counters, then questions one fighter's policy about its target, attack place and
// timer. An entry count that rises means the tree ran again from its root. The counters outlive a
// test, so they hold only because the fixture's SetUp zeroes them. A tree and the judge's interval
// must be in place before runAI, which looks up the one and copies the other.
int CountingStep::entries = 0;
int CountingStep::exits = 0;

namespace {

using fightNS::EntityMonster;

class MonsterAiRunner : public MonsterAiTest {
protected:
    // A fighter with a tree "count" of one counting step and the given AI interval.
    TestAI& counting(int interval, bool waits = false) {
        auto* root = addTree("count");
        // With waits 1 the step stays running, so the tree does not finish and the interval cannot
        // restart it; with 0 it succeeds inside onEnter.
        addAction(root, CountingStep::kId, {{"waits", waits ? 1 : 0}});
        EntityMonster* f = fighter(200, 200);
        f->m_judge->m_aiInterval = interval;
        // A separate TestAI, not the fighter's own m_monsterAI, since only TestAI registers the
        // counting step's id.
        return aiOf(f);
    }
};

TEST_F(MonsterAiRunner, RunAiEntersTheTreeAtOnceAndCopiesTheInterval) {
    TestAI& ai = counting(200);
    ai.runAI("count");
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_TRUE(ai.m_active);
    EXPECT_TRUE(ai.m_running);
    EXPECT_EQ(ai.m_interval, 200);
}

// 50 ms frames count 33 each: 6 frames are 198 ms, the 7th reaches 200.
TEST_F(MonsterAiRunner, LongFramesCountAsThirtyThreeMilliseconds) {
    TestAI& ai = counting(200);
    ai.runAI("count");
    for (int i = 0; i < 6; ++i) frame(0.05f);
    EXPECT_EQ(CountingStep::entries, 1);
    frame(0.05f);
    EXPECT_EQ(CountingStep::entries, 2);
}

// 25 ms lies under the 33 ms cap and counts in full. The fourth frame brings the sum to exactly
// 100, and reaching the interval is enough.
TEST_F(MonsterAiRunner, ShortFramesCountTheirOwnTime) {
    TestAI& ai = counting(100);
    ai.runAI("count");
    for (int i = 0; i < 4; ++i) frame(0.025f);  // 25, 50, 75, 100
    EXPECT_EQ(CountingStep::entries, 2);
}

TEST_F(MonsterAiRunner, IntervalZeroRestartsOnTheNextFrame) {
    TestAI& ai = counting(0);
    ai.runAI("count");
    // Even a finished tree with interval 0 waits for a frame, so it gains one entry per frame and
    // does not loop inside runAI.
    frame();
    EXPECT_EQ(CountingStep::entries, 2);
    frame();
    EXPECT_EQ(CountingStep::entries, 3);
}

TEST_F(MonsterAiRunner, TheNameAlreadySetDoesNothingEvenWhenStopped) {
    TestAI& ai = counting(0, true);
    ai.runAI("count");
    ai.stopAI();
    // The name still matches after the stop, so this call returns without entering the tree;
    // startAI is the way to resume.
    ai.runAI("count");
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_FALSE(ai.m_running);
}

TEST_F(MonsterAiRunner, ANameTheFileLacksStartsNothingButLeavesTheAiActive) {
    TestAI& ai = counting(0);
    ai.runAI("nowhere");
    EXPECT_TRUE(ai.m_active);
    EXPECT_FALSE(ai.m_running);
    EXPECT_EQ(ai.m_treeName, "nowhere");
    EXPECT_EQ(ai.getExcuseNode().getRoot(), nullptr);
}

// One action id without a registered creator costs the whole tree: no root is left, not even a
// partial one.
TEST_F(MonsterAiRunner, ATreeNamingAnUnknownIdIsRefused) {
    auto* root = addTree("unbuilt");
    addAction(root, 100001);  // a stage-script id, no monster-AI node
    TestAI& ai = aiOf(fighter(200, 200));
    ai.runAI("unbuilt");
    EXPECT_EQ(ai.getExcuseNode().getRoot(), nullptr);
    EXPECT_FALSE(ai.m_running);
}

TEST_F(MonsterAiRunner, StopExitsTheRunningBranchAndStartRunsFromTheRootNextFrame) {
    TestAI& ai = counting(500, true);
    ai.runAI("count");
    ai.stopAI();
    EXPECT_EQ(CountingStep::exits, 1);
    EXPECT_FALSE(ai.m_running);
    ai.startAI();
    EXPECT_EQ(CountingStep::entries, 1);
    // The restart after a stop does not wait for the interval: one frame of about 17 ms is enough
    // although the interval is 500.
    frame();
    EXPECT_EQ(CountingStep::entries, 2);
    EXPECT_TRUE(ai.m_running);
    // While running, a start changes nothing.
    ai.startAI();
    frame();
    EXPECT_EQ(CountingStep::entries, 2);
}

TEST_F(MonsterAiRunner, ResetForgetsTheTreeAndClearsTheActiveFlag) {
    TestAI& ai = counting(0);
    ai.runAI("count");
    // Forgetting the name is what lets runAI take "count" again below; after a mere stop the same
    // name is ignored.
    ai.resetAI();
    EXPECT_TRUE(ai.m_treeName.empty());
    EXPECT_FALSE(ai.m_active);
    EXPECT_FALSE(ai.m_running);
    EXPECT_EQ(ai.getExcuseNode().getRoot(), nullptr);
    frame();
    ai.startAI();
    frame();
    EXPECT_EQ(CountingStep::entries, 1);
    // After a reset the same name runs again.
    ai.runAI("count");
    EXPECT_EQ(CountingStep::entries, 2);
}

TEST_F(MonsterAiRunner, AnInactiveAiDoesNotRestartItsTree) {
    TestAI& ai = counting(0);
    ai.runAI("count");
    // Cleared before the stop and start, so startAI finds the AI inactive. With interval 0, one
    // frame would otherwise show a second entry.
    ai.m_active = false;
    ai.stopAI();
    ai.startAI();
    frame();
    EXPECT_EQ(CountingStep::entries, 1);
}

// The fighter's memory.
class AiPolicy : public MonsterAiTest {
protected:
    void SetUp() override {
        MonsterAiTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function. Without this
        // check fighter() could run with no manager.
        if (IsSkipped() || HasFatalFailure()) return;
        self_ = fighter(300, 300);
        enemy_ = fighter(200, 300, true);
        policy_ = self_->m_aiPolicy;
        policy_->setTargetEnemy(enemy_);
    }
    EntityMonster* self_ = nullptr;
    EntityMonster* enemy_ = nullptr;
    fightNS::MonsterAiPolicy* policy_ = nullptr;
};

TEST_F(AiPolicy, ALiveActiveTargetIsKept) {
    EXPECT_EQ(policy_->getTargetEnemy(), enemy_);
    // The id is kept beside the pointer because pooled fighters are reused: the same address may
    // later be another fighter, and only the id tells.
    EXPECT_EQ(policy_->m_targetId, enemy_->getEntityId());
}

TEST_F(AiPolicy, ATargetThatDiedLeftOrWasReusedIsDropped) {
    struct Case {
        const char* name;
        void (*change)(EntityMonster*);
    };
    const Case cases[] = {
        {"died", [](EntityMonster* e) { e->m_judge->m_hp = 0; }},
        {"inactive", [](EntityMonster* e) { e->m_active = 0; }},
        {"reused", [](EntityMonster* e) { e->setEntityId(e->getEntityId() + 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityMonster* other = fighter(100, 300, true);
        policy_->setTargetEnemy(other);
        // Read before the change, because the "reused" case alters it. The failed lookup clears
        // the pointer but leaves this old id in place.
        const uint64_t id = other->getEntityId();
        c.change(other);
        EXPECT_EQ(policy_->getTargetEnemy(), nullptr);
        EXPECT_EQ(policy_->m_target, nullptr);
        EXPECT_EQ(policy_->m_targetId, id);
    }
}

TEST_F(AiPolicy, TargetDistanceIsTheXGapWithinFortyPixelsOfZ) {
    enemy_->setPixPosXZ(200, 340);
    EXPECT_EQ(policy_->getTargetDis(), 100);
    enemy_->setPixPosXZ(200, 341);
    EXPECT_EQ(policy_->getTargetDis(), -1);
    enemy_->setPixPosXZ(250.7f, 260);
    EXPECT_EQ(policy_->getTargetDis(), 49);
}

TEST_F(AiPolicy, ADeadTargetStillGivesItsDistanceButAReusedOneDoesNot) {
    enemy_->m_judge->m_hp = 0;
    EXPECT_EQ(policy_->getTargetDis(), 100);
    // Health is restored so that the changed id alone explains the -1. Unlike getTargetEnemy, the
    // distance ignores health, but it too drops a target whose id differs.
    enemy_->m_judge->m_hp = 100;
    enemy_->setEntityId(enemy_->getEntityId() + 7);
    EXPECT_EQ(policy_->getTargetDis(), -1);
    EXPECT_EQ(policy_->m_target, nullptr);
}

TEST_F(AiPolicy, NoTargetGivesNoDistance) {
    policy_->setTargetEnemy(nullptr);
    EXPECT_EQ(policy_->getTargetDis(), -1);
    EXPECT_EQ(policy_->m_targetId, 0u);
}

// Each axis is limited by itself: X to xDis from the target, Z to 20. From (300, 200) with xDis
// 50, X becomes 400 - 50 = 350 and Z 300 - 20 = 280. The result's y holds the map's Z.
TEST_F(AiPolicy, AttackPositionStaysOnTheFightersSide) {
    struct Case {
        const char* name;
        float ownX, ownZ, xDis, wantX, wantZ;
    };
    // Target at (400, 300).
    const Case cases[] = {
        {"withinBoth", 430, 310, 30, 430, 310},
        {"rightAndNear", 430, 310, 20, 420, 310},
        {"leftAndFar", 300, 200, 50, 350, 280},
        {"rightAndAbove", 500, 400, 60, 460, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        self_->setPixPosXZ(c.ownX, c.ownZ);
        const cocos2d::Vec2 p = policy_->getTargetAttackPos(cocos2d::Vec2(400, 300), c.xDis);
        EXPECT_FLOAT_EQ(p.x, c.wantX);
        EXPECT_FLOAT_EQ(p.y, c.wantZ);
    }
}

TEST_F(AiPolicy, AttackPositionTheMapRefusesIsTheTargetsPlace) {
    // The fighter stands inside a lock that ends at X 410.
    map_->setStageLock(0, 410, 0, 0);
    self_->setPixPosXZ(405, 310);
    const cocos2d::Vec2 inside = policy_->getTargetAttackPos(cocos2d::Vec2(380, 300), 40);
    EXPECT_FLOAT_EQ(inside.x, 405);
    EXPECT_FLOAT_EQ(inside.y, 310);
    // X 480 lies outside the lock.
    const cocos2d::Vec2 refused = policy_->getTargetAttackPos(cocos2d::Vec2(500, 300), 20);
    EXPECT_FLOAT_EQ(refused.x, 500);
    EXPECT_FLOAT_EQ(refused.y, 300);
}

// isInTimer turns true once the time has run out, not while it runs: false at 99 of 100 ms, true
// at 100. With no timer set it is false, while a timer of 0 has run out at once.
TEST_F(AiPolicy, TimerRunsOnTheLocalClock) {
    FakeClock clock(1000000);
    EXPECT_FALSE(policy_->isHaveTimer());
    EXPECT_FALSE(policy_->isInTimer());
    policy_->setTimer(0);
    EXPECT_TRUE(policy_->isHaveTimer());
    EXPECT_TRUE(policy_->isInTimer());
    policy_->setTimer(100);
    EXPECT_FALSE(policy_->isInTimer());
    clock.advance(99);
    EXPECT_FALSE(policy_->isInTimer());
    clock.advance(1);
    EXPECT_TRUE(policy_->isInTimer());
    clock.advance(5000);
    EXPECT_TRUE(policy_->isInTimer());  // running out does not clear it
}

TEST_F(AiPolicy, FlagsAndResetKeepBirthPointAndJob) {
    policy_->addStateBuff(1);
    policy_->delStateBuff(7);
    EXPECT_EQ(policy_->m_stateBuffs, (std::set<int>{1}));
    policy_->setBornPos(120, 240);
    policy_->setJob(3);
    policy_->setTimer(10);
    policy_->setMaxHitState(true);
    policy_->m_breakChain = true;
    policy_->m_queuedAct = 8;
    policy_->reset();
    EXPECT_TRUE(policy_->m_stateBuffs.empty());
    // The enemy is still alive and active here, so the null comes from the reset and not from the
    // lookup's own checks.
    EXPECT_EQ(policy_->getTargetEnemy(), nullptr);
    EXPECT_FALSE(policy_->isHaveTimer());
    EXPECT_FALSE(policy_->getMaxHitState());
    EXPECT_FALSE(policy_->m_breakChain);
    EXPECT_EQ(policy_->m_queuedAct, -1);
    EXPECT_EQ(policy_->getBornPosX(), 120);
    EXPECT_EQ(policy_->getBornPosZ(), 240);
    EXPECT_EQ(policy_->getJob(), 3);
}

}  // namespace
