// The own player's handlers, reached through the endpoint's dispatch as a received frame
// would reach them, and its queries over table rows of the test's own.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "CaishenjiadaoRewardNotify.pb.h"
#include "CommonAnswer.pb.h"
#include "FightInfoNotify.pb.h"
#include "FunctionAvailableNotify.pb.h"
#include "GetUserDetailAnswer.pb.h"
#include "QuestListAnswer.pb.h"
#include "RaidRoomInviteNotify.pb.h"
#include "RaidSectionStarGiftQueryAnswer.pb.h"
#include "RaidStartNotify.pb.h"
#include "RaidSurpluNotify.pb.h"
#include "SkillConfig.pb.h"
#include "SkillListAnswer.pb.h"
#include "TenContinuousActiveListAnswer.pb.h"
#include "ThousandTowerPrevRankAnswer.pb.h"
#include "UpgradeAttrNotify.pb.h"
#include "VipGetFlagAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/WallClock.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "game/TimeTickManager.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"

namespace {

using fightNS::GameServerData;
using fightNS::PlayerMyself;

// The handlers tell the own player's answers from those about others by this id; the tests use 555
// for somebody else.
constexpr uint64_t kOwnId = 10001;

// A wall clock the test moves by hand, in milliseconds.
struct ManualClock {
    // The value lives as long as the process, so time moved by one test stays moved for the next.
    // Tests therefore count from seconds() as it stands, or set the clock outright as the tower
    // rank test does.
    static uint64_t& ms() {
        static uint64_t value = 1700000000000ull;
        return value;
    }
    // Splits the milliseconds into the two fields: 1700000000999 gives 1700000000 seconds and
    // 999000 microseconds.
    static void read(timeval& now) {
        now.tv_sec = static_cast<time_t>(ms() / 1000);
        now.tv_usec = static_cast<suseconds_t>((ms() % 1000) * 1000);
    }
    static uint32_t seconds() { return static_cast<uint32_t>(ms() / 1000); }
};

// Records local messages of the given ids with an int read from their data where there is one.
class LocalBus {
public:
    // value is -1 where no int was read, either because the recorder was told not to or because
    // the message had no data.
    struct Seen {
        int id;
        int value;
    };
    // readsInt holds for the whole recorder, so it may be true only if the data of the listened
    // ids points to an int; other data would be read as one.
    LocalBus(std::vector<int> ids, bool readsInt) : ids_(std::move(ids)), readsInt_(readsInt) {
        for (int id : ids_) TMessage::getInstance()->listenMsg(id, handle_);
    }
    ~LocalBus() {
        for (int id : ids_) TMessage::getInstance()->removeMsg(id, handle_);
    }
    void on(TEvent* e) {
        int id = 0;
        e->getType(id);
        seen.push_back({id, readsInt_ && e->data != nullptr ? *static_cast<int*>(e->data) : -1});
    }
    // Drops the values, for tests that compare only which messages came and in what order.
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const Seen& s : seen) out.push_back(s.id);
        return out;
    }
    std::vector<Seen> seen;

private:
    std::vector<int> ids_;
    bool readsInt_;
    TEventHandle<LocalBus> handle_{this, &LocalBus::on};
};

// The own player is one shared object, so SetUp brings it to a known start: id 10001, level 20,
// job 1, in town, on the manual clock. clearPlayerMyself does not reset everything, which is why
// tests that fill quests, server records or the like empty them again themselves.
class OwnPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        fightNS::setClockSource(&ManualClock::read);
        player()->clearPlayerMyself();
        // The clear keeps the own skill list between logins; an earlier test's list is not ours.
        for (uint32_t& s : player()->m_skills) s = 0;
        // These come after the clear, which would set the level back to 0. Many cases below are
        // built around level 20 and job 1.
        player()->setId(kOwnId);
        player()->setAttr(41, 20);
        player()->setAttr(42, 1);
        GameServerData::getInstance()->inTown = true;
    }
    void TearDown() override {
        player()->clearPlayerMyself();
        fightNS::setClockSource(nullptr);
    }
    static PlayerMyself* player() { return GameServerData::getInstance()->getPlayerMyself(); }
    // The handler runs before sendMsg returns, so tests check the player on the next line without
    // pumping anything.
    template <class M>
    static void receive(int id, M& message) {
        ServerTool::getInstance()->sendMsg(id, &message);
    }
    // The frame time passed is 0: a timer comes due through the manual clock, so a test moves ms()
    // first and then calls this.
    static void runTimers() { fightNS::TimeTickManager::getInstance()->onEnterFrameUpdate(0.0f); }

    // Gives the tests a VIP row 0. As a member it outlives TearDown, so the last clear still finds
    // the row, while a test's own TableRows is a local and is gone before that.
    TableRows<tagVIPSet> vipRows_{fightNS::GameConfigData::getInstance()->m_VIPSet, {tableRow<tagVIPSet>(0)}};
};

// type and ts are parallel lists, filled together so that the times stay with their types. A time
// is an absolute second, so 0 is long past and counts as due.
FunctionAvailableNotify redPoints(std::vector<std::pair<uint32_t, uint32_t>> entries, uint32_t result = 0) {
    FunctionAvailableNotify n;
    n.set_result(result);
    for (const auto& [type, ts] : entries) {
        n.add_type(type);
        n.add_ts(ts);
    }
    return n;
}

}  // namespace

