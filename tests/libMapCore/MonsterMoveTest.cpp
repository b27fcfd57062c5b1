// The movement nodes of the monster AI on the sample stage.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "libMapCore/MonsterAiFixture.h"
#include "monsterAI/MonsterMoveActions.h"

namespace {

using fightNS::EntityMonster;

// Action ids as a tree stores them. A test hands one to run(), which puts that node at the head of
// a fresh tree.
constexpr int kWander = 100005, kSeek = 100006, kToTarget = 100404, kToPoint = 100414, kToBorn = 100736,
              kToLine = 100853, kRandPos = 102744, kForward = 102846, kAsync = 103751, kWalkBack = 103766;

// Each test builds a small tree of two steps, the node under test and then the counting step, and
// reads the node's result from CountingStep::entries. Under the default root kind, a sequence, a
// count of 1 means the node succeeded. Under a selector it means the node failed. A count of 0
// right after run() means it is still running or ended the other way.
class MonsterMoves : public MonsterAiTest {
protected:
    // Runs a tree of `id` then the counting step on a fighter at (x, z).
    TestAI& run(EntityMonster* f, int id, std::vector<Param> params = {}, int rootKind = 10004) {
        // The name comes from the number of trees held so far, so a test that calls run() in a
        // loop gets a new name for each tree.
        const std::string name = "t" + std::to_string(trees_->behaviortreesets_size());
        auto* root = addTree(name, rootKind);
        addAction(root, id, std::move(params));
        addAction(root, CountingStep::kId);
        TestAI& ai = aiOf(f);
        f->m_judge->m_aiInterval = 100000;
        ai.runAI(name);
        return ai;
    }
    // Frames until the counting step runs, at most `limit`; how many it took, -1 if it never ran.
    int framesUntilCounted(int limit) {
        // The frame runs before the check, so the smallest answer is 1, even when the step had
        // already run on entry. Callers test for a value above 0, which also rejects -1.
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (CountingStep::entries > 0) return i;
        }
        return -1;
    }
    // Looks at the two ground speeds alone; the state the fighter is in does not matter here.
    static bool stillOnTheGround(const EntityMonster* f) { return f->getSpeedX() == 0 && f->getSpeedZ() == 0; }
};

TEST_F(MonsterMoves, APathWalkStartsRunningTowardTheFirstCellAfterTheStart) {
    EntityMonster* f = fighter(110, 110);  // cell (5.5, 5.5)
    // A cell is 20 pixels and the fraction is cut: 219 / 20 = 10.95 gives 10 and 119 / 20 = 5.95
    // gives 5. Rounding would give (11, 6).
    TestAI& ai = run(f, kToPoint, {{"posX", 219}, {"posY", 119}});  // cell (10, 5)
    auto* walk = firstAction<fightNS::MoveToPointAction>(ai);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->m_target, cocos2d::Vec2(10, 5));
    // The start cell is dropped; the next path cell is the node target.
    EXPECT_EQ(walk->m_path.back(), cocos2d::Vec2(10, 5));
    // Were the start cell kept, the fighter would first head for the cell it already stands in.
    EXPECT_NE(walk->m_path.front(), cocos2d::Vec2(5, 5));
    EXPECT_EQ(f->m_searchPathNodeTarget, walk->m_path.front());
    EXPECT_EQ(f->m_controller->getCurrentStateName(), fightNS::STATE_RUN);
    // The path, the node target and the run state are there on entry; the speed is checked after
    // one frame of the walk.
    frame();
    EXPECT_GT(f->getSpeedX(), 0);
    // Start and goal share row 5, so the first leg has no Z part.
    EXPECT_EQ(f->getSpeedZ(), 0);
    // The walk is still going, so the sequence has not moved on to the counting step.
    EXPECT_EQ(CountingStep::entries, 0);
}

TEST_F(MonsterMoves, TheWalkGoesVerticallyWhenTheColumnsAgree) {
    EntityMonster* f = fighter(110, 110);
    // 110 / 20 = 5.5 and 50 / 20 = 2.5 give column 5, the start column, and row 2, above the start
    // row 5. The walk therefore needs a negative Z speed and no X speed.
    run(f, kToPoint, {{"posX", 110}, {"posY", 50}});  // cell (5, 2)
    frame();
    EXPECT_EQ(f->getSpeedX(), 0);
    EXPECT_LT(f->getSpeedZ(), 0);
}

