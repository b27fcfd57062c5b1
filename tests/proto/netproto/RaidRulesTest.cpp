/*
 * Pins down the rules around raids: which optional request fields are sent, how chest states and
 * remaining entries are worked out, and how answers update stored grades, occupiers and sweep
 * rows. Most cases build a message or plain numbers, call one rule and compare the result. The
 * remaining-entry test goes further and rebuilds whole tables from a notice, with lookup functions
 * standing in for the game tables.
 */
#include <gtest/gtest.h>

#include "RaidCreateRequest.pb.h"
#include "RaidGetRewardAnswer.pb.h"
#include "RaidRecordAnswer.pb.h"
#include "RaidSweepAnswer.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "RaidRules.h"
#include "RaidSectionStarGiftGetRequest.pb.h"
#include "RaidSurpluNotify.pb.h"

namespace {

TEST(RaidCreate, CostOnlyFromTheHelperScreen) {
    RaidCreateRequest plain = makeRaidCreateRequest(2601);
    EXPECT_FALSE(plain.has_cost());
    EXPECT_EQ(plain.playerid(), 0u);
    // A cost of 0 must still be present in the message, because presence is what separates a
    // helper request from a plain one. An argument of 20 is sent as 1, so the field says whether
    // there is a cost, not how much.
    RaidCreateRequest free = makeHelperRaidCreateRequest(3005, 4294967297ull, 0);
    ASSERT_TRUE(free.has_cost());
    EXPECT_EQ(free.cost(), 0u);
    EXPECT_EQ(free.playerid(), 4294967297ull);
    EXPECT_EQ(makeHelperRaidCreateRequest(3005, 7, 20).cost(), 1u);
}

TEST(TowerReward, OptionalFlagsOnlyWhenMet) {
    // The fifth value is false and the sixth true, so continuous must be absent from the message,
    // not sent as 0, while unharmed is present.
    RaidGetRewardRequest r = makeTowerRewardRequest({80, 12000, 7001, 600, false, true});
    EXPECT_TRUE(r.has_ten_second());
    EXPECT_EQ(r.ten_second(), 600u);
    EXPECT_FALSE(r.has_continuous());
    EXPECT_TRUE(r.has_unharmed());
    EXPECT_EQ(r.attr_size(), 0);
}

TEST(Helpers, PriceRowAndCooldown) {
    EXPECT_EQ(helperPriceRow(0), 1u);
    EXPECT_EQ(helperPriceRow(1), 2u);
    EXPECT_EQ(helperPriceRow(2), 3u);
    EXPECT_EQ(helperPriceRow(9), 3u);
    // Adding 1 to the largest uint32_t before capping would wrap to 0, so the cap at row 3 has to
    // hold for this input too.
    EXPECT_EQ(helperPriceRow(4294967295u), 3u);
    // The cooldown ends exactly at 72000 after the start: 71999 is still cooling and 72000 is not.
    EXPECT_TRUE(helperCooling(100000 + 71999, 100000));
    EXPECT_FALSE(helperCooling(100000 + 72000, 100000));
}

struct ChestCase {
    const char* name;
    uint32_t total;
    uint32_t star;
    uint32_t rewardnum;
    ChestState expected[3];
};

class Chests : public ::testing::TestWithParam<ChestCase> {};

TEST_P(Chests, StateByStarsAndBits) {
    const ChestCase& c = GetParam();
    // The struct lists total before star, but chestState takes star first, so the order of these
    // arguments matters.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(chestState(k, c.star, c.total, c.rewardnum), c.expected[k]) << "chest " << k;
}

// The cases fit chest k needing (k + 1) thirds of the total stars. With 12 stars the second chest
// needs 8, so 7 opens only the first. In the last case bits 0 and 2 of rewardnum mark chests as
// opened even with no stars, while chest 1 stays locked. The case names become test names, so they
// must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Chapters, Chests, ::testing::Values(
    ChestCase{"threeStagesAt3", 9, 3, 0, {kChestOpenable, kChestLocked, kChestLocked}},
    ChestCase{"threeStagesAt6", 9, 6, 0, {kChestOpenable, kChestOpenable, kChestLocked}},
    ChestCase{"threeStagesAt9", 9, 9, 0, {kChestOpenable, kChestOpenable, kChestOpenable}},
    ChestCase{"fourStagesAt7", 12, 7, 0, {kChestOpenable, kChestLocked, kChestLocked}},
    ChestCase{"fourStagesAt8", 12, 8, 0, {kChestOpenable, kChestOpenable, kChestLocked}},
    ChestCase{"openedWhateverTheStars", 9, 0, 0b101, {kChestOpened, kChestLocked, kChestOpened}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChestTags, EncodeTheRequest) {
    uint32_t tag = chestTag(12, 2, 1, kChestOpenable);
    EXPECT_EQ(tag, 122021u);
    RaidSectionStarGiftGetRequest r = starGiftRequestForTag(tag);
    // The request must recover its fields from the tag alone. Chest index 1 comes back as num 2,
    // since the index counts from 0 and the request from 1.
    EXPECT_EQ(r.sectionid(), 12u);
    EXPECT_EQ(r.maptype(), 2u);
    EXPECT_EQ(r.num(), 2u);
}

TEST(RemainingEntries, EliteMayGoNegativeActivitiesStopAtZero) {
    // The allowance is the base times one more than the resets, less the entries used: 3 x 2 - 4 =
    // 2 and 3 x 1 - 5 = -2. The activity version stops that second result at 0, and 5 x 3 - 12 = 3
    // is unaffected.
    EXPECT_EQ(eliteEntriesLeft(3, 1, 4), 2);
    EXPECT_EQ(eliteEntriesLeft(3, 0, 5), -2);
    EXPECT_EQ(activityEntriesLeft(3, 0, 5), 0);
    EXPECT_EQ(activityEntriesLeft(5, 2, 12), 3);
}

}  // namespace

