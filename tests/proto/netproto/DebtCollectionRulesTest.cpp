#include <gtest/gtest.h>

#include "DebtCollectionRules.h"

namespace {

TEST(DebtRuns, StateFromTheHenchmanAndTheClock) {
    EXPECT_EQ(debtRunState(0, 1000, 999999, 3600), 1);      // no run, whatever starttime holds
    EXPECT_EQ(debtRunState(5, 1000, 2000, 3600), 2);
    EXPECT_EQ(debtRunState(5, 1000, 4600, 3600), 3);
    EXPECT_EQ(debtRunState(5, 5000, 4000, 3600), 2);        // start ahead: still going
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
    EXPECT_EQ(plunderLoss(5, 10, 4000000000u), 0);  // 0.5 each time never adds up
}

TEST(Plunder, RecordDays) {
    EXPECT_EQ(plunderDaysAgo(86400 * 10 + 5, 86400 * 10 + 80000), 0);
    EXPECT_EQ(plunderDaysAgo(86400 * 10 - 1, 86400 * 10), 1);
    EXPECT_EQ(plunderDaysAgo(86400 * 3, 86400 * 10), 7);
    EXPECT_EQ(kQuickPlunderList, 4294967295u);
}

}  // namespace
