// The brain group's queue pass and the entity's application of action and damage records.
#include <gtest/gtest.h>

#include "AnimationGroup.h"
#include "BattleSyncFixture.h"
#include "EntityDoAction.h"
#include "FramePlayer.h"
#include "SyncDamageData.h"
#include "ToolDataWriter.h"

namespace {

using fightNS::STATE_RUN;
using fightNS::STATE_SKILL;
using fightNS::STATE_STAND;

class QueuePass : public ::testing::Test, public BattleSync {};

TEST_F(QueuePass, TwoMovesAndASkillDueTogetherApplyOnlyTheSkill) {
    brains_.syncActionData(action(kHeroId, -1, STATE_RUN, 6, 10, 10, kStartMs - 3));
    brains_.syncActionData(action(kHeroId, 42, STATE_SKILL, 6, 30, 40, kStartMs - 2));
    brains_.syncActionData(action(kHeroId, -1, STATE_RUN, 7, 20, 20, kStartMs - 1));
    brains_.excuseCommandData();
    EXPECT_EQ(hero_->m_controller->m_skillActId, 42);
    EXPECT_EQ(hero_->getPixPosX(), 30.0f);  // a skill from another state places the fighter
    EXPECT_EQ(hero_->getSpeedX(), 0.0f);    // neither move was applied
    EXPECT_EQ(brains_.getQueuedActionCount(), 0u);
    EXPECT_EQ(pools_.actionPool.getUsedCount(), 0);  // the dropped records went back too
}

struct SkillPairCase {
    const char* name;
    int firstAgoMs, secondAgoMs;  // the two skills' timestamps before now, in queue order
    int applied;                  // the act id played
};

class TwoSkillsDue : public ::testing::TestWithParam<SkillPairCase>, public BattleSync {};

// Only a strictly newer skill replaces the one queued first.
TEST_P(TwoSkillsDue, TheNewestPlaysAndATieKeepsTheFirst) {
    const SkillPairCase& c = GetParam();
    brains_.syncActionData(action(kHeroId, 41, STATE_SKILL, 6, 0, 0, kStartMs - c.firstAgoMs));
    brains_.syncActionData(action(kHeroId, 43, STATE_SKILL, 6, 0, 0, kStartMs - c.secondAgoMs));
    brains_.excuseCommandData();
    EXPECT_EQ(hero_->m_controller->m_skillActId, c.applied);
    EXPECT_EQ(pools_.actionPool.getUsedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Queue, TwoSkillsDue, ::testing::Values(
    SkillPairCase{"aNewerSkillReplacesAnOlderOne", 2, 1, 43},
    SkillPairCase{"sameTimeKeepsTheFirst", 1, 1, 41},
    SkillPairCase{"anOlderSkillQueuedSecondIsDropped", 1, 2, 41}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueuePass, AStandAndALaterMoveApplyOnlyTheStand) {
    brains_.syncActionData(action(kHeroId, -1, STATE_STAND, 7, 15, 25, kStartMs - 2));
    brains_.syncActionData(action(kHeroId, -1, STATE_RUN, 6, 90, 90, kStartMs - 1));
    brains_.excuseCommandData();
    EXPECT_EQ(hero_->getPixPosX(), 15.0f);
    EXPECT_EQ(hero_->getPixPosZ(), 25.0f);
    EXPECT_FALSE(hero_->isFaceRight());  // turned to the stand's direction 7
    EXPECT_EQ(hero_->getSpeedX(), 0.0f);
    EXPECT_EQ(pools_.actionPool.getUsedCount(), 0);
}

TEST_F(QueuePass, ARecordFromTheFutureWaitsForTheClock) {
    brains_.syncActionData(action(kHeroId, 42, STATE_SKILL, 6, 0, 0, kStartMs + 50));
    brains_.excuseCommandData();
    EXPECT_EQ(hero_->m_controller->m_skillActId, -1);
    EXPECT_EQ(brains_.getQueuedActionCount(), 1u);
    clock_.advance(50);
    brains_.excuseCommandData();
    EXPECT_EQ(hero_->m_controller->m_skillActId, 42);
    EXPECT_EQ(brains_.getQueuedActionCount(), 0u);
}

TEST_F(QueuePass, ARecordForAGoneEntityIsDroppedAndClearReturnsEveryQueuedRecord) {
    brains_.syncActionData(action(999, 42, STATE_SKILL, 6, 0, 0, kStartMs - 1));
    brains_.excuseCommandData();
    EXPECT_EQ(pools_.actionPool.getUsedCount(), 0);
    for (int i = 0; i < 3; ++i) brains_.syncActionData(action(kHeroId, 42, STATE_SKILL, 6, 0, 0, kStartMs + 1000));
    EXPECT_EQ(pools_.actionPool.getUsedCount(), 3);
    brains_.clear();
    EXPECT_EQ(brains_.getQueuedActionCount(), 0u);
    EXPECT_EQ(pools_.actionPool.getUsedCount(), 0);
}

// Applying a record to a fighter in a given state: what changes.
struct ApplyCase {
    const char* name;
    int state;      // the fighter's current state
    int toState;    // the record's action kind
    int fromState;  // the record's from state
    bool placed;    // moved to the record's point
    int nextAct;    // the controller's next skill act afterwards
};

class Applying : public ::testing::TestWithParam<ApplyCase>, public BattleSync {};

TEST_P(Applying, FollowsTheFightersAndTheRecordsStates) {
    const ApplyCase& c = GetParam();
    fightNS::Entity& other = add(200);
    other.m_controller->m_curState = c.state;
    fightNS::SyncActionData* r = action(200, c.toState == STATE_SKILL ? 42 : -1, c.toState, 6, 50, 60, 0, c.fromState);
    other.m_doAction->syncEntityByData(*r);
    pools_.actionPool.freeObject(r);
    EXPECT_EQ(other.getPixPosX() == 50.0f && other.getPixPosZ() == 60.0f, c.placed);
    EXPECT_EQ(other.m_controller->m_skillActId, c.nextAct);
    EXPECT_EQ(other.getSpeedX(), 0.0f);  // no move in any of these
}

INSTANTIATE_TEST_SUITE_P(Records, Applying, ::testing::Values(
    ApplyCase{"standFromStand", STATE_STAND, STATE_STAND, STATE_STAND, true, -1},
    ApplyCase{"standSentFromSkillIsIgnored", STATE_STAND, STATE_STAND, STATE_SKILL, false, -1},
    ApplyCase{"standSentFromHurtIsIgnored", STATE_STAND, STATE_STAND, fightNS::STATE_HURT, false, -1},
    ApplyCase{"standSentFromDieIsIgnored", STATE_STAND, STATE_STAND, fightNS::STATE_DIE, false, -1},
    ApplyCase{"moveInASkillWithoutWalkingChangesNothing", STATE_SKILL, STATE_RUN, STATE_SKILL, false, -1},
    ApplyCase{"skillInSkillOnlySetsTheNextAct", STATE_SKILL, STATE_SKILL, STATE_SKILL, false, 42},
    ApplyCase{"skillFromStandPlacesAndSetsTheAct", STATE_STAND, STATE_SKILL, STATE_STAND, true, 42},
    ApplyCase{"skillWhileHurtIsIgnored", fightNS::STATE_HURT, STATE_SKILL, STATE_STAND, false, -1},
    ApplyCase{"unknownKindIsIgnored", STATE_STAND, 3, STATE_STAND, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A role of one ten-frame hurt act. The group reads the act's data where it lies, so the data
// lives as long as the group.
struct HurtAct {
    static constexpr int kHurt = 23;
    HurtAct() : hurt(tooldata_writer::act(kHurt, "hurt")), group(new fightNS::AnimationGroup()) {
        tooldata_writer::addImage(hurt, 0, "", 0, 10, {10, 10, 5, 5});
        group->createAnimationDataByData(hurt);
    }
    ~HurtAct() { group->release(); }
    toolData::actionDataSet::ActSetD hurt;
    fightNS::AnimationGroup* group;
};

// The act is the first base, so it outlives the fighters that play it.
class DamageReplay : public HurtAct, public ::testing::Test, public BattleSync {};

// A relayed hit on a sufferer already in the act goes on from the frame the sender was at.
TEST_F(DamageReplay, TheSuffererJumpsToTheSendersFrame) {
    fightNS::Entity& sufferer = add(200);
    sufferer.m_controller->setAnimationGroup(group);  // the fighter holds its own reference
    for (int frame : {4, 7}) {
        SCOPED_TRACE(frame);
        sufferer.m_controller->setActId(kHurt, 0);
        fightNS::SyncDamageData hit;
        hit.actid = kHurt;
        hit.attackentityid = kHeroId;
        hit.sufferentityid = 200;
        hit.curstate = fightNS::STATE_HURT;
        hit.curframe = frame;
        sufferer.m_doAction->syncDamageByData(hit);
        EXPECT_EQ(sufferer.getFramePlayer()->m_curFrame, frame);
    }
}

}  // namespace