TEST_F(OwnPlayer, RedPointDueNowIsSetAtOnceALaterOneAfterItsDelay) {
    LocalBus bus({908, 910}, false);
    // Type 3 is due at this very second and is set at once. Type 4 is due 1000 ms later: still
    // waiting after 999 ms, set after 1001. The notice posts 908, the late point 910.
    const uint32_t now = ManualClock::seconds();
    FunctionAvailableNotify n = redPoints({{3, now}, {4, now + 1}});
    receive(193, n);
    EXPECT_TRUE(player()->checkRedPointType(3));
    EXPECT_FALSE(player()->checkRedPointType(4));
    EXPECT_EQ(bus.ids(), std::vector<int>{908});
    ManualClock::ms() += 999;
    runTimers();
    EXPECT_FALSE(player()->checkRedPointType(4));
    ManualClock::ms() += 2;
    runTimers();
    EXPECT_TRUE(player()->checkRedPointType(4));
    EXPECT_EQ(bus.ids(), (std::vector<int>{908, 910}));
}

TEST_F(OwnPlayer, DelayedRedPointCarriesItsType) {
    LocalBus bus({910}, true);
    FunctionAvailableNotify n = redPoints({{17, ManualClock::seconds() + 2}});
    receive(193, n);
    // One millisecond past the two seconds, so the timer is due.
    ManualClock::ms() += 2001;
    runTimers();
    ASSERT_EQ(bus.seen.size(), 1u);
    EXPECT_EQ(bus.seen[0].value, 17);
}

TEST_F(OwnPlayer, RedPointTwoOutsideTownIsNeitherSetNorScheduled) {
    GameServerData::getInstance()->inTown = false;
    // One entry is already due and one comes later, so both ways in are covered. The clock then
    // passes the 5 seconds to show that no timer was left behind.
    FunctionAvailableNotify n = redPoints({{2, 0}, {2, ManualClock::seconds() + 5}});
    receive(193, n);
    EXPECT_FALSE(player()->checkRedPointType(2));
    ManualClock::ms() += 6000;
    runTimers();
    EXPECT_FALSE(player()->checkRedPointType(2));
}

TEST_F(OwnPlayer, VipPrivilegesShowWaitingRedPointsAtOnce) {
    tagVIPSet vip = tableRow<tagVIPSet>(0);
    vip.noRaidCooldown = 1.0f;
    vip.noArenaCooldown = 1.0f;
    TableRows<tagVIPSet> rows(fightNS::GameConfigData::getInstance()->m_VIPSet, {vip});
    // Far enough off that these points would wait without the privileges. Type 12 has the same
    // time and stays unset, which shows that the two privileges reach only certain types.
    const uint32_t later = ManualClock::seconds() + 100;
    FunctionAvailableNotify n = redPoints({{10, later}, {11, later}, {15, later}, {16, later}, {2, later}, {12, later}});
    receive(193, n);
    for (int t : {10, 11, 15, 16, 2}) EXPECT_TRUE(player()->checkRedPointType(t)) << t;
    EXPECT_FALSE(player()->checkRedPointType(12));
}

TEST_F(OwnPlayer, RedPoint28HandsItsTimeOn) {
    struct Time {
        // This message carries the time as an unsigned value, hence a listener of its own instead
        // of LocalBus, which reads an int.
        void on(TEvent* e) { ts = *static_cast<uint32_t*>(e->data); }
        uint32_t ts = 0;
    } time;
    TEventHandle<Time> h(&time, &Time::on);
    TMessage::getInstance()->listenMsg(370, h);
    FunctionAvailableNotify n = redPoints({{28, 123}});
    receive(193, n);
    // Taken off by hand before the handle and the listener, both locals, go out of scope.
    TMessage::getInstance()->removeMsg(370, h);
    EXPECT_EQ(time.ts, 123u);
}

TEST_F(OwnPlayer, AFailedNoticeLeavesTheMaskClearedAndPostsNothing) {
    // Sets bit 5 first, so there is something to lose. The refused notice then clears the mask
    // without setting its own type 6. The recorder starts after this first notice, whose 908 would
    // otherwise be counted.
    FunctionAvailableNotify first = redPoints({{5, 0}});
    receive(193, first);
    ASSERT_TRUE(player()->checkRedPointType(5));
    LocalBus bus({908}, false);
    FunctionAvailableNotify failed = redPoints({{6, 0}}, 3);
    receive(193, failed);
    EXPECT_FALSE(player()->checkRedPointType(5));
    EXPECT_FALSE(player()->checkRedPointType(6));
    EXPECT_TRUE(bus.seen.empty());
}

TEST_F(OwnPlayer, TypesOfSixtyFourOrMoreAreIgnored) {
    // The mask has 64 bits, one per type, so 63 is the highest that fits. Shifting a 64-bit value
    // by 64 or more is undefined, so such types have to be dropped before the shift.
    FunctionAvailableNotify n = redPoints({{64, 0}, {200, 0}, {63, 0}});
    receive(193, n);
    EXPECT_EQ(player()->m_redPointMask, uint64_t(1) << 63);
}

