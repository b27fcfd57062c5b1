// Activity dates in local time, rates and their truncation, reward rows and titles, the star-up
// day rows, the god of wealth's rows and winnings, the carnival's pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ActivityRules.h"
#include "support/TzGuard.h"
#include "CaishenjiadaoRewardNotify.pb.h"
#include "CaishenjiadaoSetAnswer.pb.h"
#include "DanbichongzhiSetEntry.pb.h"
#include "GetActRateSetAnswer.pb.h"
#include "HuodesuipianInfoAnswer.pb.h"
#include "HuodesuipianSetEntry.pb.h"
#include "MachaiShengxingriInfoAnswer.pb.h"
#include "MachaiShengxingriSetAnswer.pb.h"
#include "QuestListAnswer.pb.h"
#include "TiantianyouliInfoAnswer.pb.h"
#include "TiantianyouliSetEntry.pb.h"

namespace {

// Local time UTC+8, so that a window in local days differs from one in UTC days.
class LocalZone : public ::testing::Test {
private:
    // POSIX zone strings count hours west of UTC as positive, so the minus sign here means eight
    // hours east.
    TzGuard zone_{"CST-8"};
};

// Worked by hand: 2015-06-01 00:00:00 and 2015-06-03 23:59:59 at UTC+8.
constexpr int64_t kJune1 = 1433088000;
// Three whole days after kJune1 less one second: 1433088000 + 3 * 86400 - 1.
constexpr int64_t kJune3End = 1433347199;

// Year and month are fixed to June 2015, so callers vary just the days. Entries keep the order of
// the calls, which matters because the first one of a type decides the rate.
void addRate(GetActRateSetAnswer& rates, uint32_t type, uint32_t firstDay, uint32_t lastDay, double rate) {
    ActRateSetEntry* e = rates.add_entry();
    e->set_startyear(2015);
    e->set_startmonth(6);
    e->set_startday(firstDay);
    e->set_endyear(2015);
    e->set_endmonth(6);
    e->set_endday(lastDay);
    e->set_type(type);
    e->set_rate(rate);
}

TEST_F(LocalZone, ActivityDaysRunFromMidnightToTheLastSecondOfTheLastDay) {
    // Both ends belong to the window: its first and last second are inside, and one second further
    // on either side is out.
    const DayWindow w = activityDays(2015, 6, 1, 2015, 6, 3);
    EXPECT_EQ(w.first, kJune1);
    EXPECT_EQ(w.last, kJune3End);
    EXPECT_FALSE(w.contains(kJune1 - 1));
    EXPECT_TRUE(w.contains(kJune1));
    EXPECT_TRUE(w.contains(kJune3End));
    EXPECT_FALSE(w.contains(kJune3End + 1));
}

TEST_F(LocalZone, DatesThatAreNoCalendarDateNeverRun) {
    // Covers month 0, month 13, day 0, year 0 and a year too large for a signed 32-bit int. Time 0
    // is tried as well, so a window left at zeroes that still contained its own start would be
    // caught.
    for (const DayWindow& w : {activityDays(2015, 0, 1, 2015, 6, 3), activityDays(2015, 6, 1, 2015, 13, 3),
                               activityDays(2015, 6, 0, 2015, 6, 3), activityDays(0, 6, 1, 2015, 6, 3),
                               activityDays(2015, 6, 1, 4000000000u, 6, 3)}) {
        EXPECT_FALSE(w.contains(kJune1));
        EXPECT_FALSE(w.contains(0));
    }
}

struct RateCase {
    const char* name;
    int64_t now;
    double expected;
};

// Takes the parameter through WithParamInterface because LocalZone already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class RateOfType5 : public LocalZone, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateOfType5, OnlyTheFirstEntryOfATypeCounts) {
    GetActRateSetAnswer rates;
    // This entry covers the whole month at the highest rate, but its type differs, so it must be
    // passed over. The next one is the first of type 5, and its three days alone decide.
    addRate(rates, 2, 1, 30, 3.0);
    addRate(rates, 5, 1, 3, 1.5);
    addRate(rates, 5, 1, 30, 2.0);  // never looked at
    EXPECT_DOUBLE_EQ(actRateFor(rates, 5, GetParam().now), GetParam().expected);
}