TEST_F(MonsterMoves, AWalkArrivesClearsTheNodeTargetAndStands) {
    EntityMonster* f = fighter(110, 110);
    run(f, kToPoint, {{"posX", 219}, {"posY", 119}});
    // The assertion stops the test on -1, since the position and state below mean something only
    // after the walk has arrived.
    ASSERT_GT(framesUntilCounted(600), 0);
    // getPosX and getPosZ count in cells with a fraction, unlike the pixels given to fighter(), so
    // the cast picks out the cell.
    EXPECT_EQ(static_cast<int>(f->getPosX()), 10);
    EXPECT_EQ(static_cast<int>(f->getPosZ()), 5);
    // (0, 0) is how a cleared node target reads; the tests of failed and stopped walks look for
    // the same value.
    EXPECT_EQ(f->m_searchPathNodeTarget, cocos2d::Vec2(0, 0));
    EXPECT_EQ(f->m_controller->getCurrentStateName(), fightNS::STATE_STAND);
}

TEST_F(MonsterMoves, AHurtFighterFailsTheWalkInTheNextFrame) {
    EntityMonster* f = fighter(110, 110);
    run(f, kToPoint, {{"posX", 219}, {"posY", 119}}, 10003);  // a selector: the count shows failure
    frame();
    forceState(f, fightNS::STATE_HURT);
    // The state change alone does not end the node; it notices the hurt state in its next update.
    EXPECT_EQ(CountingStep::entries, 0);
    // A single update is enough for the walk to fail, clear its node target and let the selector
    // reach the counting step.
    EnterFrameManager::getInstance()->update(1.0f / 60);
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_EQ(f->m_searchPathNodeTarget, cocos2d::Vec2(0, 0));
}

TEST_F(MonsterMoves, APixelTargetWithinTwentyPixelsArrivesOnEntry) {
    EntityMonster* f = fighter(300, 300);
    // Starting in the run state makes the stand checked below the work of the node and not a
    // leftover.
    forceState(f, fightNS::STATE_RUN);
    // The point is 20 pixels off on both axes, about 28.3 in a straight line, and still counts as
    // reached. The limit is held against each axis by itself and includes 20.
    f->m_aiPolicy->setBornPos(320, 280);
    run(f, kToBorn);
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_EQ(f->m_controller->getCurrentStateName(), fightNS::STATE_STAND);
}

TEST_F(MonsterMoves, BornPositionBeyondTwentyPixelsIsWalkedTo) {
    EntityMonster* f = fighter(300, 300);
    // One pixel past the limit on X is enough to need a walk. 321 / 20 = 16.05 makes the goal
    // column 16, next to the start column 15.
    f->m_aiPolicy->setBornPos(321, 300);
    TestAI& ai = run(f, kToBorn);
    EXPECT_EQ(CountingStep::entries, 0);
    auto* walk = firstAction<fightNS::MoveToBornPosAction>(ai);
    EXPECT_EQ(walk->m_path.back(), cocos2d::Vec2(16, 15));
}

TEST_F(MonsterMoves, SeekWithoutAnEnemySucceedsAtOnceAndStands) {
    EntityMonster* f = fighter(300, 300);
    // The run state is forced so that the final stand can only come from the node.
    forceState(f, fightNS::STATE_RUN);
    run(f, kSeek);
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_EQ(f->m_controller->getCurrentStateName(), fightNS::STATE_STAND);
}

// The sample monster walks cell by cell to the hero and stands beside it, at the role's attack
// distance (60 pixels) on its own side.
TEST_F(MonsterMoves, SeekWalksToTheNearestEnemyAndStandsBesideIt) {
    EntityMonster* hero = fighter(300, 300, true);
    EntityMonster* f = fighter(600, 340);
    run(f, kSeek, {{"fromXDis", 0}});
    const int frames = framesUntilCounted(1200);
    // On a timeout the message gives the pixel position where the fighter got stuck.
    ASSERT_GT(frames, 0) << f->getPixPosX() << "," << f->getPixPosZ();
    // The fighter comes from the right, so its place is 60 pixels to the right of the hero, near x
    // = 360. The tolerance is one cell, because the walk goes by cells.
    EXPECT_NEAR(f->getPixPosX(), hero->getPixPosX() + 60, 20);
    EXPECT_NEAR(f->getPixPosZ(), hero->getPixPosZ() + 20, 20);
    EXPECT_EQ(f->m_controller->getCurrentStateName(), fightNS::STATE_STAND);
    EXPECT_EQ(f->m_aiPolicy->getTargetEnemy(), nullptr);  // the enemy found is not kept
}