TEST_F(OwnPlayer, ClearingCancelsEveryPendingRedPointTimer) {
    std::vector<std::pair<uint32_t, uint32_t>> many;
    // Thirty timers from one notice and one from a second. A timer that survived the clear would
    // set its bit when the clock moves 20 seconds on, past the 10 they wait for.
    for (uint32_t t = 0; t < 30; ++t) many.emplace_back(t, ManualClock::seconds() + 10);
    FunctionAvailableNotify n = redPoints(many);
    receive(193, n);
    FunctionAvailableNotify second = redPoints({{40, ManualClock::seconds() + 10}});
    receive(193, second);  // the earlier notice's timers stay pending and are still known
    player()->clearPlayerMyself();
    // The clear is followed by the same id again, so the timers would meet the player they were
    // set for.
    player()->setId(kOwnId);
    ManualClock::ms() += 20000;
    runTimers();
    EXPECT_EQ(player()->m_redPointMask, 0u);
}

TEST_F(OwnPlayer, QuestListKeepsTheMainLineAndSkips9999) {
    std::vector<tagQuestSet> rows = {tableRow<tagQuestSet>(7), tableRow<tagQuestSet>(8), tableRow<tagQuestSet>(9999)};
    rows[1].questType = 1;
    // 9999 is of the main line type too and comes after 8 in the answer, so it would take the main
    // quest's place if it were not skipped.
    rows[2].questType = 1;
    TableRows<tagQuestSet> quests(fightNS::GameConfigData::getInstance()->m_QuestSet, rows);
    QuestListAnswer a;
    a.set_result(0);
    // 55 has no row in the table and is left out as well, so two of the four entries remain.
    for (uint32_t id : {7u, 8u, 9999u, 55u}) {
        QuestData* q = a.add_questentry();
        q->set_id(id);
        q->set_state(id == 8 ? 1 : 0);
        q->set_progress(id == 8 ? 3 : 0);
    }
    receive(91, a);
    ASSERT_EQ(player()->m_quests.size(), 2u);
    EXPECT_EQ(player()->m_quests[0].id, 7);
    EXPECT_EQ(player()->m_quests[1].id, 8);
    EXPECT_EQ(player()->m_mainQuestId, 8);
    EXPECT_EQ(player()->m_mainQuestState, 1);
    EXPECT_EQ(player()->m_mainQuestProgress, 3);
    QuestListAnswer empty;
    empty.set_result(0);
    // 96 is handled like 91. An empty list is a valid answer: it removes the quests and sets the
    // main quest back to 0.
    receive(96, empty);
    EXPECT_TRUE(player()->m_quests.empty());
    EXPECT_EQ(player()->m_mainQuestId, 0);
}

TEST_F(OwnPlayer, EntriesLeftFollowEachKindsRule) {
    tagMapSet elite = tableRow<tagMapSet>(301);
    elite.dailyLimit = 3;
    TableRows<tagMapSet> maps(fightNS::GameConfigData::getInstance()->m_MapSet, {elite});
    std::vector<tagActivitySet> acts;
    for (int id : {1, 4, 5, 9}) {
        tagActivitySet a = tableRow<tagActivitySet>(id);
        // Row 9 gets this 5 as well, but its count comes from the VIP row: 3 - 1 = 2.
        a.timesPerReset = 5;
        acts.push_back(a);
    }
    TableRows<tagActivitySet> activities(fightNS::GameConfigData::getInstance()->m_ActivitySet, acts);
    tagVIPSet vip = tableRow<tagVIPSet>(0);
    // Used for activity 9 only in this test; the raid and the other activities count from their
    // own rows.
    vip.anabasisResetTimes = 3;
    TableRows<tagVIPSet> vips(fightNS::GameConfigData::getInstance()->m_VIPSet, {vip});
    RaidSurpluNotify n;
    n.set_result(0);
    auto add = [](google::protobuf::RepeatedPtrField<RaidSurpluData>* list, uint32_t id, uint32_t reset, uint32_t count, uint32_t ts) {
        RaidSurpluData* d = list->Add();
        d->set_id(id);
        d->set_reset(reset);
        d->set_count(count);
        d->set_ts(ts);
    };
    add(n.mutable_elite_raid(), 301, 1, 2, 0);      // 3 x 2 - 2
    add(n.mutable_activ_raid(), 1, 0, 9, 77);       // 5 - 9 -> 0
    add(n.mutable_activ_raid(), 4, 2, 1, 0);        // 5 - 1, resets not counted
    add(n.mutable_activ_raid(), 5, 1, 3, 0);        // 5 x 2 - 3
    add(n.mutable_activ_raid(), 9, 1, 0, 0);        // VIP 3 - 1
    add(n.mutable_activ_raid(), 6, 0, 0, 0);        // no row: skipped
    // raid_id and raid_count are parallel lists. 301 already has 4 from the elite entry, so the 50
    // is dropped; 302 has no elite entry and takes its 6 from here.
    n.add_raid_id(301);
    n.add_raid_count(50);  // already set: kept
    n.add_raid_id(302);
    n.add_raid_count(6);
    receive(264, n);
    EXPECT_EQ(player()->m_raidEntriesLeft, (std::map<int32_t, int32_t>{{301, 4}, {302, 6}}));
    EXPECT_EQ(player()->m_activityEntriesLeft, (std::map<int32_t, int32_t>{{1, 0}, {4, 4}, {5, 7}, {9, 2}}));
    EXPECT_EQ(player()->m_activityTimes.at(1), 77);
    EXPECT_EQ(player()->m_activityResets.at(4), 2);
}