// One day after the window's last second is still within the second type 5 entry, which runs to
// the 30th. The answer is 1.0 and not 2.0, since the search does not go on when the first entry is
// out of its days.
INSTANTIATE_TEST_SUITE_P(Days, RateOfType5,
                         ::testing::Values(RateCase{"FirstDay", kJune1, 1.5}, RateCase{"LastSecond", kJune3End, 1.5},
                                           RateCase{"AfterTheLastDay", kJune3End + 1, 1.0},
                                           RateCase{"SecondEntryCoversButIsIgnored", kJune3End + 86400, 1.0},
                                           RateCase{"BeforeTheFirstDay", kJune1 - 1, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalZone, NoEntryOfTheTypeMeansRateOne) {
    GetActRateSetAnswer rates;
    // An empty answer and one with other types both give 1.0, which leaves a multiplied amount
    // unchanged.
    EXPECT_DOUBLE_EQ(actRateFor(rates, 5, kJune1), 1.0);
    addRate(rates, 1, 1, 3, 2.0);
    EXPECT_DOUBLE_EQ(actRateFor(rates, 5, kJune1), 1.0);
}

TEST(Rates, AmountsTakeTheWholePart) {
    // 1.5 * 33 is 49.5 and gives 49; 0.99 gives 0, so nothing is rounded up. A negative product
    // becomes 0, and 1e13 stops at the largest 32-bit value: converting such doubles to an
    // unsigned type directly would be undefined behaviour.
    EXPECT_EQ(ratedAmount(1.5, 33), 49u);
    EXPECT_EQ(ratedAmount(1.0, 120), 120u);
    EXPECT_EQ(ratedAmount(0.99, 1), 0u);
    EXPECT_EQ(ratedAmount(-2.0, 10), 0u);
    EXPECT_EQ(ratedAmount(1e12, 10), 4294967295u);
    EXPECT_EQ(wholeRate(1.5), 1u);
    EXPECT_EQ(wholeRate(2.99), 2u);
}

// Clears the list first, so a test can call it again on the same message to replace the values
// instead of adding to them.
template <class M>
void setList(M* list, std::initializer_list<uint32_t> v) {
    list->Clear();
    for (uint32_t x : v) list->Add(x);
}

TEST(RewardRows, ClaimableBeforeClaimedBeforeOutOfReach) {
    TiantianyouliInfoAnswer info;
    // Id 5 stands in both lists and must come out as claimable, so the order of the two lookups
    // matters. Id 9 is in neither and is out of reach.
    setList(info.mutable_avaliableid(), {3, 5});
    setList(info.mutable_receivedid(), {1, 2, 5});
    EXPECT_EQ(rewardRowState(5, info.avaliableid(), info.receivedid()), RewardRowState::Claimable);
    EXPECT_EQ(rewardRowState(2, info.avaliableid(), info.receivedid()), RewardRowState::Claimed);
    EXPECT_EQ(rewardRowState(9, info.avaliableid(), info.receivedid()), RewardRowState::OutOfReach);
}

TEST(RewardRows, DailyGiftCurrentRow) {
    TiantianyouliInfoAnswer info;
    EXPECT_FALSE(dailyGiftCurrentRow(info).has_value());
    info.set_curid(7);
    setList(info.mutable_avaliableid(), {3, 5});
    setList(info.mutable_receivedid(), {1, 2});
    // The current id 7 is in neither list, and the answer is 5, the last claimable one. The id 2
    // used below is listed as received and is returned as it is. An untouched message gives no row
    // at all.
    EXPECT_EQ(dailyGiftCurrentRow(info), 5u);
    info.set_curid(2);
    EXPECT_EQ(dailyGiftCurrentRow(info), 2u);
}

TEST(RewardRows, FragmentRowsAreWorkedOutFromTheFirstCount) {
    HuodesuipianSetEntry row;
    row.set_id(4);
    row.set_piecesnum(10);
    HuodesuipianInfoAnswer info;
    EXPECT_EQ(fragmentRowState(row, info), RewardRowState::OutOfReach);  // no count entry
    // Two counts for the same id, 9 and 50, against a need of 10. Just the first is looked at, so
    // the row stays out of reach until that one is raised to 10.
    SuipianPieces* first = info.add_pieces();
    first->set_id(4);
    first->set_num(9);
    SuipianPieces* second = info.add_pieces();
    second->set_id(4);
    second->set_num(50);
    EXPECT_EQ(fragmentRowState(row, info), RewardRowState::OutOfReach);
    first->set_num(10);
    EXPECT_EQ(fragmentRowState(row, info), RewardRowState::Claimable);
    // Here a received row is claimed even though its count still suffices, the reverse of
    // rewardRowState, where claimable comes first.
    info.add_receivedid(4);
    EXPECT_EQ(fragmentRowState(row, info), RewardRowState::Claimed);
}

TEST(RewardRows, TitlesAreFilledWithTheirOwnValuesOnly) {
    DanbichongzhiSetEntry single;
    // The description is a format string with more places than the title has values. The leftover
    // ones turn into nothing while the text around them stays, hence the two spaces after the
    // colon. "default" takes the second quota, 98, and "ios" the first, 600.
    single.set_desc("Single recharge of %d: %s %d");
    single.set_quota1(600);
    single.set_quota2(98);
    EXPECT_EQ(singleRechargeTitle(single, "default"), "Single recharge of 98:  ");
    EXPECT_EQ(singleRechargeTitle(single, "ios"), "Single recharge of 600:  ");

    TiantianyouliSetEntry daily;
    daily.set_desc("Day %d, %d gold");
    daily.set_days(3);
    daily.set_quota(500);
    // One entry serves two titles: the daily gift fills in days and then the quota, while the
    // recharge row has just the quota, which lands in the first place and leaves the second blank.
    EXPECT_EQ(dailyGiftTitle(daily), "Day 3, 500 gold");
    EXPECT_EQ(rechargeRowTitle(daily), "Day 500,  gold");

    HuodesuipianSetEntry fragment;
    fragment.set_desc("Collect %s x%d");
    fragment.set_piecesnum(10);
    EXPECT_EQ(fragmentRowTitle(fragment, "Wolf fragment"), "Collect Wolf fragment x10");
}

TEST(RewardRows, ExtraItemsPairByIndex) {
    TiantianyouliSetEntry row;
    // Three ids but two counts: the third id has no partner and is dropped, not listed with a
    // count of 0.
    setList(row.mutable_itemid(), {70001, 70002, 70003});
    setList(row.mutable_itemnum(), {4, 5});
    EXPECT_EQ(rowExtraItems(row), (std::vector<ItemCount>{{70001, 4}, {70002, 5}}));
}

// Holds two entries for level 3. The first has six counts, more than the four rows allowed; the 99
// in the second must not show up, because the first entry of a level is the one used.
MachaiShengxingriSetAnswer starUpConfig() {
    MachaiShengxingriSetAnswer config;
    MachaiShengxingriRewardSetEntry* three = config.add_rewardentry();
    three->set_level(3);
    setList(three->mutable_num(), {1, 2, 3, 4, 5, 6});
    MachaiShengxingriRewardSetEntry* laterThree = config.add_rewardentry();
    laterThree->set_level(3);
    setList(laterThree->mutable_num(), {99});
    return config;
}

TEST(StarUpDay, RowsStopAtFourAndAtTheShorterList) {
    const MachaiShengxingriSetAnswer config = starUpConfig();
    MachaiShengxingriInfoAnswer info;
    info.set_star_level(3);
    // Five states and six counts are both over the limit, so four rows come out. The index starts
    // at 0, which puts count 4 in rows[3]. With two states below there are two rows, and level 4
    // has no entry and so no rows.
    setList(info.mutable_state(), {0, 1, 2, 1, 0});
    auto rows = starUpDayRows(config, info);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].index, 3u);
    EXPECT_EQ(rows[3].count, 4u);
    EXPECT_EQ(rows[2].state, 2u);

    setList(info.mutable_state(), {1, 1});
    EXPECT_EQ(starUpDayRows(config, info).size(), 2u);

    info.set_star_level(4);
    EXPECT_TRUE(starUpDayRows(config, info).empty());
}

