/*
 * Checks the ranking rules as free functions over messages built in each test: which places and
 * values a board shows, how worship and publish requests are filled, and when a ranking activity
 * runs. No state is shared between tests. The activity window is computed from calendar dates, so
 * that test fixes the time zone before it calls the rule.
 */
#include <gtest/gtest.h>

#include "RankData.pb.h"
#include "RankFirstRequest.pb.h"
#include "RankListAnswer.pb.h"
#include "RankListBaseAnswer.pb.h"
#include "RankMachaiListAnswer.pb.h"
#include "RankRules.h"
#include "RankSetAnswer.pb.h"
#include "support/TzGuard.h"

namespace {

TEST(RankPlaces, ShownFrom1To5000) {
    EXPECT_FALSE(isShownPlace(0));
    EXPECT_TRUE(isShownPlace(1));
    EXPECT_TRUE(isShownPlace(5000));
    EXPECT_FALSE(isShownPlace(5001));
}

// The level is returned only when 138 and 6 come together. Changing either one, as in 416 with 6
// or 138 with 2, falls back to the score.
TEST(RankPlaces, LevelBoardShowsLevelsOnlyUnder138) {
    RankData e;
    e.set_level(55);
    e.set_score(9000);
    EXPECT_EQ(leaderboardValue(138, 6, e), 55u);
    EXPECT_EQ(leaderboardValue(416, 6, e), 9000u);
    EXPECT_EQ(leaderboardValue(138, 2, e), 9000u);
}

TEST(Worship, ChampionsByKind) {
    EXPECT_EQ(championForKind(1), 1);
    EXPECT_EQ(championForKind(6), 3);
    EXPECT_EQ(championForKind(0), 2);
    EXPECT_EQ(championForKind(2), 2);
    EXPECT_EQ(championForKind(3), 2);
}

// The same champion number leads to different types in the two requests: 1 becomes type 1 for
// worship but type 2 for publishing, which also fills num and grade. The two builders therefore
// cannot stand in for each other.
TEST(Worship, WorshipAndPublishNameChampionOneDifferently) {
    RankFirstRequest w = makeWorshipRequest(1);
    EXPECT_EQ(w.type(), 1u);
    EXPECT_EQ(w.num(), 0u);
    EXPECT_EQ(w.grade(), 0u);
    RankFirstRequest p = makePublishRequest(1, 2);
    EXPECT_EQ(p.type(), 2u);
    EXPECT_EQ(p.num(), 1u);
    EXPECT_EQ(p.grade(), 2u);
    EXPECT_EQ(makeWorshipRequest(2).type(), 0u);
    EXPECT_EQ(makePublishRequest(3, 1).type(), 6u);
    EXPECT_EQ(makePublishRequest(3, 1).num(), 3u);
}

// The type list decides how many champions come back. The other columns hold one entry for two
// types, so the second champion gets a null record and zero counts instead of an index beyond the
// list.
TEST(Worship, ChampionColumnsReadSafelyWhenShort) {
    RankListBaseAnswer a;
    a.add_type(1);
    a.add_type(6);
    a.add_worship(12);
    a.add_data()->set_playerid(4294967296ull);
    a.add_ts(1700000000);
    auto c = readChampions(a);
    ASSERT_EQ(c.size(), 2u);
    ASSERT_NE(c[0].record, nullptr);
    EXPECT_EQ(c[0].record->playerid(), 4294967296ull);
    EXPECT_EQ(c[1].record, nullptr);
    EXPECT_EQ(c[1].worship, 0u);
    EXPECT_EQ(c[1].ts, 0u);
}

// A last time of 0 means there is nothing to wait for. Otherwise the rest is last + 600 - now:
// 1000 + 600 - 1100 = 500, and it reaches 0 exactly at 1600.
TEST(Worship, CooldownFromTheLastWorship) {
    EXPECT_EQ(worshipCooldownLeft(0, 1000, 600), 0u);
    EXPECT_EQ(worshipCooldownLeft(1000, 1100, 600), 500u);
    EXPECT_EQ(worshipCooldownLeft(1000, 1600, 600), 0u);
}

// The checked ends fit two runs: 17 to 29 map to 0 to 12, and 45 to 57 map to 13 to 25. The
// directions treat unknown input differently: 30 lies in the gap and gives -1, while an unknown
// request type falls back to 17.
TEST(RankingActivities, TypesMapBothWays) {
    EXPECT_EQ(rankSetRequestType(17), 0);
    EXPECT_EQ(rankSetRequestType(29), 12);
    EXPECT_EQ(rankSetRequestType(45), 13);
    EXPECT_EQ(rankSetRequestType(57), 25);
    EXPECT_EQ(rankSetRequestType(30), -1);
    EXPECT_EQ(rankSetActivityType(0), 17);
    EXPECT_EQ(rankSetActivityType(12), 29);
    EXPECT_EQ(rankSetActivityType(13), 45);
    EXPECT_EQ(rankSetActivityType(25), 57);
    EXPECT_EQ(rankSetActivityType(30), 17);
}

TEST(RankingActivities, RunFromStartDayMidnightToEndDayLastSecond) {
    // In POSIX zone strings the sign is reversed, so CST-8 is eight hours ahead of UTC.
    TzGuard zone("CST-8");
    RankSetAnswer a;
    a.set_startyear(2024);
    a.set_startmonth(3);
    a.set_startday(1);
    a.set_endyear(2024);
    a.set_endmonth(3);
    a.set_endday(3);
    const std::time_t start = 1709222400;  // 2024-03-01 00:00:00 at UTC+8
    EXPECT_FALSE(rankActivityRunning(a, start - 1));
    EXPECT_TRUE(rankActivityRunning(a, start));
    EXPECT_TRUE(rankActivityRunning(a, start + 3 * 86400 - 1));  // 03-03 23:59:59
    // Both end days count, so 1 to 3 March lasts three full days, and this is the first second
    // outside.
    EXPECT_FALSE(rankActivityRunning(a, start + 3 * 86400));
}

}  // namespace

namespace {

TEST(Leaderboards, AtMostThirtyRowsWingOnlyUnder138) {
    RankListAnswer a;
    RankMachaiListAnswer m;
    for (uint32_t i = 1; i <= 45; ++i) {
        // Both answers receive identical entries, so a difference in the rows can only come from
        // the answer type. Level and score differ in every entry (1 and 999 in the first), which
        // shows which one was used.
        for (RankData* e : {a.add_data(), m.add_data()}) {
            e->set_playerid(i);
            e->set_num(i);
            e->set_score(1000 - i);
            e->set_level(i);
            e->set_wingid(57000);
        }
    }
    auto rows = leaderboardRows(a, 6);
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows[0].value, 1u);  // level board
    EXPECT_EQ(rows[0].wingid, 57000u);
    auto henchmen = leaderboardRows(m, 6);
    ASSERT_EQ(henchmen.size(), 30u);
    EXPECT_EQ(henchmen[0].value, 999u);
    // The wing was set on the entry but is left out for this answer type, just as the value above
    // is the score although the same 6 is passed.
    EXPECT_EQ(henchmen[0].wingid, 0u);
}

}  // namespace