TEST_F(OwnPlayer, SkillConfigurationUsesFourValuesAndZeroKeepsTheDefault) {
    std::vector<tagSkillSet> rows;
    for (int id : {1000, 2000, 3000}) {
        tagSkillSet s = tableRow<tagSkillSet>(id);
        s.iJob = 1;
        s.bindSlot = id / 100;  // 10, 20, 30
        s.bindable = id == 3000 ? 5 : 1;
        rows.push_back(s);
    }
    TableRows<tagSkillSet> skills(fightNS::GameConfigData::getInstance()->m_SkillSet, rows);
    SkillConfig c;
    c.set_result(0);
    // Six values come but four slots exist, so 88 and 99 are dropped. The 0 for slot 1 leaves its
    // default, 10, which is the bindSlot of skill 1000.
    for (uint32_t v : {0u, 55u, 66u, 77u, 88u, 99u}) c.add_skillconf(v);
    c.set_job(1);
    c.set_player_id(kOwnId);
    receive(271, c);
    EXPECT_EQ(player()->m_skillSlots, (std::map<int32_t, int32_t>{{1, 10}, {2, 55}, {3, 66}, {4, 77}}));

    SkillConfig other;
    other.set_result(0);
    // One value for four slots. Slot 2 falls back to its default 20 from skill 2000, while slot 3
    // becomes 0 although skill 3000, with bindable 5, has bindSlot 30.
    other.add_skillconf(20);
    other.set_job(1);
    // Another player's configuration goes into the viewed maps, not into the own slots.
    other.set_player_id(555);
    receive(271, other);
    EXPECT_EQ(player()->m_viewedSkillSlots, (std::map<int32_t, int32_t>{{1, 20}, {2, 20}, {3, 0}, {4, 0}}));
    // Slot 1 holds 2000's configurable id: bound to command bit 2^18.
    ASSERT_EQ(player()->m_viewedBoundCommands.count(1 << 18), 1u);
    EXPECT_EQ(player()->m_viewedBoundCommands.at(1 << 18).skillId, 2000u);
}

TEST_F(OwnPlayer, BoundCommandsUseBitsEighteenToTwentyFour) {
    std::vector<tagSkillSet> rows;
    for (int i = 1; i <= 5; ++i) {
        tagSkillSet s = tableRow<tagSkillSet>(i * 1000);
        s.iJob = 1;
        s.bindSlot = 100 + i;
        s.bindable = 1;
        s.bindValue = 900 + i;
        rows.push_back(s);
    }
    rows[4].needLevel = 99;  // not reached
    TableRows<tagSkillSet> skills(fightNS::GameConfigData::getInstance()->m_SkillSet, rows);
    // Slots 1 to 4 stand for bits 18, 20, 22 and 24. Slot 4 holds 105, skill 5000, which needs
    // level 99, so bit 24 stays free; 104 is in no slot and gives no command.
    player()->m_skillSlots = {{1, 101}, {2, 102}, {3, 103}, {4, 105}};
    player()->resetBattleSkillBind(kOwnId);
    std::map<int32_t, uint32_t> actions;
    // The actionId of a bound command is the bindValue of its row: slot 1 holds 101, skill 1000,
    // and gives 901.
    for (const auto& [bit, cmd] : player()->m_boundCommands) actions[bit] = cmd.actionId;
    EXPECT_EQ(actions, (std::map<int32_t, uint32_t>{{1 << 18, 901}, {1 << 20, 902}, {1 << 22, 903}}));
}

TEST_F(OwnPlayer, CompetitionNoticePostsInTownAndItsCallbackAlwaysReportsItsEnd) {
    LocalBus bus({361, 362}, false);
    FightInfoNotify n;
    n.set_result(0);
    // An opponent is named because a notice without one would also send request 356.
    n.set_playerid(20002);
    n.set_status(1);
    receive(355, n);
    EXPECT_TRUE(player()->m_competitionOn);
    EXPECT_EQ(bus.ids(), std::vector<int>{362});
    fightNS::EnterTowerCallback* queue = fightNS::EnterTowerCallback::getInstance();
    queue->runEnterTowerCallback(0);
    // Status 1 posts 362 twice, on arrival and again when the queue runs the callback.
    EXPECT_EQ(bus.ids(), (std::vector<int>{362, 362}));
    EXPECT_TRUE(queue->entries().empty());  // reported its end at once

    // Status 0 posts a single 361 in all. The callback must still report its end after the logout,
    // or its entry would stay in the queue.
    n.set_status(0);
    receive(355, n);
    player()->clearPlayerMyself();  // a logout before the city runs it
    queue->runEnterTowerCallback(0);
    EXPECT_EQ(bus.ids(), (std::vector<int>{362, 362, 361}));
    EXPECT_TRUE(queue->entries().empty());
}

TEST_F(OwnPlayer, MammonBroadcastsKeepTheLatestElevenAboveRateOnePointFive) {
    // Emptied here, since the counts below need an empty list whatever earlier tests received.
    player()->m_mammonList.clear();
    player()->m_mammonFull = false;
    CaishenjiadaoRewardNotify low;
    // Just under the limit. 1.5 itself counts, and it is exact as a float, so the comparison at
    // the limit is reliable.
    low.set_rate(1.49f);
    receive(422, low);
    EXPECT_TRUE(player()->getMammonRecList().empty());
    for (uint32_t i = 1; i <= 11; ++i) {
        CaishenjiadaoRewardNotify n;
        n.set_rate(1.5f);
        n.set_vip(i);
        // Odd numbers come as 422 and even ones as 468; both feed one list in order of arrival.
        receive(i % 2 ? 422 : 468, n);
    }
    // Eleven records fit, but the flag waits for the first one that pushes another out. The
    // twelfth drops record 1, so the list runs from 2 to 12.
    EXPECT_FALSE(player()->isMammonBufferFull());
    CaishenjiadaoRewardNotify twelfth;
    twelfth.set_rate(1.5f);
    twelfth.set_vip(12);
    receive(468, twelfth);
    EXPECT_TRUE(player()->isMammonBufferFull());
    const auto list = player()->getMammonRecList();
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list.front().vip(), 2u);
    EXPECT_EQ(list.back().vip(), 12u);
}