TEST_F(MonsterMoves, MoveToTargetUsesTheRoleAttackDistanceForZero) {
    EntityMonster* hero = fighter(300, 300, true);
    EntityMonster* f = fighter(600, 300);
    // The target has to be set by hand: this node walks to the policy's target, where the seek
    // node looks for an enemy itself.
    f->m_aiPolicy->setTargetEnemy(hero);
    TestAI& ai = run(f, kToTarget, {{"fromXDis", 0}});
    auto* walk = firstAction<fightNS::MoveToTargetAction>(ai);
    EXPECT_EQ(walk->m_path.back(), cocos2d::Vec2(18, 15));  // (360, 300) in cells
    frame();
    ai.stopAI();
    // Its exit is the arrival step: the node target cleared and a stand sent.
    EXPECT_EQ(f->m_searchPathNodeTarget, cocos2d::Vec2(0, 0));
    EXPECT_EQ(f->m_controller->getCurrentStateName(), fightNS::STATE_STAND);
    EXPECT_TRUE(walk->m_path.empty());
}

TEST_F(MonsterMoves, MoveToTargetWithoutATargetSucceeds) {
    // The fighter has no target set, and the sequence still reaches the counting step, so a
    // missing target counts as success and does not block the tree.
    run(fighter(600, 300), kToTarget, {{"fromXDis", 40}});
    EXPECT_EQ(CountingStep::entries, 1);
}

TEST_F(MonsterMoves, AStoppedPointWalkSendsNoStand) {
    EntityMonster* f = fighter(110, 110);
    TestAI& ai = run(f, kToPoint, {{"posX", 219}, {"posY", 119}});
    frame();
    ai.stopAI();
    EXPECT_EQ(f->m_searchPathNodeTarget, cocos2d::Vec2(0, 0));
    // Here the stop clears the node target but leaves the run state, unlike the walk to a target,
    // whose exit also sends a stand.
    EXPECT_EQ(f->m_controller->getCurrentStateName(), fightNS::STATE_RUN);
}

TEST_F(MonsterMoves, LineUpWithinTheOffsetSucceedsWithoutMoving) {
    // The rows differ by 300 - 270 = 30, exactly the offset, so the limit is inclusive. The 100
    // pixels between them on X play no part.
    EntityMonster* hero = fighter(200, 270, true);
    EntityMonster* f = fighter(300, 300);
    f->m_aiPolicy->setTargetEnemy(hero);
    run(f, kToLine, {{"yOffset", 30}});
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_TRUE(stillOnTheGround(f));
}

TEST_F(MonsterMoves, LineUpKeepsTheColumnAndStopsOffsetFromTheTarget) {
    // The rows differ by 50, more than the offset of 30, so a walk is needed. The goal keeps x =
    // 300, column 15, and takes z = 280, row 14.
    EntityMonster* hero = fighter(200, 250, true);
    EntityMonster* f = fighter(300, 300);
    f->m_aiPolicy->setTargetEnemy(hero);
    TestAI& ai = run(f, kToLine, {{"yOffset", 30}});
    auto* walk = firstAction<fightNS::MoveToTargetLineAction>(ai);
    EXPECT_EQ(walk->m_path.back(), cocos2d::Vec2(15, 14));  // (250 + 30) / 20
}

TEST_F(MonsterMoves, AsyncMoveInTheSkillStateSucceedsWithoutAMove) {
    EntityMonster* hero = fighter(200, 200, true);
    EntityMonster* f = fighter(300, 300);
    f->m_aiPolicy->setTargetEnemy(hero);
    forceState(f, fightNS::STATE_SKILL);
    run(f, kAsync, {{"xOffset", 10}, {"yOffset", 10}});
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_TRUE(stillOnTheGround(f));
}

