/*
 * Writes small binary tables to a scratch directory, loads them into the shared store once for the
 * suite, and checks that record fields and the fightNS helpers give the values expected from the
 * bytes written. Rows are built by byte offset, so the expected strings pin the record layouts as
 * well as the rules applied to them. The cases hold lambdas because the parameter list is built
 * before SetUpTestSuite has loaded the tables; the store is read when the test body calls them.
 * Results are turned into strings so that one comparison serves numbers, captions and missing
 * rows.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GroupTablesFixture.h"
#include "inc/tables/ArenaRankRecords.h"

using namespace group_tables;

namespace {

// The key at offset 0 is the last rank of the bracket, so ranks 4 to 10 are looked up with id 10.
// The amounts are derived so that they differ between fields: daily(10, 4, 400) stores 400, 40,
// 200 and reward id 610, and a swapped offset would show in dailyBracket.
RecordBytes daily(int lastRank, int firstRank, int coins) {
    return RecordBytes(28).i32(0, lastRank).i32(4, firstRank).i32(8, coins).i32(12, coins / 10).i32(16, coins / 2).i32(20, 600 + lastRank);
}

class ArenaRankTables : public ::testing::TestWithParam<FieldCase> {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<ScratchTables>();
        auto& s = store();
        // In the second row 2000000000 x 50 is 100000000000, which does not fit in 32 bits, so the
        // expected 1000000000 is reached only if the product is formed in a wider type.
        dir_->load(s.m_ArenaRewardSet, "ArenaRewardSet", 20,
                   {RecordBytes(20).i32(0, 30).i32(8, 101).i32(16, 50), RecordBytes(20).i32(0, 31).i32(8, 2000000000).i32(16, 50)});
        dir_->load(s.m_CompetitiveRewardDaySet, "CompetitiveRewardDaySet", 28,
                   {daily(1, 1, 1000), daily(2, 2, 800), daily(3, 3, 600), daily(10, 4, 400), daily(50, 11, 200)});
        dir_->load(s.m_ArenaStoreSet, "ArenaStoreSet", 84,
                   {RecordBytes(84).i32(0, 1).i32(4, 0).i32(8, 70001).i32(72, 5).i32(80, 120),
                    RecordBytes(84).i32(0, 2).i32(4, 900).i32(8, 70002).i32(72, 1).i32(80, 300)});
        dir_->load(s.m_FightRewardSet, "FightRewardSet", 36,
                   {RecordBytes(36).i32(0, 4).i32(12, 10).i32(16, 20).i32(20, 30).i32(24, 1).i32(28, 2).i32(32, 3)});
        dir_->load(s.m_RankSet, "RankSet", 220,
                   {RecordBytes(220)
                        .i32(0, 1)
                        .text(4, 50, "Level")
                        .text(54, 50, "Lv")
                        .text(104, 54, "Power")
                        .text(158, 50, "badge1.png")
                        .i32(208, 1)
                        .i32(216, 1),
                    RecordBytes(220).i32(0, 2).text(4, 50, "Hidden").i32(208, 0)});
        dir_->load(s.m_RankWorshipConfigSet, "RankWorshipConfigSet", 54,
                   {RecordBytes(54).i32(0, 1).text(4, 34, "title_king.png").i32(38, 1).i32(42, 0)});
        RecordBytes publish = RecordBytes(140).i32(0, 1).i32(4, 3);
        // Price i is 10 x (i + 1), giving 330 for prices[32]. That last price starts at 8 + 4 x 32
        // = 136 and ends exactly at the record size of 140, so a longer loop would write past the
        // record.
        for (int i = 0; i < 33; ++i) publish.i32(8 + 4 * static_cast<size_t>(i), 10 * (i + 1));
        // The counts 3, 0 and 99 give worshipAwardCount an ordinary row, a row without awards, and
        // a row claiming more awards than the 33 prices a record holds.
        dir_->load(s.m_RankWorshipPublishSet, "RankWorshipPublishSet", 140,
                   {publish, RecordBytes(140).i32(0, 2).i32(4, 0).i32(8, 50), RecordBytes(140).i32(0, 3).i32(4, 99)});
        dir_->load(s.m_RankWorshipRewardSet, "RankWorshipRewardSet", 160, {RecordBytes(160).i32(0, 7)});
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static std::unique_ptr<ScratchTables> dir_;
};
std::unique_ptr<ScratchTables> ArenaRankTables::dir_;

// The rule screen's captions, walking the daily rows in file order.
std::string dailyCaptions() {
    std::string out;
    // Because id is the upper rank, the row with rankFrom 11 and id 50 becomes (11--50). The
    // callback returns true for each row, and the expected string shows the walk reaching all
    // five.
    fightNS::forEachRecord(store().m_CompetitiveRewardDaySet, [&](const tagCompetitiveRewardDaySet& row) {
        out += fightNS::competitiveIsSingleRank(row) ? "(" + str(row.id) + ")," : "(" + str(row.rankFrom) + "--" + str(row.id) + "),";
        return true;
    });
    return out;
}

std::string menuKinds() {
    std::string out;
    fightNS::forEachRecord(store().m_RankSet, [&](const tagRankSet& row) {
        // Only this listing depends on inMenu. Row 2 has 0 there and is skipped, while
        // getDataById(2) still finds it.
        if (row.inMenu != 0) out += fightNS::recordText(row.menuName) + ";";
        return true;
    });
    return out;
}

std::string worship(int id, int slots) {
    // The lookup result is dereferenced directly, so id has to be one of the publish rows 1, 2 or
    // 3. The award count is the smaller of the row's count and slots, and stays within the 33
    // prices.
    return str(fightNS::worshipAwardCount(*store().m_RankWorshipPublishSet.getDataById(id), slots));
}

TEST_P(ArenaRankTables, ReadsWhatTheScreensRead) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(c.actual(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ArenaRankTables,
    ::testing::Values(
        FieldCase{"winReward", [] { return str(store().m_ArenaRewardSet.getDataById(30)->winReward); }, "101"},
        // 101 x 50 / 100 in integers.
        FieldCase{"loseReward", [] { return str(fightNS::arenaLoseReward(*store().m_ArenaRewardSet.getDataById(30))); }, "50"},
        FieldCase{"loseRewardDoesNotOverflow",
                  [] { return str(fightNS::arenaLoseReward(*store().m_ArenaRewardSet.getDataById(31))); }, "1000000000"},
        FieldCase{"noRowForLevel", [] { return idOf(store().m_ArenaRewardSet.getDataById(29)); }, "null"},
        FieldCase{"dailyCaptions", [] { return dailyCaptions(); }, "(1),(2),(3),(4--10),(11--50),"},
        FieldCase{"dailyBracket",
                  [] {
                      const tagCompetitiveRewardDaySet* r = store().m_CompetitiveRewardDaySet.getDataById(10);
                      return str(r->coins) + "," + str(r->diamonds) + "," + str(r->points) + " bundle" + str(r->rewardId);
                  },
                  "400,40,200 bundle610"},
        FieldCase{"storeItem",
                  [] {
                      const tagArenaStoreSet* g = store().m_ArenaStoreSet.getDataById(1);
                      return str(g->rewardId) + " item" + str(g->itemId) + " x" + str(g->count) + " price" + str(g->price);
                  },
                  "0 item70001 x5 price120"},
        FieldCase{"storeBundle", [] { return str(store().m_ArenaStoreSet.getDataById(2)->rewardId); }, "900"},
        FieldCase{"competitionSets",
                  [] {
                      // The six amounts are all different, so a mix-up between the first and
                      // second set, or within one set, changes the string.
                      const tagFightRewardSet* f = store().m_FightRewardSet.getDataById(4);
                      return str(f->firstAmount1) + "," + str(f->firstAmount2) + "," + str(f->firstRewardId) + "|" +
                             str(f->secondAmount1) + "," + str(f->secondAmount2) + "," + str(f->secondRewardId);
                  },
                  "10,20,30|1,2,3"},
        FieldCase{"rankCaptions",
                  [] {
                      const tagRankSet* r = store().m_RankSet.getDataById(1);
                      return fightNS::recordText(r->column1) + "/" + fightNS::recordText(r->column2) + " " +
                             fightNS::recordText(r->badgeIcon) + " wing" + str(r->showWing);
                  },
                  "Lv/Power badge1.png wing1"},
        FieldCase{"menuSkipsKindWithoutEntry", [] { return menuKinds(); }, "Level;"},
        FieldCase{"kindWithoutMenuStillLooksUp",
                  [] { return fightNS::recordText(store().m_RankSet.getDataById(2)->menuName); }, "Hidden"},
        FieldCase{"champion",
                  [] {
                      const tagRankWorshipConfigSet* c = store().m_RankWorshipConfigSet.getDataById(1);
                      return fightNS::recordText(c->icon) + " wing" + str(c->showWing) + " avatar" + str(c->showAvatar);
                  },
                  "title_king.png wing1 avatar0"},
        FieldCase{"awardsLimitedByCount", [] { return worship(1, 5); }, "3"},
        FieldCase{"awardsLimitedBySlots", [] { return worship(1, 2); }, "2"},
        FieldCase{"noAwardForCountZero", [] { return worship(2, 5); }, "0"},
        FieldCase{"countBeyondRecordKeptInside", [] { return worship(3, 50); }, "33"},
        FieldCase{"awardPrices",
                  [] {
                      const tagRankWorshipPublishSet* p = store().m_RankWorshipPublishSet.getDataById(1);
                      return str(p->prices[0]) + "," + str(p->prices[2]) + "," + str(p->prices[32]);
                  },
                  "10,30,330"},
        FieldCase{"keyOnlyTable", [] { return idOf(store().m_RankWorshipRewardSet.getDataById(7)); }, "7"}),
    caseName);

}  // namespace