TEST_F(OwnPlayer, RechargeCardsSetTheirFlagsThenAttributesChanged) {
    std::vector<tagVIPRechargeSet> rows = {tableRow<tagVIPRechargeSet>(1), tableRow<tagVIPRechargeSet>(2), tableRow<tagVIPRechargeSet>(3)};
    // Kind 1 is the timed card and kind 2 the lifetime one. Row 3 has no card kind set here, so an
    // answer naming only 3 changes no flag and posts nothing.
    rows[0].cardKind = 1;
    rows[1].cardKind = 2;
    TableRows<tagVIPRechargeSet> recharge(fightNS::GameConfigData::getInstance()->m_VIPRechargeSet, rows);
    LocalBus bus({900}, false);
    VipGetFlagAnswer a;
    a.set_result(0);
    a.add_idlist(3);
    receive(191, a);
    EXPECT_TRUE(bus.seen.empty());
    // The same message grows from call to call: ids 3, then 3 and 1, then 3, 1 and 2.
    a.add_idlist(1);
    a.set_ts(ManualClock::seconds() + 1);
    receive(191, a);
    EXPECT_TRUE(player()->m_timedCardActive);
    EXPECT_FALSE(player()->m_lifetimeCardOwned);
    a.add_idlist(2);
    // An end time equal to now counts as over. This answer names both cards yet adds one 900, so
    // the post goes out once per answer, not per card.
    a.set_ts(ManualClock::seconds());  // the timed card ran out
    receive(191, a);
    EXPECT_FALSE(player()->m_timedCardActive);
    EXPECT_TRUE(player()->m_lifetimeCardOwned);
    EXPECT_EQ(bus.ids(), (std::vector<int>{900, 900}));
}

TEST_F(OwnPlayer, InvitationsSkipDuplicatesMissingRowsAndLockedLevels) {
    std::vector<tagMultiRaidSet> copies = {tableRow<tagMultiRaidSet>(1), tableRow<tagMultiRaidSet>(2), tableRow<tagMultiRaidSet>(3)};
    copies[0].mapId = 501;
    copies[1].mapId = 502;
    copies[2].mapId = 999;  // no map row
    TableRows<tagMultiRaidSet> raids(fightNS::GameConfigData::getInstance()->m_MultiRaidSet, copies);
    std::vector<tagMapSet> maps = {tableRow<tagMapSet>(501), tableRow<tagMapSet>(502)};
    maps[0].unlockCount = 1;
    maps[0].unlock[0] = {1, 20};  // level 20 reached exactly
    maps[1].unlockCount = 2;
    // The second condition asks for level 21 while the player has 20, so copy 2 stays locked: the
    // conditions after the first count too, up to unlockCount.
    maps[1].unlock[1] = {1, 21};
    TableRows<tagMapSet> mapRows(fightNS::GameConfigData::getInstance()->m_MapSet, maps);
    LocalBus bus({377}, false);
    auto invite = [](uint32_t id, uint64_t room) {
        RaidRoomInviteNotify n;
        n.set_id(id);
        n.set_uuid(room);
        n.set_name("inviter");
        return n;
    };
    // Kept are copy 1 in room 7 and copy 1 in room 8. The repeat of room 7 is a duplicate, copy 2
    // is locked, copy 3 has no map row and copy 4 no row at all. A 377 goes out per invitation
    // kept, hence two.
    for (auto n : {invite(1, 7), invite(1, 7), invite(1, 8), invite(2, 7), invite(3, 7), invite(4, 7)}) receive(668, n);
    ASSERT_EQ(player()->m_invitations.size(), 2u);
    EXPECT_EQ(player()->m_invitations[1].roomId, 8u);
    EXPECT_EQ(bus.seen.size(), 2u);
    // Copy and room together name an invitation, so room 8 of the same copy stays.
    player()->deleteInvitation(1, 7);
    EXPECT_FALSE(player()->checkInvitation(1, 7));
    EXPECT_TRUE(player()->checkInvitation(1, 8));
}

TEST_F(OwnPlayer, TowerRankClaimsTheAwardUpToThisWeeksMondayFiveOClock) {
    // 2023-11-14 22:13:20 UTC is a Tuesday, Wednesday 06:13:20 at UTC+8. The week began on
    // Monday 05:00 at UTC+8, which the server's claim stamp counts as Sunday 21:00 UTC.
    ManualClock::ms() = 1700000000000ull;
    // Two days, 1 hour, 13 minutes and 20 seconds back from Tuesday 22:13:20 UTC is Sunday
    // 21:00:00 UTC, second 1699822800.
    const uint32_t weekStart = 1700000000 - (2 * 86400 + 3600 + 13 * 60 + 20);
    // In this notation CST-8 lies 8 hours ahead of UTC. The week's start must come out the same
    // whatever zone the device is set to.
    for (const char* zone : {"UTC", "CST-8"}) {
        SCOPED_TRACE(zone);
        TzGuard tz(zone);
        LocalBus bus({908}, false);
        ThousandTowerPrevRankAnswer a;
        a.set_result(0);
        // The server counts ranks from 0, the player sees them from 1, so 4 becomes 5.
        a.set_rank(4);
        // The stamp is the last claim. One at the very start of the week still leaves the award
        // open; one second later it counts as claimed this week, and no further 908 is posted.
        a.set_ts(weekStart);
        receive(638, a);
        EXPECT_TRUE(player()->canRecSHVAward());
        EXPECT_EQ(player()->getRankNum(), 5);
        EXPECT_EQ(bus.seen.size(), 1u);
        a.set_ts(weekStart + 1);
        receive(638, a);
        EXPECT_FALSE(player()->canRecSHVAward());
        EXPECT_EQ(bus.seen.size(), 1u);
    }
}

