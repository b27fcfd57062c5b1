// What the battle sends, by map kind, to the local game server over loopback.
#include <gtest/gtest.h>

#include <iterator>

#include "AnimationGroup.h"
#include "EntityDoAction.h"
#include "ToolDataWriter.h"
#include "SyncLinkFixture.h"

#include "SyncActionDataRequest.pb.h"
#include "SyncCallMazaiEntityRequest.pb.h"

namespace {

using Sending = SyncLink;

TEST_F(Sending, ASoloMapSendsNothingAndStillQueuesTheHerosActions) {
    BattleSync::setMode(0, 0);
    hero().sendMoveByDir(6);
    hero().sendActSkill(42, 6);
    damageBy(BattleSync::kHeroId);
    sender().sendCallMazai(5, 1, 1, 1, 1, 0, 10, BattleSync::kHeroId);
    flush();
    EXPECT_EQ(count(686) + count(438) + count(684) + count(440), 0u);
    EXPECT_EQ(sync_->brains_.getQueuedActionCount(), 2u);
    EXPECT_EQ(sync_->brains_.getQueuedMazaiCount(), 1u);  // carried out here, at the next pass
}

TEST_F(Sending, ABossRaidSendsNoActionsAndOnlyTheOwnPlayersDamage) {
    BattleSync::setMode(2, 1);
    hero().sendMoveByDir(6);
    hero().sendActSkill(42, 6);
    damageBy(BattleSync::kHeroId);
    damageBy(200);
    flush();
    EXPECT_EQ(count(686), 0u);
    EXPECT_EQ(count(438), 1u);
    EXPECT_EQ(count(684), 0u);
}

TEST_F(Sending, ATeamMapSendsEachChangeOnceAMoveAgainAfterTwentySecondsAndEverySkill) {
    BattleSync::setMode(2, 2);
    sync_->hero_->setPixPosXZ(123.7f, 45.2f);
    hero().sendMoveByDir(6);
    hero().sendMoveByDir(6);   // the same move within 20 s
    sync_->clock_.advance(19999);
    hero().sendMoveByDir(6);
    sync_->clock_.advance(1);  // 20 s after the first
    hero().sendMoveByDir(6);
    hero().sendMoveByDir(7);   // a turn goes at once
    hero().sendStand();
    hero().sendStand();
    hero().sendActSkill(42, 7);
    hero().sendActSkill(42, 7);
    damageBy(BattleSync::kHeroId);
    flush();
    const std::vector<SyncActionDataRequest> sent = actions();
    ASSERT_EQ(sent.size(), 6u);
    const uint32_t expectedStates[] = {2, 2, 2, 1, 4, 4};
    // The stand carries the facing: the hero still faces right, its queued moves not yet applied.
    const uint32_t expectedDirs[] = {6, 6, 7, 6, 7, 7};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].tostate(), expectedStates[i]) << i;
        EXPECT_EQ(sent[i].dir(), expectedDirs[i]) << i;
        EXPECT_EQ(sent[i].entityid(), BattleSync::kHeroId);
        EXPECT_EQ(sent[i].pieposx(), 123u);
        EXPECT_EQ(sent[i].pieposy(), 45u);
    }
    EXPECT_EQ(sent[0].actid(), 4294967295u);  // no act for a move
    EXPECT_EQ(sent[4].actid(), 42u);
    EXPECT_EQ(sent[0].timestamp(), BattleSync::kStartMs);
    EXPECT_EQ(count(684), 1u);
    EXPECT_EQ(count(438), 0u);
}

// A loaded map of host type 0, 1 or 2 takes any offset on action times back; other host
// types leave it.
TEST_F(Sending, ALoadedMapOfAKnownHostTypeTakesTheActionTimeOffsetBack) {
    BattleSync::setMode(2, 2);
    const struct {
        int hostType;
        uint64_t offset;  // on the skill sent after
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {-1, 77}, {3, 77}};
    for (const auto& c : cases) {
        sender().m_timeOffset = 77;
        sender().updateMapHost(c.hostType);
        hero().sendActSkill(42, 6);  // every skill is sent
    }
    sender().m_timeOffset = 0;
    flush();
    const std::vector<SyncActionDataRequest> sent = actions();
    ASSERT_EQ(sent.size(), std::size(cases));
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].timestamp(), BattleSync::kStartMs + cases[i].offset) << "host type " << cases[i].hostType;
    }
}