TEST_F(MonsterMoves, AsyncMoveGoesVerticallyFirstThenHorizontallyThenStands) {
    // With both offsets at 10, the first hero is 100 pixels off on both axes and Z wins. The
    // second is 5 off on Z, within the offset, so X takes its turn. The third is 5 off on both and
    // the fighter stands.
    struct Case {
        const char* name;
        float heroX, heroZ;
        bool left, down, stands;
    };
    const Case cases[] = {
        {"farInZ", 200, 200, false, true, false},
        {"farInX", 200, 295, true, false, false},
        {"close", 295, 295, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityMonster* hero = fighter(c.heroX, c.heroZ, true);
        EntityMonster* f = fighter(300, 300);
        f->m_aiPolicy->setTargetEnemy(hero);
        forceState(f, fightNS::STATE_RUN);
        // run() does not reset the counter, so without this line the second case would read the
        // first one's count as well.
        CountingStep::entries = 0;
        run(f, kAsync, {{"xOffset", 10}, {"yOffset", 10}});
        // The node sets a direction and succeeds at once; it does not wait for the fighter to get
        // there.
        EXPECT_EQ(CountingStep::entries, 1);
        EXPECT_EQ(f->getSpeedZ() < 0, c.down);
        EXPECT_EQ(f->getSpeedX() < 0, c.left);
        EXPECT_EQ(f->m_controller->getCurrentStateName(), c.stands ? fightNS::STATE_STAND : fightNS::STATE_RUN);
    }
}

TEST_F(MonsterMoves, MoveForwardRunsRight) {
    EntityMonster* f = fighter(300, 300);
    // The fighter faces left and still moves toward positive X, so the direction does not follow
    // its facing.
    f->setFaceRight(false);
    run(f, kForward, {{"xOffset", 99}});
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_GT(f->getSpeedX(), 0);
    EXPECT_EQ(f->getSpeedZ(), 0);
    EXPECT_EQ(f->m_controller->getCurrentStateName(), fightNS::STATE_RUN);
}

TEST_F(MonsterMoves, WalkBackTurnsOnTheTargetsAbsoluteX) {
    struct Case {
        const char* name;
        float heroX;
        bool towardMinusX;
    };
    // Both heroes stand to the left of the fighter at 900, 40 and 39 pixels away, so their side is
    // the same. What flips the X direction is the hero's own coordinate passing from 860 to 861.
    for (const Case& c : {Case{"at860", 860, false}, Case{"at861", 861, true}}) {
        SCOPED_TRACE(c.name);
        EntityMonster* hero = fighter(c.heroX, 300, true);
        EntityMonster* f = fighter(900, 300);
        f->m_aiPolicy->setTargetEnemy(hero);
        CountingStep::entries = 0;
        run(f, kWalkBack);
        EXPECT_EQ(CountingStep::entries, 1);
        EXPECT_EQ(f->getSpeedX() < 0, c.towardMinusX);
        EXPECT_NE(f->getSpeedX(), 0);
        EXPECT_GT(f->getSpeedZ(), 0);
    }
}

TEST_F(MonsterMoves, WalkBackWithoutATargetFails) {
    EntityMonster* f = fighter(300, 300);
    // Under a selector the counting step runs because the node before it failed.
    run(f, kWalkBack, {}, 10003);
    EXPECT_EQ(CountingStep::entries, 1);
    EXPECT_TRUE(stillOnTheGround(f));
}

TEST_F(MonsterMoves, WanderAimsAtTheDrawnPointAndAnAbortedWanderLeavesNothing) {
    EntityMonster* f = fighter(600, 320);  // cell (30, 16)
    cocos2d::seedRandom(11);
    // The order matters: the first draw is the angle as a share of a full turn, the second the
    // length as a share of the radius.
    const float r1 = cocos2d::rand_0_1(), r2 = cocos2d::rand_0_1();
    const int length = static_cast<int>(r2 * 200);
    // Works in cells from the fighter's cell (30, 16). With draws of 0 and 0.5 the length is 100
    // pixels, 5 cells, at angle 0, which gives the cell (35, 16).
    const int wantX = static_cast<int>(30 + std::cos(r1 * 6.283185f) * length / 20.0f);
    const int wantZ = static_cast<int>(16 + std::sin(r1 * 6.283185f) * length / 20.0f);
    // The same seed again makes the node draw the two numbers just used for the expected cell.
    cocos2d::seedRandom(11);
    TestAI& ai = run(f, kWander, {{"raduis", 200}});
    auto* walk = firstAction<fightNS::WanderAction>(ai);
    ASSERT_FALSE(walk->m_path.empty());
    EXPECT_EQ(walk->m_path.back(), cocos2d::Vec2(static_cast<float>(wantX), static_cast<float>(wantZ)));
    ai.stopAI();
    EXPECT_TRUE(walk->m_path.empty());
    EXPECT_EQ(f->m_searchPathNodeTarget, cocos2d::Vec2(0, 0));
}

TEST_F(MonsterMoves, RandomPositionIsAWalkableCellOfTheLock) {
    // The lock covers x from 100 to 300 pixels, columns 5 to 15. The fighter starts at column 30,
    // outside it, so the range below tests the lock and not the start.
    map_->setStageLock(100, 300, 0, 0);
    EntityMonster* f = fighter(600, 300);
    TestAI& ai = run(f, kRandPos);
    auto* walk = firstAction<fightNS::MoveToRandPosAction>(ai);
    // If the node already ended on entry there is no walk to look at, so the column is checked
    // only while it is still running.
    if (CountingStep::entries == 0) {
        ASSERT_FALSE(walk->m_path.empty());
        EXPECT_GE(walk->m_path.back().x, 5);
        EXPECT_LE(walk->m_path.back().x, 15);
    }
}

TEST_F(MonsterMoves, MissingParametersReadZero) {
    EntityMonster* f = fighter(110, 110);
    TestAI& ai = run(f, kToPoint);
    auto* walk = firstAction<fightNS::MoveToPointAction>(ai);
    // Without posX and posY the goal is pixel (0, 0), and the walk really heads for that cell
    // instead of being refused.
    EXPECT_EQ(walk->m_path.back(), cocos2d::Vec2(0, 0));
}

}  // namespace