namespace {

// The list owns the returned entry, so callers must not delete it.
RaidSurpluData* addCount(google::protobuf::RepeatedPtrField<RaidSurpluData>* list, uint32_t id, uint32_t count,
                         uint32_t reset, uint32_t ts) {
    RaidSurpluData* d = list->Add();
    d->set_id(id);
    d->set_count(count);
    d->set_reset(reset);
    d->set_ts(ts);
    return d;
}

// Fixed table values keep the expected numbers below easy to work out: 3 entries per stage, 4 per
// activity and 2 hero challenge resets. Only the cooldown waiver varies between calls.
RemainingEntryLookups lookups(bool waive) {
    RemainingEntryLookups t;
    t.stageEntriesPerDay = [](uint32_t) { return int64_t(3); };
    t.activityEntriesPerReset = [](uint32_t id) -> std::optional<int64_t> {
        if (id == 99) return std::nullopt;  // no table row
        return 4;
    };
    t.vipWaivesCooldown = waive;
    t.vipHeroChallengeResets = 2;
    return t;
}

TEST(RemainingEntries, RebuiltFromTheNotice) {
    RaidSurpluNotify n;
    n.set_result(0);
    addCount(n.mutable_elite_raid(), 2001, 5, 0, 0);   // 3 x 1 - 5 = -2, kept negative
    addCount(n.mutable_elite_raid(), 2002, 1, 1, 0);   // 3 x 2 - 1 = 5
    addCount(n.mutable_activ_raid(), 1, 3, 0, 500);    // 4 x 1 - 3 = 1
    addCount(n.mutable_activ_raid(), 4, 6, 2, 600);    // arena: 4 - 6 -> 0
    addCount(n.mutable_activ_raid(), 9, 0, 1, 700);    // hero challenge: 2 - 1 = 1
    addCount(n.mutable_activ_raid(), 5, 2, 1, 800);    // other: 4 x 2 - 2 = 6
    addCount(n.mutable_activ_raid(), 99, 0, 0, 900);   // no row: skipped
    BossRaidData* boss = n.add_boss_raid();
    boss->set_id(5001);
    boss->set_count(2);
    // The two columns pair up as 2001 with 40, 5001 with 41 and 3001 with 42. The first two ids
    // already have values from the elite and boss lists and must keep them, so only 3001 takes its
    // count from here.
    for (uint32_t id : {2001u, 5001u, 3001u}) n.add_raid_id(id);
    for (uint32_t c : {40u, 41u, 42u}) n.add_raid_count(c);

    RemainingEntryTables t = rebuildRemainingEntries(n, lookups(false));
    EXPECT_EQ(t.perStage.at(2001), -2);
    EXPECT_EQ(t.perStage.at(2002), 5);
    EXPECT_EQ(t.perStage.at(5001), 2);   // from the boss list, not from the pairs
    EXPECT_EQ(t.perStage.at(3001), 42);
    EXPECT_EQ(t.perStage.size(), 4u);
    EXPECT_EQ(t.perActivity.at(1).remaining, 1);
    EXPECT_EQ(t.perActivity.at(1).cooldownStart, 500u);
    EXPECT_EQ(t.perActivity.at(4).remaining, 0);
    EXPECT_EQ(t.perActivity.at(9).remaining, 1);
    EXPECT_EQ(t.perActivity.at(5).remaining, 6);
    EXPECT_EQ(t.perActivity.at(5).resets, 1u);
    EXPECT_EQ(t.perActivity.count(99), 0u);

    // The same notice with the waiver on clears the cooldown start of activity 1 but must leave
    // that of activity 5 at 800, so the waiver does not reach every activity.
    RemainingEntryTables waived = rebuildRemainingEntries(n, lookups(true));
    EXPECT_EQ(waived.perActivity.at(1).cooldownStart, 0u);
    EXPECT_EQ(waived.perActivity.at(5).cooldownStart, 800u);
}

}  // namespace