TEST_F(OwnPlayer, ATowerRankPastTheIntRangeShowsTheTopPlace) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    // The shown place is the rank plus one. kTop - 1 is the last rank where that fits; from kTop
    // on it would overflow the int, and 0xffffffff plus one would wrap to 0, so the place is held
    // at kTop.
    for (const auto& c : {std::pair<uint32_t, int32_t>{kTop - 1, kTop}, {kTop, kTop}, {0xffffffffu, kTop}}) {
        SCOPED_TRACE(c.first);
        ThousandTowerPrevRankAnswer a;
        a.set_result(0);
        a.set_rank(c.first);
        a.set_ts(0);
        receive(638, a);
        EXPECT_EQ(player()->getRankNum(), c.second);
    }
}

TEST_F(OwnPlayer, ClearingResetsExactlyWhatTheWayBackClears) {
    PlayerMyself* p = player();
    p->setSceneId(12);
    p->m_raidRecords[1] = 2;
    p->m_enterGameTime = 5;
    p->m_screenValues[3] = 9;
    // The clear zeroes slots 1 to 4 but keeps their keys, and leaves slot 5 as it was.
    p->m_skillSlots = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}};
    p->m_competitionOn = p->m_timedCardActive = p->m_lifetimeCardOwned = p->m_unreadMail = true;
    p->setRecSHVAward(true);
    p->m_redPointMask = 7;
    p->m_invitations.push_back({1, 2, "x"});
    p->m_quests = {{1, 1, 1}};
    p->m_raidEntriesLeft[3] = 4;
    p->m_guideSteps = {6};
    p->m_autoShowTopUp = false;
    p->clearPlayerMyself();
    EXPECT_EQ(p->getLevel(), 0u);
    EXPECT_EQ(p->getSceneId(), 0u);
    EXPECT_TRUE(p->m_raidRecords.empty());
    EXPECT_EQ(p->m_enterGameTime, 0u);
    EXPECT_EQ(p->m_screenValues[3], 0);
    EXPECT_EQ(p->m_skillSlots, (std::map<int32_t, int32_t>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 9}}));
    EXPECT_FALSE(p->m_competitionOn || p->m_timedCardActive || p->m_lifetimeCardOwned || p->m_unreadMail);
    EXPECT_FALSE(p->canRecSHVAward());
    EXPECT_EQ(p->m_redPointMask, 0u);
    EXPECT_TRUE(p->m_invitations.empty());
    // Kept: quests, entries left, guide steps, the screens' values.
    EXPECT_EQ(p->m_quests.size(), 1u);
    EXPECT_EQ(p->m_raidEntriesLeft.at(3), 4);
    EXPECT_EQ(p->m_guideSteps.size(), 1u);
    EXPECT_FALSE(p->m_autoShowTopUp);
    // What the clear keeps would pass to the next test, so it is put back by hand.
    p->m_quests.clear();
    p->m_raidEntriesLeft.clear();
    p->m_guideSteps.clear();
    p->m_autoShowTopUp = true;
    p->m_skillSlots.erase(5);
}

// mainState 1 is a main quest already accepted, 0 one that is only offered.
struct OwnQuestChainCase {
    const char* name;
    int mainQuest;
    int mainState;
    int asked;
    bool accepted;
};

class OwnQuestChain : public OwnPlayer, public ::testing::WithParamInterface<OwnQuestChainCase> {};

// Chain 10 <- 11 <- 12 <- 13 (13 is the newest); 20 points back to a missing 19.
TEST_P(OwnQuestChain, WalksBackThroughThePreviousQuests) {
    const OwnQuestChainCase& c = GetParam();
    std::vector<tagQuestSet> rows;
    for (int id : {10, 11, 12, 13, 20}) {
        tagQuestSet q = tableRow<tagQuestSet>(id);
        // 10 starts the chain with no previous quest, 20 names 19, which gets no row, and the
        // others name the number below their own.
        q.preQuest = id == 10 ? 0 : id == 20 ? 19 : id - 1;
        rows.push_back(q);
    }
    TableRows<tagQuestSet> quests(fightNS::GameConfigData::getInstance()->m_QuestSet, rows);
    player()->m_mainQuestId = c.mainQuest;
    player()->m_mainQuestState = c.mainState;
    EXPECT_EQ(player()->isMainQuestAcceped(c.asked), c.accepted);
    // Put back by hand, so that the next case does not start with this one's main quest.
    player()->m_mainQuestId = player()->m_mainQuestState = 0;
}

