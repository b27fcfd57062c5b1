/*
 * Checks the debt collection rules: the state of a run and its countdown, the loss caused by
 * plunders, and the reward as shown to the player. The reward and records helpers build the two
 * answers that shownDebtReward combines, and single tests then trim or change them.
 */
#include <gtest/gtest.h>

#include <string>

#include "DebtCollectionRules.h"
#include "MyBeHijackListAnswer.pb.h"
#include "ZhuizhaiRewardAnswer.pb.h"

namespace {

TEST(DebtRuns, StateFromTheHenchmanAndTheClock) {
    EXPECT_EQ(debtRunState(0, 1000, 999999, 3600), 1);      // no run, whatever starttime holds
    EXPECT_EQ(debtRunState(5, 1000, 2000, 3600), 2);
    // The run ends at 1000 + 3600 = 4600, and that very second already counts as finished.
    EXPECT_EQ(debtRunState(5, 1000, 4600, 3600), 3);
    EXPECT_EQ(debtRunState(5, 5000, 4000, 3600), 2);        // start ahead: still going
    // 5000 + 3600 - 4000 = 4600.
    EXPECT_EQ(debtRunSecondsLeft(5000, 4000, 3600), 4600);  // above the full duration
    EXPECT_EQ(debtRunSecondsLeft(1000, 2000, 3600), 2600);
}

TEST(DebtRuns, CountdownText) {
    EXPECT_EQ(debtCountdownText(2600), "43:20");
    EXPECT_EQ(debtCountdownText(59), "00:59");
    EXPECT_EQ(debtCountdownText(-3), "00:00");
}

TEST(Plunder, LossCutAfterEveryPlunder) {
    EXPECT_EQ(plunderLoss(1000, 10, 0), 0);
    EXPECT_EQ(plunderLoss(1000, 10, 2), 200);
    EXPECT_EQ(plunderLoss(333, 10, 3), 99);  // 33.3 -> 33, 66.3 -> 66, 99.3 -> 99
    // The loss is cut back to 0 after every plunder, so even a count near the uint32 limit leaves
    // it there.
    EXPECT_EQ(plunderLoss(5, 10, 4000000000u), 0);  // 0.5 each time never adds up
    EXPECT_EQ(plunderLoss(1000, 7.5f, 2), 150);    // a fractional share: 75 -> 150
    EXPECT_EQ(plunderLoss(10, 0.7f, 100), 0);     // 0.07 per plunder, cut every time: never above 0
}

TEST(Plunder, RecordDays) {
    // Days are compared by number, not by elapsed time: almost 80000 s apart is still the same
    // day, while the next case is one second apart and crosses into a new one.
    EXPECT_EQ(plunderDaysAgo(86400 * 10 + 5, 86400 * 10 + 80000), 0);
    EXPECT_EQ(plunderDaysAgo(86400 * 10 - 1, 86400 * 10), 1);
    EXPECT_EQ(plunderDaysAgo(86400 * 3, 86400 * 10), 7);
    EXPECT_EQ(kQuickPlunderList, 4294967295u);
}

}  // namespace

namespace {

// Item ids and amounts are parallel columns, so each id needs its amount added too.
ZhuizhaiRewardAnswer reward(uint32_t plunders) {
    ZhuizhaiRewardAnswer r;
    r.set_result(0);
    r.set_gold(1000);
    r.set_exp(300);
    r.add_itemid(70001);
    r.add_itemnum(50);
    r.add_itemid(70500);  // a debt level's first reward item
    r.add_itemnum(50);
    r.set_behijackcount(plunders);
    return r;
}

MyBeHijackListAnswer records() {
    MyBeHijackListAnswer l;
    // The times are deliberately out of order, so a sorted result would differ from one that keeps
    // the answer's order.
    for (uint32_t t : {100u, 300u, 200u}) {
        HijackData* d = l.add_data();
        d->set_time(t);
        d->set_lostgold(t);
        d->set_vip(t / 100);
        d->set_name("p" + std::to_string(t));
    }
    return l;
}

TEST(DebtReward, ReducedPerPlunderExceptProtectedItemsAndExperience) {
    const MyBeHijackListAnswer plunders = records();  // the plunderers point into it
    // Two plunders at 10 percent take 200 of the 1000 gold and 10 of the first item's 50. Item
    // 70500 is passed as protected and keeps its 50, and experience stays at 300.
    ShownDebtReward s = shownDebtReward(reward(2), plunders, false, 10, {70500});
    EXPECT_EQ(s.gold, 800);
    EXPECT_EQ(s.exp, 300u);
    ASSERT_EQ(s.items.size(), 2u);
    EXPECT_EQ(s.items[0].second, 40);
    EXPECT_EQ(s.items[1].second, 50);
    ASSERT_EQ(s.plunderers.size(), 2u);
    EXPECT_EQ(s.plunderers[0].name, "p100");  // answer order, the first ones
    EXPECT_EQ(s.plunderers[0].vip, 1u);
    EXPECT_EQ(s.plunderers[0].lostGold, 100u);
    EXPECT_EQ(s.plunderers[1].name, "p300");
    // Each row: one plunder's share of the second item, protected or not: 50 x 10 / 100.
    EXPECT_EQ(s.plunderers[0].lostItems, 5);
    EXPECT_EQ(s.plunderers[1].lostItems, 5);
}

TEST(DebtReward, RowsCarryNoItemLossWithFewerThanTwoItems) {
    const MyBeHijackListAnswer plunders = records();
    ZhuizhaiRewardAnswer one = reward(3);
    // Both columns lose their last entry, so ids and amounts still match.
    one.mutable_itemid()->RemoveLast();
    one.mutable_itemnum()->RemoveLast();
    ShownDebtReward s = shownDebtReward(one, plunders, false, 10, {});
    ASSERT_EQ(s.plunderers.size(), 3u);
    for (const DebtPlunderRow& row : s.plunderers) EXPECT_EQ(row.lostItems, 0);
    // Single precision: 0.7 x 1000 / 100 cuts to 7 (double precision would give 6).
    ZhuizhaiRewardAnswer two = reward(1);
    two.set_itemnum(1, 1000);
    EXPECT_EQ(shownDebtReward(two, plunders, false, 0.7f, {}).plunderers[0].lostItems, 7);
}

TEST(DebtReward, PrayerKeepsEverythingAndPlunderersAreCapped) {
    const MyBeHijackListAnswer plunders = records();
    // The prayer flag leaves gold and items whole but does not hide the plunderers. Five plunders
    // are reported, yet only the three records on hand can be listed.
    ShownDebtReward s = shownDebtReward(reward(5), plunders, true, 10, {});
    EXPECT_EQ(s.gold, 1000);
    EXPECT_EQ(s.items[0].second, 50);
    EXPECT_EQ(s.plunderers.size(), 3u);
    // With a plunder count of 0 no row is shown, although the list still holds three records.
    ShownDebtReward none = shownDebtReward(reward(0), plunders, false, 10, {});
    EXPECT_EQ(none.gold, 1000);
    EXPECT_TRUE(none.plunderers.empty());
}

}  // namespace