namespace {

TEST(RaidRecords, GradesReplaceAndTheLastEntryIsTheStageReached) {
    std::map<uint32_t, uint32_t> grades{{1001, 1}, {1002, 3}};
    RaidRecordAnswer a;
    a.set_result(0);
    a.set_sweepcount(0);
    // An answer without records gives 1000 as the stage reached, and applying it must leave the
    // existing grades alone.
    EXPECT_EQ(lastStageReached(a), 1000u);
    applyRaidRecords(a, grades);
    EXPECT_EQ(grades.size(), 2u);
    RaidRecord* r = a.add_record();
    r->set_raidid(1001);
    r->set_raidrecord(3);
    r = a.add_record();
    r->set_raidid(1003);
    r->set_raidrecord(2);
    // Stage 1001 goes from 1 to 3, 1003 is added, and 1002 keeps its 3 because the answer does not
    // mention it.
    applyRaidRecords(a, grades);
    EXPECT_EQ(grades.at(1001), 3u);
    EXPECT_EQ(grades.at(1002), 3u);
    EXPECT_EQ(grades.at(1003), 2u);
    EXPECT_EQ(lastStageReached(a), 1003u);
}

TEST(RaidRecords, OccupierOnlyWhenNamed) {
    RaidGetRewardAnswer a;
    // A player id of 0 means no occupier, even though the field has been set.
    a.set_playerid(0);
    EXPECT_FALSE(occupierFromReward(a).has_value());
    a.set_playerid(4294967299ull);
    a.set_name("holder");
    a.set_hurt(800);
    a.set_playerviplv(4);
    auto o = occupierFromReward(a);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->playerid, 4294967299ull);
    EXPECT_EQ(o->hurt, 800u);
    EXPECT_EQ(o->viplevel, 4u);
}

TEST(RaidChapters, StarBar) {
    EXPECT_FLOAT_EQ(chapterStarBarWidth(6, 12), 160.0f);
    // A chapter with a total of 0 must give an empty bar instead of dividing by zero.
    EXPECT_FLOAT_EQ(chapterStarBarWidth(3, 0), 0.0f);
    EXPECT_TRUE(chapterStarBarLit(17));
    EXPECT_FALSE(chapterStarBarLit(18));
}

TEST(RaidSweeps, RowsPerRound) {
    RaidSweepAnswer a;
    a.set_result(0);
    // Three rounds meet two rewards and three crit values. The third row must still exist, with a
    // null reward, so users of the rows have to check that pointer.
    a.set_times(3);
    a.add_reward()->set_gold(10);
    a.add_reward()->set_gold(20);
    a.add_crit(0);
    a.add_crit(2);
    a.add_crit(1);
    auto rows = sweepRows(a);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].reward->gold(), 20u);
    EXPECT_TRUE(rows[1].critical);
    EXPECT_FALSE(rows[0].critical);
    EXPECT_EQ(rows[2].reward, nullptr);
    // The times value comes from the message and must not size the result by itself: four billion
    // rounds still give 3 rows, the length of the longer column.
    a.set_times(4000000000u);
    EXPECT_EQ(sweepRows(a).size(), 3u);
    EXPECT_STREQ(sweepEventName(1), "SWEEP_ONCE");
    EXPECT_STREQ(sweepEventName(2), "SWEEP_MULTI");
}

TEST(HeroChallenge, StagesInGroupsOfThree) {
    // Each completed group of three reveals the next: 2 cleared shows 3 and 3 cleared shows 6. The
    // total stops at 15, so clearing all 15 does not give 18.
    EXPECT_EQ(heroStagesVisible(0), 3u);
    EXPECT_EQ(heroStagesVisible(2), 3u);
    EXPECT_EQ(heroStagesVisible(3), 6u);
    EXPECT_EQ(heroStagesVisible(13), 15u);
    EXPECT_EQ(heroStagesVisible(15), 15u);
}

}  // namespace
