// The fight record's window, entries and gates, on a hand-set clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "BattleSender.h"
#include "BattleServerData.h"
#include "BrainGroup.h"
#include "FightCompressData.h"
#include "IBattleInterface.h"
#include "SyncCreateRole.h"
#include "SyncDamageData.h"
#include "framework/comm/FakeClock.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/TimeTickManager.h"

#include "SyncAddBufRequest.pb.h"
#include "SyncDamageDataRequest.pb.h"

namespace {

// Hooks its own record, pools and brain group into the static battle pointers, and unhooks them
// before these members are destroyed. The host type and the town flag belong to a shared
// singleton, so TearDown puts them back as well.
class FightRecord : public ::testing::Test {
protected:
    void SetUp() override {
        fightNS::IBattleInterface::fightCompressData = &record_;
        fightNS::IBattleInterface::brainGroup = &brains_;
        fightNS::IBattleInterface::battleSyncStruct = &pools_;
        fightNS::IBattleInterface::entityManager = nullptr;
        me()->setHostType(1);  // damage goes out (to a server that is not there) and is sampled
        me()->setSpecialMapType(fightNS::SPECIAL_MAP_NONE);
        fightNS::GameServerData::getInstance()->inTown = false;
    }
    void TearDown() override {
        // Comes first so that a pending time-out cannot fire later into a record that is gone.
        record_.endRecord();
        me()->setHostType(0);
        fightNS::GameServerData::getInstance()->inTown = true;
        fightNS::IBattleInterface::fightCompressData = nullptr;
        fightNS::IBattleInterface::brainGroup = nullptr;
        fightNS::IBattleInterface::battleSyncStruct = nullptr;
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

    // Moves the clock and runs the time-outs that are due.
    void after(int ms) {
        // Moving the clock runs nothing by itself; due time-outs fire in the update that follows.
        clock_.advance(ms);
        fightNS::TimeTickManager::getInstance()->onEnterFrameUpdate(0);
    }
    // The points have fractions so that a test can see how coordinates are cut.
    void damage(int actId = 3) {
        brains_.getSender().sendDamageData(actId, 4, 5, 11, 12, 0, 99, {1.5f, 2.5f}, {3.9f, 0, -4.9f}, 1);
    }
    int actions() const { return record_.getRecord().fightactioninfos_size(); }

    // Starts at a known moment, which is the time stamp expected in a damage body.
    FakeClock clock_{5000000};
    fightNS::FightCompressData record_;
    fightNS::BattleServerData pools_;
    fightNS::BrainGroup brains_;
};

TEST_F(FightRecord, TheWindowOpensAfterTheDrawnDelayAndClosesTenSecondsLater) {
    // Seeding twice lets the test learn the delay, then rewinds the generator so that startRecord
    // draws the same number.
    std::srand(77);
    const int delay = std::rand() % 20000;  // the shared generator's next number modulo 20,000
    std::srand(77);
    record_.startRecord();
    // A time-out runs on the first frame after its due moment.
    after(delay);
    EXPECT_FALSE(record_.isRecording());
    damage();
    EXPECT_EQ(actions(), 0);
    // The window opens here, at delay + 1 ms, and the steps below are counted from this point:
    // 5000, 9999, 10000, and 10001 where it closes.
    after(1);
    EXPECT_TRUE(record_.isRecording());
    after(5000);
    damage();
    EXPECT_EQ(actions(), 1);
    after(4999);
    EXPECT_TRUE(record_.isRecording());
    after(1);
    EXPECT_TRUE(record_.isRecording());
    after(1);
    EXPECT_FALSE(record_.isRecording());
    // -1 means that no timer is held.
    EXPECT_EQ(record_.getTimerId(), -1);
    after(99);  // 10.1 s into the window
    damage();
    EXPECT_EQ(actions(), 1);
}

// The content has to be kept by its length. Treated as a C string it would end at its first zero
// byte, and the fields after it would be lost.
TEST_F(FightRecord, ADamageBodyWithZeroBytesIsStoredWhole) {
    // Opens the window directly, without the drawn delay.
    record_._onStartRecord();
    damage(0);
    ASSERT_EQ(actions(), 1);
    const FightAction& entry = record_.getRecord().fightactioninfos(0);
    EXPECT_EQ(entry.datatype(), "SyncDamageDataRequest");
    EXPECT_NE(entry.datacontent().find('\0'), std::string::npos);
    SyncDamageDataRequest body;
    ASSERT_TRUE(body.ParseFromString(entry.datacontent()));
    EXPECT_EQ(body.actid(), 0);
    EXPECT_EQ(body.attackentityid(), 11u);
    EXPECT_EQ(body.sufferentityid(), 12u);
    EXPECT_EQ(body.damageresult(), 99);
    EXPECT_EQ(body.curframe(), 4);
    EXPECT_EQ(body.curstate(), 5);
    EXPECT_EQ(body.hitpoint().x(), 1);
    EXPECT_EQ(body.sufferpoint().x(), 3);
    // -4.9 becomes -4; rounding down would give -5.
    EXPECT_EQ(body.sufferpoint().z(), -4);  // cut toward zero
    EXPECT_EQ(body.timestamp(), 5000000u);
}

TEST_F(FightRecord, LeavingBeforeTheWindowLeavesNoTimerAndRecordsNothing) {
    record_.startRecord();
    // Noted before endRecord, which resets the stored id to -1; the test still needs the number to
    // ask whether the time-out itself is gone.
    const int timer = record_.getTimerId();
    EXPECT_TRUE(fightNS::TimeTickManager::getInstance()->hasTimeOut(timer));
    record_.endRecord();
    EXPECT_EQ(record_.getTimerId(), -1);
    EXPECT_FALSE(fightNS::TimeTickManager::getInstance()->hasTimeOut(timer));
    // 40 s is longer than the longest delay, just under 20 s, and the 10 s window together, so a
    // timer left behind would have come due.
    after(40000);
    EXPECT_FALSE(record_.isRecording());
    damage();
    EXPECT_EQ(actions(), 0);
}

// For buffs the scene decides, not the window: the same call adds an entry in battle and none once
// inTown is set.
TEST_F(FightRecord, BuffsAreRecordedInEveryBattleSceneAndNothingInTown) {
    brains_.getSender().sendAddBuf(11, 2, 5, 80);  // not recording: buffs do not wait for the window
    ASSERT_EQ(actions(), 1);
    SyncAddBufRequest buff;
    ASSERT_TRUE(buff.ParseFromString(record_.getRecord().fightactioninfos(0).datacontent()));
    EXPECT_EQ(record_.getRecord().fightactioninfos(0).datatype(), "SyncAddBufRequest");
    EXPECT_EQ(buff.attackerentityid(), 11u);
    EXPECT_EQ(buff.bufid(), 2);
    EXPECT_EQ(buff.lasttime(), 5);
    EXPECT_EQ(buff.bufvalue(), 80);
    fightNS::GameServerData::getInstance()->inTown = true;
    brains_.getSender().sendAddBuf(11, 2, 5, 80);
    EXPECT_EQ(actions(), 1);
}

TEST_F(FightRecord, ActionsAreNeverRecordedAndClearEmptiesEveryList) {
    // The window is open, so the missing entry below is due to the kind of data and not to the
    // time.
    record_._onStartRecord();
    brains_.getSender().sendActionData(11, -1, 1, 2, 6, 10, 20);
    EXPECT_EQ(actions(), 0);
    fightNS::SyncCreateRole role;
    role.entityid = 5;
    role.avatarid = 9;
    role.timestamp = 0;
    record_.createRole(role);
    damage();
    ASSERT_EQ(record_.getRecord().roleinfos_size(), 1);
    EXPECT_EQ(record_.getRecord().roleinfos(0).avataid(), 9);
    EXPECT_EQ(actions(), 1);
    // Besides emptying the lists, clear() also ends the recording opened above.
    record_.clear();
    EXPECT_EQ(record_.getRecord().roleinfos_size(), 0);
    EXPECT_EQ(actions(), 0);
    EXPECT_FALSE(record_.isRecording());
}

}  // namespace
