#include <gtest/gtest.h>

#include <string>

#include "TowerWeek.h"
#include "support/TzGuard.h"

namespace {

constexpr int64_t kMonday = 1704067200;  // 2024-01-01 00:00:00 UTC, a Monday
constexpr int64_t kHour = 3600, kDay = 86400;

struct WeekCase {
    const char* name;
    int64_t now;
    int64_t weekStart;
};

class TowerWeekStart : public ::testing::TestWithParam<WeekCase> {};

TEST_P(TowerWeekStart, IsMondayFiveOClock) {
    TzGuard zone("UTC");
    EXPECT_EQ(towerWeekStart(GetParam().now), GetParam().weekStart);
}

INSTANTIATE_TEST_SUITE_P(Days, TowerWeekStart, ::testing::Values(
    WeekCase{"wednesdayMorning", kMonday + 2 * kDay + 10 * kHour, kMonday + 5 * kHour},
    WeekCase{"mondayAtFive", kMonday + 5 * kHour, kMonday + 5 * kHour},
    WeekCase{"mondayEvening", kMonday + 23 * kHour + 59 * 60 + 59, kMonday + 5 * kHour},
    // Before 05:00 on a Monday the week that began the Monday before still runs.
    WeekCase{"mondayBeforeFive", kMonday + 3 * kHour, kMonday + 5 * kHour - 7 * kDay},
    WeekCase{"mondayMidnight", kMonday, kMonday + 5 * kHour - 7 * kDay},
    WeekCase{"mondayOneSecondBeforeFive", kMonday + 5 * kHour - 1, kMonday + 5 * kHour - 7 * kDay},
    WeekCase{"saturday", kMonday + 5 * kDay + 12 * kHour, kMonday + 5 * kHour},
    WeekCase{"sundayBelongsToTheWeekBefore", kMonday + 6 * kDay + 23 * kHour, kMonday + 5 * kHour},
    WeekCase{"sundayBeforeFive", kMonday + 6 * kDay + 1 * kHour, kMonday + 5 * kHour}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TowerWeekZone, UsesTheLocalCalendarOfTheShiftedClock) {
    TzGuard zone("CST-8");
    // 2024-01-01 00:00 UTC is 08:00 on Monday at UTC+8: the week began at 05:00 there.
    EXPECT_EQ(towerWeekStart(kMonday), kMonday - 3 * kHour);
}

TEST(TowerWeekZone, MondayBeforeFiveAtUtcPlusEightBelongsToTheWeekBefore) {
    TzGuard zone("CST-8");
    // kMonday - 4 h is 04:00 on Monday at UTC+8.
    EXPECT_EQ(towerWeekStart(kMonday - 4 * kHour), kMonday - 3 * kHour - 7 * kDay);
}

TEST(TowerWeekEpoch, IsTheSameMomentInEveryDeviceZone) {
    // Wednesday 10:00 UTC; the week began on Monday 05:00 at UTC+8, Sunday 21:00 UTC.
    const int64_t now = kMonday + 2 * kDay + 10 * kHour;
    for (const char* name : {"UTC", "CST-8"}) {
        SCOPED_TRACE(name);
        TzGuard zone(name);
        // The game's clock reads UTC+8 in the device's calendar: 8 h ahead at UTC, none at UTC+8.
        const int64_t nowTz = std::string(name) == "UTC" ? now + 8 * kHour : now;
        EXPECT_EQ(towerWeekStartEpoch(nowTz, now), kMonday - 3 * kHour);
        // A claim (server seconds) at the week start is last week's; one second later is this week's.
        EXPECT_FALSE(towerRewardClaimed(uint32_t(kMonday - 3 * kHour), towerWeekStartEpoch(nowTz, now)));
        EXPECT_TRUE(towerRewardClaimed(uint32_t(kMonday - 3 * kHour + 1), towerWeekStartEpoch(nowTz, now)));
    }
}

TEST(TowerReward, ClaimedOnlyAfterTheWeekStart) {
    const int64_t w = kMonday + 5 * kHour;
    EXPECT_FALSE(towerRewardClaimed(uint32_t(w), w));
    EXPECT_TRUE(towerRewardClaimed(uint32_t(w + 1), w));
    EXPECT_FALSE(towerRewardClaimed(0, w));
    EXPECT_EQ(secondsUntilNextTowerWeek(w + 100, w), 604800 - 100);
}

TEST(TowerRecords, FlagsOnlyGrow) {
    EXPECT_EQ(mergeFloorFlag(1, 0), 1u);
    EXPECT_EQ(mergeFloorFlag(0, 1), 1u);
    EXPECT_EQ(mergeFloorFlag(0, 0), 0u);
}

}  // namespace

namespace {

TEST(TowerDice, FaceOfOneForZero) {
    EXPECT_EQ(diceFaceImage(0), "shaizi_ds_01.png");
    EXPECT_EQ(diceFaceImage(4), "shaizi_ds_04.png");
}

}  // namespace
