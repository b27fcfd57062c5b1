/*
 * Checks the boss raid rules against fixed instants and hand-built answers: opening times, damage
 * shares, the wait before re-entry, ranking lines, summon prices and the order of summoned bosses.
 * The tests pass the current time in as an argument, so results do not depend on when they run.
 * bossList builds the info answer for both the opening table and the summoned-boss test, which
 * then appends further columns to it.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "BossRaidInfoAnswer.pb.h"
#include "BossRaidRankAnswer.pb.h"
#include "BossRaidRules.h"
#include "support/TzGuard.h"

namespace {

constexpr int64_t kMondayNoonUtc = 1704110400;  // 2024-01-01 12:00:00 UTC
constexpr int64_t kStart = 1704112200;          // 12:30:00 of that day

TEST(WorldBossStart, ReadOnTheLocalDateOfNow) {
    {
        // Each zone has a block of its own, so this guard is destroyed before the next one is
        // made.
        TzGuard zone("UTC");
        EXPECT_EQ(worldBossStartTime("12:30:00", kMondayNoonUtc), kStart);
        // Midnight UTC of that day is 1704067200, and five seconds follow. The parts need no
        // leading zeros.
        EXPECT_EQ(worldBossStartTime("0:0:5", kMondayNoonUtc), 1704067205);
    }
    {
        TzGuard zone("CST-8");  // the same instant is 20:00 on Monday there
        // POSIX zone texts count westward, so CST-8 lies eight hours east of UTC. Half past twelve
        // there is 04:30 UTC, or 1704067200 + 16200.
        EXPECT_EQ(worldBossStartTime("12:30:00", kMondayNoonUtc), 1704083400);
    }
    EXPECT_FALSE(worldBossStartTime("12:30", kMondayNoonUtc).has_value());
    EXPECT_FALSE(worldBossStartTime("", kMondayNoonUtc).has_value());
}

// The answer keeps parallel columns matched by index, so each boss must add to all three or later
// rows would shift.
BossRaidInfoAnswer bossList(uint32_t kind, std::initializer_list<std::pair<uint32_t, uint32_t>> bosses) {
    BossRaidInfoAnswer a;
    a.set_result(0);
    a.set_type(kind);
    for (auto [id, state] : bosses) {
        a.add_id(id);
        a.add_state(state);
        a.add_timestamp(0);
    }
    return a;
}

struct OpenCase {
    const char* name;
    int64_t offset;  // now - start
    int listKind;    // 0: no list yet
    uint32_t listedState;  // 0: the boss is not listed
    bool open;
};

class WorldBossOpen : public ::testing::TestWithParam<OpenCase> {};

TEST_P(WorldBossOpen, Decides) {
    const OpenCase& c = GetParam();
    // Boss 9 comes first so that the lookup has to match the id instead of taking the first row.
    // When boss 7 is unlisted, boss 9 stands there in state 2, which must not open boss 7.
    BossRaidInfoAnswer list = c.listedState ? bossList(c.listKind, {{9, 1}, {7, c.listedState}}) : bossList(c.listKind, {{9, 2}});
    const BossRaidInfoAnswer* latest = c.listKind ? &list : nullptr;
    EXPECT_EQ(worldBossOpen(kStart + c.offset, kStart, latest, 7), c.open);
}

// An unlisted boss is open from 300 s before the start up to, but not including, the start. A
// listed one in state 2 also waits for the 300 s mark but stays open past the start. A list of
// kind 2 does not count as a listing, so at offset 10 its state 2 is ignored and the boss is
// closed.
INSTANTIATE_TEST_SUITE_P(Cases, WorldBossOpen, ::testing::Values(
    OpenCase{"unlistedTooEarly", -301, 1, 0, false},
    OpenCase{"unlistedFrom300Before", -300, 1, 0, true},
    OpenCase{"unlistedLastSecond", -1, 1, 0, true},
    OpenCase{"unlistedClosesAtStart", 0, 1, 0, false},
    OpenCase{"noListYet", -10, 0, 0, true},
    OpenCase{"listedOpenAfterStart", 1000, 1, 2, true},
    OpenCase{"listedState1NeverOpen", -100, 1, 1, false},
    OpenCase{"listedStillWaitsFor300Before", -301, 1, 2, false},
    OpenCase{"summonListListsNothing", 10, 2, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamageShare, TwoDecimalsAndZeroForNoBossHp) {
    EXPECT_EQ(damageShareText(1234, 10000, ShareStyle::Panel), "(12.34%)");
    EXPECT_EQ(damageShareText(1234, 10000, ShareStyle::Window), "12.34%");
    // The second decimal is rounded, not cut: 66.666 becomes 66.67.
    EXPECT_EQ(damageShareText(2, 3, ShareStyle::Window), "66.67%");
    EXPECT_EQ(damageShareText(500, 0, ShareStyle::Panel), "(0.00%)");
    EXPECT_EQ(damageShareText(500, 0, ShareStyle::Window), "0.00%");
    // Both values lie above the int32 range and must stay unsigned.
    EXPECT_EQ(damageShareText(4000000000u, 4000000000u, ShareStyle::Window), "100.00%");
}

TEST(BossEntry, WaitsSixtySecondsAfterLeaving) {
    EXPECT_EQ(bossEntryDelayText(1000, 1000), "00:00");  // 60 s left, shown modulo 60
    EXPECT_EQ(bossEntryDelayText(1000, 1001), "00:59");
    EXPECT_EQ(bossEntryDelayText(1000, 1059), "00:01");
    // The wait is over at exactly 60 s, and from then on the text is empty.
    EXPECT_EQ(bossEntryDelayText(1000, 1060), "");
    EXPECT_EQ(bossEntryDelayText(1000, 5000), "");
}

TEST(BossRanking, PanelStopsAtFiveOrAtTheFirstZeroDamage) {
    BossRaidRankAnswer a;
    // The 3 behind the 0 is not counted, because counting ends at the first zero.
    for (uint32_t hurt : {5u, 4u, 0u, 3u}) a.add_data()->set_hurt(hurt);
    EXPECT_EQ(panelRankLines(a), 2);
    BossRaidRankAnswer b;
    for (int i = 0; i < 7; ++i) b.add_data()->set_hurt(10);
    EXPECT_EQ(panelRankLines(b), 5);
    EXPECT_EQ(panelRankLines(BossRaidRankAnswer()), 0);
}

TEST(SummonPrices, DivideAsIntegers) {
    EXPECT_EQ(summonMissingItemsPrice(10, 9, 100), 10);
    // One item of three is missing: 100 x 1 / 3 is cut to 33. With nothing needed, as in the 0, 0
    // case, the price is 0 and no division by zero may happen.
    EXPECT_EQ(summonMissingItemsPrice(3, 2, 100), 33);
    EXPECT_EQ(summonMissingItemsPrice(3, 3, 100), 0);
    EXPECT_EQ(summonMissingItemsPrice(0, 0, 100), 0);
    // The product comes before the division: 100 x 5 / 3 gives 166, while 100 / 3 x 5 would give
    // 165.
    EXPECT_EQ(summonSecondWayPrice(100, 5, 3), 166);
}

}  // namespace

namespace {

TEST(BossRanking, WindowAndPanelLines) {
    BossRaidRankAnswer a;
    // The lower 32 bits of this id are all zero, so a comparison cut to 32 bits would wrongly
    // match player 0 below.
    a.mutable_myrank()->set_id(4294967296ull);
    a.mutable_myrank()->set_hurt(0);
    a.mutable_lastattack()->set_hurt(0);
    EXPECT_TRUE(rankWindowShowsOwnLine(a, 4294967296ull));
    EXPECT_FALSE(rankWindowShowsOwnLine(a, 0));
    EXPECT_FALSE(rankWindowShowsLastAttack(a));
    EXPECT_FALSE(panelShowsOwnPosition(a));
    a.mutable_lastattack()->set_hurt(1);
    a.mutable_myrank()->set_hurt(5);
    EXPECT_TRUE(rankWindowShowsLastAttack(a));
    EXPECT_TRUE(panelShowsOwnPosition(a));
}

TEST(SummonedBosses, UnlistedRowsAreNotSummoned) {
    BossRaidInfoAnswer a = bossList(2, {{30, 2}});
    // These columns line up with the id column, so the first entry of each belongs to boss 30.
    a.add_playercallnum(1);
    a.add_playerjoinnum(4);
    a.add_bosscallallnum(9);
    a.add_summonplayerid(4294967297ull);
    // The listed boss moves to the front, and the unlisted ones follow in the order given, with
    // zero counts.
    auto bosses = summonedBosses(a, {10, 30, 20});
    ASSERT_EQ(bosses.size(), 3u);
    EXPECT_EQ(bosses[0].id, 30u);
    EXPECT_TRUE(bosses[0].summoned());
    EXPECT_EQ(bosses[0].summoner, 4294967297ull);
    EXPECT_EQ(bosses[1].id, 10u);
    EXPECT_FALSE(bosses[1].summoned());
    EXPECT_EQ(bosses[1].joins, 0u);
    EXPECT_EQ(bosses[2].id, 20u);
    // More summons used than allowed gives 0, not -1.
    EXPECT_EQ(summonCountLeft(3, 4), 0);
    EXPECT_EQ(summonCountLeft(5, 4), 1);
}

}  // namespace