TEST_F(Sending, AHenchmanCallOnASharedMapGoesToTheServerAndCreatesNothing) {
    BattleSync::setMode(2, 2);
    sync_->hero_->setPixPosXZ(80, 30);
    sender().sendCallMazai(5, 2, 3, 4, 6, 0, 99, BattleSync::kHeroId);
    sender().sendCallMazai(5, 2, 3, 4, 6, 0, 99, 999);  // no such owner
    flush();
    ASSERT_EQ(count(440), 1u);
    SyncCallMazaiEntityRequest call;
    ASSERT_TRUE(call.ParseFromString(server_.receivedWithId(440)[0].body));
    EXPECT_EQ(call.realid(), 5);
    EXPECT_EQ(call.qualitylevel(), 4);
    EXPECT_EQ(call.mazailevel(), 6);
    EXPECT_EQ(call.ownerentityid(), BattleSync::kHeroId);
    EXPECT_EQ(call.posx(), 80);
    EXPECT_EQ(call.posy(), 30);
    EXPECT_EQ(call.isfaceright(), 1);
    EXPECT_GE(call.seed(), 1);
    EXPECT_LE(call.seed(), 9999);
    EXPECT_EQ(sync_->brains_.getQueuedMazaiCount(), 0u);
}

TEST_F(Sending, AnotherFightersActionIsAppliedAtOnceAndNotQueued) {
    BattleSync::setMode(2, 2);
    other_->m_doAction->init(other_->m_controller);
    other_->m_doAction->sendActSkill(42, 6);
    EXPECT_EQ(other_->m_controller->m_skillActId, 42);
    EXPECT_EQ(sync_->brains_.getQueuedActionCount(), 0u);
    EXPECT_EQ(sync_->pools_.actionPool.getUsedCount(), 0);
    flush();
    EXPECT_EQ(count(686), 1u);
}

// A move issued during a skill still goes out (from the skill state); the fighter it is applied
// to steps aside only when the running act lets it walk.
TEST_F(Sending, AMoveDuringASkillIsSentAndOnlyAWalkingActMovesTheFighter) {
    BattleSync::setMode(2, 2);
    const struct {
        const char* name;
        bool walkEnable;
        int dir;
        float speedX;  // the act's move speed 6 along the direction
    } cases[] = {{"fixedAct", false, fightNS::DIR_RIGHT, 0}, {"walkingAct", true, fightNS::DIR_LEFT, -6}};
    other_->m_doAction->init(other_->m_controller);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toolData::actionDataSet::ActSetD act = tooldata_writer::act(21, "skill");
        tooldata_writer::addImage(act, 0, "", 0, 10, {10, 10, 5, 5});
        act.set_walkenable(c.walkEnable);
        auto* group = new fightNS::AnimationGroup();
        group->createAnimationDataByData(act);
        group->m_config.movespeed = 6;
        other_->m_controller->m_animationGroup = group;
        other_->m_controller->setActId(21, 1);
        other_->m_controller->m_curState = fightNS::STATE_SKILL;
        other_->setSpeedX(0);
        other_->m_doAction->sendMoveByDir(c.dir);
        EXPECT_FLOAT_EQ(other_->getSpeedX(), c.speedX);
        EXPECT_EQ(other_->m_controller->getCurrentStateName(), fightNS::STATE_SKILL);
        other_->m_controller->m_animationGroup = nullptr;
        group->release();
    }
    flush();
    const std::vector<SyncActionDataRequest> sent = actions();
    ASSERT_EQ(sent.size(), 2u);
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].entityid(), 200u) << i;
        EXPECT_EQ(sent[i].fromstate(), 4u) << i;
        EXPECT_EQ(sent[i].tostate(), 2u) << i;
        EXPECT_EQ(sent[i].dir(), static_cast<uint32_t>(cases[i].dir)) << i;
        EXPECT_EQ(sent[i].actid(), 4294967295u) << i;
    }
}

}  // namespace
