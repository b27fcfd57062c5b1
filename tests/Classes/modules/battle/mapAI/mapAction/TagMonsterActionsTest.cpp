/*
 * Runs single stage-script actions that steer a fighter chosen by a tag, and checks both the
 * fighter and the action's result. Each test places fighters, starts a script through runAction
 * and then steps frames until the script ends or a state is reached. The result is read from the
 * counting step behind the action, which is entered after a success and not after a failure. A tag
 * t names the entity 500000 + t, while tag 0 means the local player in the move and speed actions.
 */
#include <gtest/gtest.h>

#include "EntityController.h"
#include "EntityJudge.h"
#include "FramePlayer.h"
#include "EntityTalkNode.h"
#include "Classes/modules/battle/mapAI/mapAction/StageScriptFixture.h"
#include "modules/battle/mapAI/mapAction/TagMonsterActions.h"

namespace {

using fightNS::CommandManager;

// Ids under which the actions are registered with the script runner; runAction writes them into
// the action node.
constexpr int kMove = 100044;
constexpr int kFreeMove = 107921;
constexpr int kSetDir = 100986;
constexpr int kSetSpeed = 112878;
constexpr int kTalk = 100048;
constexpr int kPerfrom = 103085;
constexpr int kActAtLast = 100669;
constexpr int kDoCmd = 100066;

using TagFighters = StageScriptTest;

// With cells of 20 pixels, (200, 100) and (210, 110) both fall into cell (10, 5), so there is
// nothing to walk and the script ends without a frame.
TEST_F(TagFighters, AMoveToTheOwnCellSucceedsOnEntryAndGivesThePlayersInputBack) {
    player(200, 100);
    runAction(kMove, {{"tag", 0}, {"posX", 210}, {"posY", 110}});
    EXPECT_TRUE(succeeded());
    EXPECT_TRUE(CommandManager::getInstance()->getEnable());
}

TEST_F(TagFighters, TagZeroWalksThePlayerWithItsInputOffUntilTheMoveEnds) {
    fightNS::EntityMonster* me = player(105, 105);
    runAction(kMove, {{"tag", 0}, {"posX", 305}, {"posY", 105}});
    ASSERT_TRUE(running());
    // Input goes off as the action is entered, before the first frame, so the player cannot fight
    // the scripted walk.
    EXPECT_FALSE(CommandManager::getInstance()->getEnable());
    frame();
    EXPECT_EQ(me->getStateName(), fightNS::STATE_RUN);
    ASSERT_TRUE(runUntilEnd());
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(static_cast<int>(me->getPosX()), 15);  // cell 305 / 20
    EXPECT_EQ(me->getStateName(), fightNS::STATE_STAND);
    EXPECT_TRUE(CommandManager::getInstance()->getEnable());
}

// Tag 7 picks entity 500007. The target is 400 pixels away, so the walk is still going when the
// blow is forced on it.
TEST_F(TagFighters, AMonsterStruckOnItsWayEndsTheMoveWithFailureAndIsStoodUp) {
    fightNS::EntityMonster* m = fighterWithId(500007, 105, 105);
    runAction(kMove, {{"tag", 7}, {"posX", 505}, {"posY", 105}});
    frame();
    ASSERT_TRUE(running());
    forceState(m, fightNS::STATE_HURT);
    frame();
    EXPECT_TRUE(failed());
    // Once over the blow it stands where it was struck instead of walking on.
    const float struckAt = m->getPixPosX();
    // 60 frames leave time for the hurt state to end; a path that was kept would then carry the
    // fighter on, well beyond the 8 pixels allowed.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(m->getStateName(), fightNS::STATE_STAND);
    EXPECT_NEAR(m->getPixPosX(), struckAt, 8.0f);
}

TEST_F(TagFighters, AFreeMoveWalksStraightAndLeavesTheWalkCheckOff) {
    fightNS::EntityMonster* m = fighterWithId(500003, 105, 105);
    runAction(kFreeMove, {{"tag", 3}, {"posX", 185}, {"posY", 105}});
    ASSERT_TRUE(running());
    EXPECT_EQ(m->m_checkWalk, 0);
    // The path is a single point, the target cell itself: 185 / 20 gives 9 and 105 / 20 gives 5.
    ASSERT_EQ(action<fightNS::TagMonsterFreeMove>()->m_path.size(), 1u);
    EXPECT_EQ(action<fightNS::TagMonsterFreeMove>()->m_path.front(), cocos2d::Vec2(9, 5));
    ASSERT_TRUE(runUntilEnd());
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(static_cast<int>(m->getPosX()), 9);
    // The walk check stays off after the move has ended; the action does not switch it back on.
    EXPECT_EQ(m->m_checkWalk, 0);
}

// One isRight value and the facing it must lead to; 2 shows that the action compares with 1
// instead of testing for non-zero.
struct DirCase {
    const char* name;
    int isRight;
    bool faceRight;
};
class TagFacing : public StageScriptTest, public ::testing::WithParamInterface<DirCase> {};

TEST_P(TagFacing, OnlyOneTurnsRight) {
    fightNS::EntityMonster* m = fighterWithId(500002, 105, 105);
    // Facing the opposite way first makes the action do the turning, so an untouched fighter
    // cannot pass.
    m->turnFaceRight(!GetParam().faceRight);
    runAction(kSetDir, {{"tag", 2}, {"isRight", GetParam().isRight}});
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(m->isFaceRight(), GetParam().faceRight);
}

INSTANTIATE_TEST_SUITE_P(Values, TagFacing,
                         ::testing::Values(DirCase{"one", 1, true}, DirCase{"zero", 0, false}, DirCase{"two", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TagFighters, SpeedIsTheWantedSpeedLessTheRolesAndLeavesInputAlone) {
    fightNS::EntityMonster* me = player(105, 105);
    runAction(kSetSpeed, {{"tag", 0}, {"speed", 10}});
    EXPECT_TRUE(succeeded());
    // The action stores a difference, not the speed itself: 10 wanted less 6 gives 4.
    EXPECT_FLOAT_EQ(me->m_judge->m_moveSpeedAdd, 4);  // the sample role walks at 6
    EXPECT_TRUE(CommandManager::getInstance()->getEnable());
}

// Here tag 0 is not the player: it is resolved like other tags, to entity 500000. Both fighters
// are present, so a mix-up would show on the wrong one.
TEST_F(TagFighters, TalkWithTagZeroSpeaksAsEntity500000NotThePlayer) {
    fightNS::EntityMonster* me = player(105, 105);
    fightNS::EntityMonster* zero = fighterWithId(500000, 205, 105);
    runAction(kTalk, {{"tag", 0}, {"talkID", 1}});
    EXPECT_TRUE(succeeded());
    EXPECT_NE(zero->m_talkNode, nullptr);
    EXPECT_EQ(me->m_talkNode, nullptr);
    EXPECT_TRUE(CommandManager::getInstance()->getEnable());
}

// No fighter has the id 500041, so each action has to give up on entry, with the counting step not
// reached.
TEST_F(TagFighters, ATagNamingNoFighterIsLoggedAndFails) {
    for (int id : {kMove, kFreeMove, kSetDir, kSetSpeed, kTalk, kPerfrom, kActAtLast, kDoCmd}) {
        ::testing::internal::CaptureStderr();
        runAction(id, {{"tag", 41}, {"posX", 100}, {"posY", 100}});
        // Fetched before the expectations and within the same round, because gtest allows one
        // stderr capture at a time.
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(failed()) << id;
        EXPECT_NE(err.find("bad script data"), std::string::npos) << id << err;
    }
}

// An act that does not exist has no end to wait for, so the action fails on entry and leaves the
// fighter out of the perform state.
TEST_F(TagFighters, PerformWithAnUnknownActFailsInsteadOfWaiting) {
    fightNS::EntityMonster* m = fighterWithId(500004, 105, 105);
    runAction(kPerfrom, Params{{{"tag", 4}}, {{"actName", "no_such_act"}}, {}});
    EXPECT_TRUE(failed());
    EXPECT_NE(m->getStateName(), fightNS::STATE_PERFROM);
}

TEST_F(TagFighters, PerformWaitsForTheActsEndUnlessLooping) {
    fightNS::EntityMonster* m = fighterWithId(500004, 105, 105);
    runAction(kPerfrom, Params{{{"tag", 4}}, {{"actName", "attack"}}, {}});
    frame();
    ASSERT_TRUE(running());
    EXPECT_EQ(m->getActName(), "attack");
    ASSERT_TRUE(runUntilEnd(60));
    EXPECT_TRUE(succeeded());

    // A looping act would hold the script for good, so with isLoop 1 the action succeeds on entry,
    // without a frame.
    runAction(kPerfrom, Params{{{"tag", 4}, {"isLoop", 1}}, {{"actName", "attack"}}, {}});
    EXPECT_TRUE(succeeded());
}

TEST_F(TagFighters, AnUnknownActAtLastSucceedsAtOnceAndLeavesTheHoldMark) {
    fightNS::EntityMonster* m = fighterWithId(500005, 105, 105);
    runAction(kActAtLast, Params{{{"tag", 5}}, {{"actName", "no_such_act"}}, {}});
    EXPECT_TRUE(succeeded());
    // The hold mark is set although no act was started, and nothing clears it; compare the next
    // test, where the act's end brings it back to 0.
    EXPECT_EQ(m->m_controller->m_holdLastFrame, 1);
}

TEST_F(TagFighters, AnActAtLastEndsOnItsLastKeyFrameAndStaysThere) {
    fightNS::EntityMonster* m = fighterWithId(500005, 105, 105);
    runAction(kActAtLast, Params{{{"tag", 5}}, {{"actName", "attack"}}, {}});
    ASSERT_TRUE(runUntilEnd(60));
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(m->m_controller->m_holdLastFrame, 0);
    // The script is over, yet the fighter keeps the final pose of the act instead of returning to
    // its stand.
    EXPECT_TRUE(m->getFramePlayer()->isLastKeyFrame());
    EXPECT_EQ(m->getActName(), "attack");
}

// One command index with the direction asked for (1 right, 0 left) and what must come of it.
struct CmdCase {
    const char* name;
    int cmd;
    bool building;
    int dir;
    bool faceRight;   // afterwards
    bool fires;       // the attack command (key 65536) is issued
};
class TagCommand : public StageScriptTest, public ::testing::WithParamInterface<CmdCase> {};

TEST_P(TagCommand, UsesTheKeyOfItsIndexAndTurnsOnlyWhatIsNoBuilding) {
    const CmdCase& c = GetParam();
    fightNS::EntityMonster* m = fighterWithId(500006, 105, 105);
    // Every case starts facing right, so dir 0 shows whether a turn took place.
    m->turnFaceRight(true);
    m->m_isBuilding = c.building ? 1 : 0;
    runAction(kDoCmd, {{"tag", 6}, {"dir", c.dir}, {"cmd", c.cmd}});
    // Even a command without an act keeps the script running until the next frame, whereas the
    // turn is already done on entry.
    ASSERT_TRUE(running());
    EXPECT_EQ(m->isFaceRight(), c.faceRight);
    frame();
    if (!c.fires) {
        EXPECT_TRUE(succeeded());
        EXPECT_NE(m->getActName(), "attack");
        return;
    }
    EXPECT_EQ(m->getActName(), "attack");
    // 20 act frames at rate 1 last 333 ms; each frame counts 16 whole ms, so the 21st ends it.
    for (int i = 1; i < 20; ++i) frame();
    // The frame that started the act and these 19 make 20, or 320 ms, still short of 333; one more
    // makes 336.
    EXPECT_TRUE(running());
    frame();
    EXPECT_TRUE(succeeded());
}

// Index 0 is the one that attacks. Indexes 10 and 11 both give key zero, and index 3 has a key
// without a command, so these end without an act. The building is asked to turn left and stays
// facing right.
INSTANTIATE_TEST_SUITE_P(Keys, TagCommand,
                         ::testing::Values(CmdCase{"attackKeyTurnsLeft", 0, false, 0, false, true},
                                           CmdCase{"indexTenIsKeyZero", 10, false, 1, true, false},
                                           CmdCase{"indexElevenIsKeyZero", 11, false, 0, false, false},
                                           CmdCase{"buildingNeverTurns", 10, true, 0, true, false},
                                           CmdCase{"keyWithoutCommand", 3, false, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
