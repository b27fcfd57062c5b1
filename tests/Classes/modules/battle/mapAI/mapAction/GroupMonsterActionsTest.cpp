/*
 * Drives the script steps that address a whole monster group: walking by an offset, walking into
 * the locked stage, turning, adding a buff and performing an act one after another. The fixture
 * writes the group into the map data, and members places fighters whose ids match its appearances,
 * which is how a step finds them. Turning and buffing are finished when runAction returns, while
 * the walks and the performance need frames, from frame or runUntilEnd. Positions are given in map
 * units and read back in cells of 20 units, so 105 becomes 5.25.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BattleBuf.h"
#include "BattleBufManager.h"
#include "EntityController.h"
#include "modules/battle/mapAI/mapAction/GroupMonsterActions.h"
#include "Classes/modules/battle/mapAI/mapAction/StageScriptFixture.h"

namespace {

constexpr int kMove = 100507;
constexpr int kToStage = 104089;
constexpr int kDir = 115752;
constexpr int kPerfrom = 115420;
constexpr int kAddBuff = 115763;
constexpr int kGroup = 7;

// Group 7 of the sample stage's file holds the appearances 901, 902 and 903.
class Groups : public StageScriptTest {
protected:
    void SetUp() override {
        StageScriptTest::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so it has to
        // be checked here before map_ is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // An empty group with another id comes first, so a lookup that simply takes the first
        // group finds no members.
        auto* empty = map_->getMapData()->add_monstergroups();
        empty->set_groupid(99);
        auto* group = map_->getMapData()->add_monstergroups();
        group->set_groupid(kGroup);
        for (int id : {901, 902, 903}) group->add_monsterappears()->set_id(id);
        // A later group of the same id is never used.
        map_->getMapData()->add_monstergroups()->set_groupid(kGroup);
        // Index 2 is the duplicate just added, after group 99 at 0 and the first group 7 at 1.
        // This relies on map data that starts without groups.
        map_->getMapData()->mutable_monstergroups(2)->add_monsterappears()->set_id(904);
    }
    // The position at index i gets id 901 + i, so pass at most three: a fourth would be 904, which
    // belongs to the unused duplicate group.
    std::vector<fightNS::EntityMonster*> members(std::vector<cocos2d::Vec2> at) {
        std::vector<fightNS::EntityMonster*> out;
        for (size_t i = 0; i < at.size(); ++i) out.push_back(fighterWithId(901 + i, at[i].x, at[i].y));
        return out;
    }
};

TEST_F(Groups, AMoveSendsEachMemberByTheOffsetFromWhereItStands) {
    auto m = members({{105, 105}, {305, 205}});
    // Id 904 appears only in the duplicate group, so this fighter has to stay where it is, at 505
    // / 20 = 25.25.
    fightNS::EntityMonster* stranger = fighterWithId(904, 505, 105);
    runAction(kMove, {{"groupId", kGroup}, {"posX", 200}, {"posY", 0}});
    auto* walk = action<fightNS::GroupMonsterMove>();
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->entries().size(), 2u);
    // Start plus offset, in cells: (105 + 200) / 20 = 15.25 across and 105 / 20 = 5.25 in depth.
    // The second member goes from 305 to 505, which is 25.25.
    EXPECT_EQ(walk->entries().front().target, cocos2d::Vec2(15.25f, 5.25f));
    EXPECT_EQ(walk->entries().back().target, cocos2d::Vec2(25.25f, 10.25f));
    EXPECT_EQ(m[0]->m_controller->getCurrentStateName(), fightNS::STATE_RUN);
    ASSERT_TRUE(runUntilEnd());
    EXPECT_TRUE(succeeded());
    // Arrived within the walk's reach: move speed 6 / 36 x 5 cells.
    EXPECT_NEAR(m[0]->getPosX(), 15.25f, 6.0f / 36 * 5 + 0.01f);
    EXPECT_NEAR(m[1]->getPosX(), 25.25f, 6.0f / 36 * 5 + 0.01f);
    // Depth needs no tolerance, since posY 0 leaves the member in the row it started from.
    EXPECT_FLOAT_EQ(m[1]->getPosZ(), 10.25f);
    EXPECT_FLOAT_EQ(stranger->getPosX(), 25.25f);
}

TEST_F(Groups, AnArrivedMemberStandsAndLosesEveryBuff) {
    auto m = members({{105, 105}});
    // Type 4 has nothing to do with the walk's own buff 1. That it is gone at the end shows that
    // arriving clears more than what the walk added.
    m[0]->getBufManager()->addAttackAddValue(10, 60000, 4);
    runAction(kMove, {{"groupId", kGroup}, {"posX", 100}, {"posY", 0}, {"buffId", 1}});
    EXPECT_NE(m[0]->getBufManager()->getBattleBuf(1), nullptr);  // the walk's protection
    ASSERT_TRUE(runUntilEnd());
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(m[0]->getBufManager()->getBattleBuf(1), nullptr);
    EXPECT_EQ(m[0]->getBufManager()->getBattleBuf(4), nullptr);
    EXPECT_EQ(m[0]->m_controller->getCurrentStateName(), fightNS::STATE_STAND);
}

TEST_F(Groups, AMemberThatDiesOnTheWayIsDroppedAndTheWalkStillEnds) {
    auto m = members({{105, 105}, {125, 105}});
    // 400 units are 20 cells, so the walk is still under way after one frame and the death falls
    // in the middle of it. A step that kept waiting for the dead member would not end.
    runAction(kMove, {{"groupId", kGroup}, {"posX", 400}, {"posY", 0}});
    frame();
    m[1]->dieFinish();
    ASSERT_TRUE(runUntilEnd());
    EXPECT_TRUE(succeeded());
}

TEST_F(Groups, AMissingGroupEndsEveryGroupActionOnItsFirstFrame) {
    for (int id : {kMove, kToStage, kPerfrom}) {
        // One parameter set serves all three steps: the walks read groupId and the performance
        // reads id. They need a frame to end, while the two steps in the next loop are done at
        // once.
        runAction(id, Params{{{"groupId", 55}, {"id", 55}, {"posX", 100}}, {{"actName", "attack"}}, {{"interval", 500}}});
        frame();
        EXPECT_TRUE(succeeded()) << id;
    }
    for (int id : {kDir, kAddBuff}) {
        runAction(id, {{"groupId", 55}, {"isRight", 1}, {"buffId", 1}, {"keepTime", 100}});
        EXPECT_TRUE(succeeded()) << id;
    }
}

struct AngleCase {
    // Positive angles turn downwards: 90 gives 3 and -90 gives 0. The bands do not meet
    // everywhere: 22.5 and 68 still count as down-right, but 113, 158 and -23 fall into gaps and
    // give 8.
    float degrees;
    int dir;
};
// Needs no stage, because moveByAngle is a static function of the angle alone.
class GroupAngles : public ::testing::TestWithParam<AngleCase> {};

TEST_P(GroupAngles, GiveTheDirectionOfTheirBand) {
    EXPECT_EQ(fightNS::GroupMonsterWalk::moveByAngle(GetParam().degrees), GetParam().dir) << GetParam().degrees;
}

// 0 up, 1 up-right, 2 up-left, 3 down, 4 down-right, 5 down-left, 6 right, 7 left, 8 none.
INSTANTIATE_TEST_SUITE_P(Bands, GroupAngles,
                         ::testing::Values(AngleCase{0, 6}, AngleCase{22, 6}, AngleCase{22.5f, 4}, AngleCase{68, 4},
                                           AngleCase{90, 3}, AngleCase{113, 8}, AngleCase{120, 5}, AngleCase{158, 8},
                                           AngleCase{170, 7}, AngleCase{-170, 7}, AngleCase{-158, 8}, AngleCase{-140, 2},
                                           AngleCase{-113, 8}, AngleCase{-90, 0}, AngleCase{-68, 8}, AngleCase{-45, 1},
                                           AngleCase{-23, 8}, AngleCase{-22, 6}));

TEST_F(Groups, BringsOnlyTheMembersOutsideTheLockTwoCellsInside) {
    // The lock runs from 400 to 800 units, or cells 20 to 40. Two cells inside are 22 and 38, the
    // targets for the members at 105 and 1005, and each keeps its own row. The member at 605 is
    // already inside, so it gets neither a walk nor the buff.
    map_->setStageLock(400, 800, 0, 0);
    auto m = members({{105, 105}, {605, 105}, {1005, 125}});
    runAction(kToStage, {{"groupId", kGroup}, {"buffId", 2}});
    auto* walk = action<fightNS::GroupMonsterMoveToStage>();
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->entries().size(), 2u);
    EXPECT_EQ(walk->entries().front().target, cocos2d::Vec2(22, 5.25f));
    EXPECT_EQ(walk->entries().back().target, cocos2d::Vec2(38, 6.25f));
    EXPECT_NE(m[0]->getBufManager()->getBattleBuf(2), nullptr);
    EXPECT_EQ(m[1]->getBufManager()->getBattleBuf(2), nullptr);
}

TEST_F(Groups, AGroupInsideTheLockEndsOnItsFirstFrame) {
    map_->setStageLock(0, 1200, 0, 0);
    members({{105, 105}, {605, 105}});
    runAction(kToStage, {{"groupId", kGroup}});
    // With nobody to bring in, the step still starts as running and finds out on its first frame
    // that it is done.
    EXPECT_TRUE(running());
    frame();
    EXPECT_TRUE(succeeded());
}

TEST_F(Groups, TurnAndProtectEveryMember) {
    auto m = members({{105, 105}, {205, 105}});
    // Faces right first, so the step really has to turn this member. The value 2 means left here,
    // so isRight is not a plain yes or no.
    m[0]->turnFaceRight(true);
    runAction(kDir, {{"groupId", kGroup}, {"isRight", 2}});
    EXPECT_TRUE(succeeded());
    EXPECT_FALSE(m[0]->isFaceRight());
    EXPECT_FALSE(m[1]->isFaceRight());
    runAction(kAddBuff, {{"groupId", kGroup}, {"buffId", 2}, {"keepTime", 3000}});
    EXPECT_TRUE(succeeded());
    for (auto* f : m) EXPECT_EQ(f->getBufManager()->getBattleBuf(2)->m_value, 80);
}

TEST_F(Groups, PerformStartsTheMembersOneIntervalApartAndEndsAfterTheLastAct) {
    auto m = members({{105, 105}, {205, 105}, {305, 105}});
    runAction(kPerfrom, Params{{{"id", kGroup}}, {{"actName", "attack"}}, {{"interval", 500}}});
    // Frames of 1/8 s: the first starts at 0.5 s (frame 4), the next at 1.0 s and 1.5 s.
    std::vector<int> startedAt(3, -1);
    int frames = 0;
    // The limit of 100 frames turns a step that never ends into a failed check instead of an
    // endless loop.
    while (running() && frames < 100) {
        frame(0.125f);
        ++frames;
        // Notes only the first frame in which a member shows the act. An interval of 500 ms is
        // four frames of 0.125 s, which gives 4, 8 and 12.
        for (int i = 0; i < 3; ++i)
            if (startedAt[i] < 0 && m[i]->getActName() == "attack") startedAt[i] = frames;
    }
    EXPECT_EQ(startedAt, (std::vector<int>{4, 8, 12}));
    EXPECT_TRUE(succeeded());
    // The last act (20 frames, a third of a second) ended before the step did.
    EXPECT_GT(frames, 12);
    for (auto* f : m) EXPECT_NE(f->getActName(), "attack");
}

TEST_F(Groups, PerformLetsAMemberThatDiesDropOut) {
    auto m = members({{105, 105}, {205, 105}});
    runAction(kPerfrom, Params{{{"id", kGroup}}, {{"actName", "attack"}}, {{"interval", 100}}});
    // Dies right after the step has begun, before the test runs a frame, so the step has to go on
    // without a member it had counted on.
    m[1]->dieFinish();
    ASSERT_TRUE(runUntilEnd());
    EXPECT_TRUE(succeeded());
}

}  // namespace