void addWorshipRow(CaishenjiadaoSetAnswer& config, uint32_t vip, uint32_t times, uint32_t price) {
    CaishenjiadaoSetEntry* e = config.add_data();
    e->set_vip(vip);
    e->set_times(times);
    e->set_price(price);
}

TEST(GodOfWealth, TheRowOfTheNextWorshipForTheVipLevel) {
    CaishenjiadaoSetAnswer config;
    // VIP level 0 gets rows for worships 1 to 3 and level 1 for 1 to 5, so the two differ in how
    // far they reach.
    for (uint32_t t = 1; t <= 3; ++t) addWorshipRow(config, 0, t, 10 * t);
    for (uint32_t t = 1; t <= 5; ++t) addWorshipRow(config, 1, t, 100 * t);
    addWorshipRow(config, 0, 3, 33);  // the last match wins

    // The second argument is the number of worships already made. After 3, the fourth is sought,
    // which level 0 does not have; the result is no row and nothing remaining, even though level 1
    // goes on to 5.
    WorshipChoice none = chooseWorshipRow(config, 3, 0);
    EXPECT_EQ(none.row, nullptr);
    EXPECT_EQ(none.remaining, 0u);

    // After 2 worships the third is sought. The rows priced 30 and 33 both match at level 0, and
    // the one added later is taken.
    WorshipChoice third = chooseWorshipRow(config, 2, 0);
    ASSERT_NE(third.row, nullptr);
    EXPECT_EQ(third.row->price(), 33u);
    EXPECT_EQ(third.remaining, 3u);  // the most worships of any row, 5, minus 2
}