// From 13 accepted, 10 is found by way of 12 and 11. If 13 is only offered, it does not count
// itself but its predecessors do, so 12 is accepted and 13 is not. Without a main quest, 12 counts
// as accepted. Where a record is missing, at 19 or 77, the walk ends with no.
INSTANTIATE_TEST_SUITE_P(Chains, OwnQuestChain, ::testing::Values(
    OwnQuestChainCase{"zeroAlways", 13, 1, 0, true},
    OwnQuestChainCase{"noMainQuestYet", 0, 0, 12, true},
    OwnQuestChainCase{"acceptedMainItself", 13, 1, 13, true},
    OwnQuestChainCase{"earlierInTheChain", 13, 1, 10, true},
    OwnQuestChainCase{"offeredMainNotYet", 13, 0, 13, false},
    OwnQuestChainCase{"offeredMainsPredecessor", 13, 0, 12, true},
    OwnQuestChainCase{"notInTheChain", 13, 1, 20, false},
    OwnQuestChainCase{"missingRecordEndsTheWalk", 20, 1, 5, false},
    OwnQuestChainCase{"offeredMainWithoutRecord", 77, 0, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnPlayer, AQuestChainThatLoopsEndsAfterTheTablesRowCount) {
    std::vector<tagQuestSet> rows = {tableRow<tagQuestSet>(1), tableRow<tagQuestSet>(2)};
    // 1 and 2 name each other, so the walk has no natural end. It stops after as many steps as the
    // table has rows, here 2, which is still enough to find quest 2 from quest 1.
    rows[0].preQuest = 2;
    rows[1].preQuest = 1;
    TableRows<tagQuestSet> quests(fightNS::GameConfigData::getInstance()->m_QuestSet, rows);
    player()->m_mainQuestId = 1;
    player()->m_mainQuestState = 1;
    EXPECT_FALSE(player()->isMainQuestAcceped(3));
    EXPECT_TRUE(player()->isMainQuestAcceped(2));
    player()->m_mainQuestId = player()->m_mainQuestState = 0;
}

struct OwnUiCase {
    const char* name;
    int level;
    int vip;
    int ageDays;
    bool open;
};

class OwnUiOpen : public OwnPlayer, public ::testing::WithParamInterface<OwnUiCase> {};

// Function 40: level 10, VIP 3, or 5 days after the role was created.
TEST_P(OwnUiOpen, LevelAndQuestFirstThenVipOrAccountAge) {
    const OwnUiCase& c = GetParam();
    TzGuard tz("UTC");
    tagUISet row = tableRow<tagUISet>(40);
    row.openLevel = 10;
    row.openVip = 3;
    row.openDays = 5;
    TableRows<tagUISet> ui(fightNS::GameConfigData::getInstance()->m_UISet, {row});
    player()->setAttr(41, c.level);
    player()->setAttr(31, c.vip);
    // Exactly whole days before the manual clock's now, so 5 days is the limit itself and 4 falls
    // one day short.
    player()->m_createTime = ManualClock::seconds() - static_cast<uint32_t>(c.ageDays) * 86400;
    EXPECT_EQ(player()->isUiShouldOpen(40), c.open);
    EXPECT_FALSE(player()->isUiShouldOpen(41));  // no row
}

// In belowLevel both VIP 9 and 99 days are over their limits and the function still stays closed,
// so the level is a must. Beyond it one of the two is enough, and reaching a limit exactly counts.
INSTANTIATE_TEST_SUITE_P(Functions, OwnUiOpen, ::testing::Values(
    OwnUiCase{"belowLevel", 9, 9, 99, false},
    OwnUiCase{"vipReached", 10, 3, 0, true},
    OwnUiCase{"ageReached", 10, 0, 5, true},
    OwnUiCase{"neither", 10, 2, 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnPlayer, FriendsCloseWhereTheChosenServersSwitchIsOff) {
    tagUISet row = tableRow<tagUISet>(12);
    TableRows<tagUISet> ui(fightNS::GameConfigData::getInstance()->m_UISet, {row});
    // The server id and the records are kept outside this test, so both are put back at its end.
    ServerTool::getInstance()->m_serverId = 3;
    EXPECT_TRUE(player()->isUiShouldOpen(12));  // no record of server 3
    fightNS::ServerData s;
    s.id = 3;
    s.friendFunc = 0;
    player()->m_serverRecords = {s};
    EXPECT_FALSE(player()->isUiShouldOpen(12));
    // As a signed 32-bit number this is -2147483648. The switch is on for values above 0, so a
    // plain test for non-zero would wrongly open it.
    player()->m_serverRecords[0].friendFunc = 0x80000000u;  // negative as a signed number
    EXPECT_FALSE(player()->isFriendOpen(3));
    player()->m_serverRecords[0].friendFunc = 1;
    EXPECT_TRUE(player()->isUiShouldOpen(12));
    player()->m_serverRecords.clear();
    ServerTool::getInstance()->m_serverId = -1;
}

TEST_F(OwnPlayer, OwnSkillListIsCompletedAndKeepsItsFirstFiftyNonZeroIds) {
    std::vector<tagSkillSet> rows;
    for (int id : {2105, 2201}) {
        tagSkillSet s = tableRow<tagSkillSet>(id);
        s.iJob = 1;
        rows.push_back(s);
    }
    TableRows<tagSkillSet> skills(fightNS::GameConfigData::getInstance()->m_SkillSet, rows);
    SkillListAnswer other;
    other.set_playerid(555);
    other.add_skilllist(9);
    receive(134, other);
    EXPECT_EQ(player()->m_skills[0], 0u);
    SkillListAnswer own;
    own.set_playerid(kOwnId);
    own.add_skilllist(0);
    own.add_skilllist(2105);
    // The first of the sixty is 0 and is dropped, so 5001 to 5059 follow 2105: 60 ids for 50
    // places. Place k holds 5000 + k, which makes the last one, place 49, 5049.
    for (uint32_t i = 0; i < 60; ++i) own.add_skilllist(i == 0 ? 0 : 5000 + i);
    receive(136, own);
    EXPECT_EQ(player()->m_skills[0], 2105u);
    EXPECT_EQ(player()->m_skills[1], 5001u);
    EXPECT_EQ(player()->m_skills[49], 5049u);  // 2201 was appended behind the sixtieth
    // Shorter than the list before, so that leftovers would show. 2201 is in the table for job 1
    // but not in the answer, and is appended; 2105 is there already and is not added twice.
    SkillListAnswer shortList;
    shortList.set_playerid(kOwnId);
    shortList.add_skilllist(2105);
    receive(134, shortList);
    EXPECT_EQ(player()->m_skills[0], 2105u);
    EXPECT_EQ(player()->m_skills[1], 2201u);  // added by the completion
    EXPECT_EQ(player()->m_skills[2], 0u);     // the earlier list is gone
}

TEST_F(OwnPlayer, SmallNoticesKeepTheirCopiesAndFlags) {
    RaidStartNotify start;
    start.set_camp_type(3);
    receive(77, start);
    EXPECT_EQ(player()->getCampType(), 3);

    RaidSectionStarGiftQueryAnswer stars;
    stars.set_result(0);
    receive(345, stars);
    TenContinuousActiveListAnswer draws;
    draws.set_result(0);
    draws.set_frist(1);
    draws.set_luckyid(42);
    receive(244, draws);
    EXPECT_EQ(player()->m_tenDrawFirst, 1);
    EXPECT_EQ(player()->m_luckyMachaiId, 42);
    // A refused answer leaves the copies from the accepted one, so the id stays 42.
    draws.set_result(5);
    draws.set_luckyid(7);
    receive(244, draws);
    EXPECT_EQ(player()->m_luckyMachaiId, 42);

    LocalBus bus({908}, false);
    CommonAnswer arena;
    // Result 1 raises no flag and posts nothing; the one 908 counted below belongs to result 0.
    arena.set_result(1);
    receive(409, arena);
    EXPECT_FALSE(player()->getArenaRecordNotify());
    arena.set_result(0);
    receive(409, arena);
    EXPECT_TRUE(player()->getArenaRecordNotify());
    EXPECT_EQ(bus.seen.size(), 1u);
    player()->setArenaRecordNotify(false);

    GetUserDetailAnswer rival;
    rival.set_result(0);
    rival.mutable_info()->set_name("rival");
    receive(357, rival);
    EXPECT_EQ(player()->m_competitionPlayer.name(), "rival");
}

TEST_F(OwnPlayer, LevelUpPostsTheNoticeAndReportsTheRole) {
    // Static, so the lambda can reach it without a capture. It also outlives the test, hence the
    // clear before use.
    static std::vector<long long> reported;
    reported.clear();
    PlayerMyself::setEnterGameReporter([](long long id, int, int level, int a, int b) {
        reported = {id, level, a, b};
    });
    LocalBus bus({609}, false);
    UpgradeAttrNotify n;
    // The notice names 21 but the report carries 20: it reads the player's level attribute, which
    // this notice does not change.
    n.set_cur_level(21);
    receive(353, n);
    // The reporter is set for the whole class, so it is taken out before later tests can call it.
    PlayerMyself::setEnterGameReporter(nullptr);
    EXPECT_EQ(bus.seen.size(), 1u);
    EXPECT_EQ(reported, (std::vector<long long>{static_cast<long long>(kOwnId), 20, 1, 1}));
}

TEST_F(OwnPlayer, SupportPlacesAndTowerSerialFollowTheirTables) {
    std::vector<tagMaChaiSupportOpenSet> places;
    // Row 4 is left out, and the gap does not disturb the count. Row 6 lies past the five places
    // looked at.
    for (int row : {1, 2, 3, 5, 6}) {
        tagMaChaiSupportOpenSet p = tableRow<tagMaChaiSupportOpenSet>(row);
        p.openLevel = row * 5;  // 5, 10, 15, 25, 30: level 20 opens three of rows 1 to 5
        places.push_back(p);
    }
    TableRows<tagMaChaiSupportOpenSet> support(fightNS::GameConfigData::getInstance()->m_MaChaiSupportOpenSet, places);
    EXPECT_EQ(player()->getMercenrySupportOpenNum(), 3);
    std::vector<tagThousandTowerSet> floors = {tableRow<tagThousandTowerSet>(7), tableRow<tagThousandTowerSet>(8),
                                               tableRow<tagThousandTowerSet>(9)};
    floors[0].sceneId = 300;
    floors[1].sceneId = 301;
    // Floors 8 and 9 share scene 301; the lower row is the one reported. A scene that no floor has
    // gives 0.
    floors[2].sceneId = 301;
    TableRows<tagThousandTowerSet> tower(fightNS::GameConfigData::getInstance()->m_ThousandTowerSet, floors);
    player()->setSceneId(301);
    EXPECT_EQ(player()->getSHVCurrentSerial(), 8);
    player()->setSceneId(5);
    EXPECT_EQ(player()->getSHVCurrentSerial(), 0);
}
