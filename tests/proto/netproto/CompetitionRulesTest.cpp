/*
 * Checks the competition countdown, which stops at 0 instead of going negative, and the reward
 * choice, where only a first value strictly below the second earns the first reward.
 */
#include <gtest/gtest.h>

#include "CompetitionRules.h"

namespace {

TEST(Competition, RunsSixHundredSeconds) {
    EXPECT_EQ(competitionSecondsLeft(1000, 1000), 600);
    EXPECT_EQ(competitionSecondsLeft(1000, 1599), 1);
    EXPECT_EQ(competitionSecondsLeft(1000, 1600), 0);
    EXPECT_EQ(competitionSecondsLeft(1000, 9000), 0);
}

TEST(Competition, EqualCapacityEarnsTheSecondReward) {
    EXPECT_TRUE(competitionEarnsFirstReward(999, 1000));
    EXPECT_FALSE(competitionEarnsFirstReward(1000, 1000));
    EXPECT_FALSE(competitionEarnsFirstReward(1001, 1000));
}

}  // namespace