TEST(GodOfWealth, WinningsAndRecords) {
    // 1.5 * 33 is 49.5 and pays 49, and a negative rate pays nothing instead of wrapping round in
    // the unsigned result.
    EXPECT_EQ(worshipDiamondsWon(1.5f, 33), 49u);
    EXPECT_EQ(worshipDiamondsWon(2.0f, 100), 200u);
    EXPECT_EQ(worshipDiamondsWon(-1.0f, 100), 0u);
    CaishenjiadaoRewardNotify notice;
    // The limit of 1.5 is itself recorded. 1.5f is exact in binary, so the comparison at the
    // border does not hang on rounding.
    notice.set_rate(1.49f);
    EXPECT_FALSE(worshipRecorded(notice));
    notice.set_rate(1.5f);
    EXPECT_TRUE(worshipRecorded(notice));
}

TEST(Carnival, ConfirmationShareAndHappyPages) {
    EXPECT_EQ(carnivalConfirmShare(288), 57u);
    // Pages hold four rewards and follow the number claimed, but do not go past the last page.
    // With 8 of 8 claimed, 8 / 4 would be page 2, yet eight rewards fill just pages 0 and 1. With
    // no rewards the page is 0, where taking 1 from an unsigned 0 would wrap.
    struct {
        size_t claimed, rewards;
        uint32_t page;
    } cases[] = {{0, 8, 0}, {3, 8, 0}, {4, 8, 1}, {7, 8, 1}, {8, 8, 1}, {12, 12, 2}, {3, 3, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(carnivalHappyPage(c.claimed, c.rewards), c.page) << c.claimed << " of " << c.rewards;
    }
}

TEST(Quests, HiddenEntriesAreSkippedAndDoneQuestsComeFirst) {
    QuestListAnswer list;
    // Each pair is an id and a state. Id 9999 is the hidden one, and it carries state 2, so it
    // would rank among the done quests if it were not dropped first. The done ones, 102 and 104,
    // move to the front, and both groups keep the order of the list.
    const uint32_t rows[][2] = {{101, 1}, {9999, 2}, {102, 2}, {103, 0}, {104, 2}};
    for (const auto& r : rows) {
        QuestData* q = list.add_questentry();
        q->set_id(r[0]);
        q->set_state(r[1]);
    }
    std::vector<uint32_t> listed, shown;
    for (const QuestData* q : listedQuests(list)) listed.push_back(q->id());
    for (const QuestData* q : questScreenOrder(list)) shown.push_back(q->id());
    EXPECT_EQ(listed, (std::vector<uint32_t>{101, 102, 103, 104}));
    EXPECT_EQ(shown, (std::vector<uint32_t>{102, 104, 101, 103}));

    QuestListAnswer hidden;
    hidden.add_questentry()->set_id(9999);
    EXPECT_TRUE(listedQuests(hidden).empty());
}

TEST(Quests, LoginRewardPages) {
    EXPECT_EQ(loginRewardPage(0), 0u);
    EXPECT_EQ(loginRewardPage(6), 0u);
    // Seven days make a page, so day index 7 opens page 1 and 27 / 7 gives 3. 28 / 7 would be 4,
    // but page 3 is the last.
    EXPECT_EQ(loginRewardPage(7), 1u);
    EXPECT_EQ(loginRewardPage(27), 3u);
    EXPECT_EQ(loginRewardPage(28), 3u);
}

TEST(Attempts, LeftPerResetAndNeverBelowZero) {
    // Each reset grants the full number again: 5 * (1 + 2) - 12 leaves 3. With 4 allowed and 9
    // used, the difference would be negative and wrap to a huge unsigned number, so it is held at
    // 0.
    EXPECT_EQ(remainingAttempts(5, 2, 12), 3u);
    EXPECT_EQ(remainingAttempts(4, 0, 4), 0u);
    EXPECT_EQ(remainingAttempts(4, 0, 9), 0u);
}

}  // namespace
