#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "comm/ServerTimeManager.h"
#include "framework/comm/FakeClock.h"
#include "support/TzGuard.h"

namespace {

using fightNS::ServerTimeManager;

// Pins the device's zone for one test and puts the previous one back.
using ZonePin = TzGuard;

TEST(ServerClock, IsTheDeviceClockWithAZeroOffset) {
    FakeClock clock(1797811201234ull);
    ServerTimeManager* server = ServerTimeManager::getInstance();
    EXPECT_EQ(server, ServerTimeManager::getInstance());
    EXPECT_EQ(server->get_server_time_offset(), 0.0);
    EXPECT_EQ(server->getNowTimeDUsec(), 1797811201234ull);
    EXPECT_EQ(server->getNowTimeSec(), 1797811201ull);
    EXPECT_EQ(fightNS::getNowTimeUsec(), 1797811201234ull);
}

// Calendar days in the device's zone. Times worked out by hand from each zone's UTC offset.
struct DayCase {
    const char* name;
    const char* zone;
    uint64_t now;
    uint64_t t;
    bool today;
    int diff;
};

class CalendarDays : public ::testing::TestWithParam<DayCase> {};

TEST_P(CalendarDays, CountDaysInTheDeviceZone) {
    const DayCase& c = GetParam();
    ZonePin pin(c.zone);
    FakeClock clock(c.now * 1000);
    ServerTimeManager server;
    EXPECT_EQ(server.isToday(c.t), c.today);
    EXPECT_EQ(server.daysDiff(c.t), c.diff);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarDays,
    ::testing::Values(
        // 2026-12-21 00:00:01 local against 2026-12-20 23:59:59 local
        DayCase{"utcJustAcrossMidnight", "UTC0", 1797811201, 1797811199, false, -1},
        DayCase{"utc8JustAcrossMidnight", "CST-8", 1797782401, 1797782399, false, -1},
        // 2026-12-21 00:00:01 against 23:59:59 of the same day
        DayCase{"utc8SameDayLastSecond", "CST-8", 1797782401, 1797868799, true, 0},
        // 2026-12-21 00:00:01 against 2026-12-23 12:00 local, five hours west of UTC
        DayCase{"utcMinus5TwoDaysAhead", "EST5", 1797829201, 1798045200, false, 2},
        // 2026-12-20 23:59:59 against the midnight that follows
        DayCase{"utcMinus5NextMidnight", "EST5", 1797829199, 1797829200, false, 1},
        // 2026-12-21 12:00 against 00:00 of that day, half an hour zone
        DayCase{"utc530SameDay", "IST-5:30", 1797834600, 1797791400, true, 0},
        // 2026-12-21 against 2026-11-21
        DayCase{"utcThirtyDaysBack", "UTC0", 1797811201, 1795219200, false, -30}),
    [](const auto& info) { return std::string(info.param.name); });

struct DisplayCase {
    const char* name;
    const char* zone;
    long timezone;  // seconds west of UTC
    int64_t added;  // to getNowTimeSec
};

class DisplayTime : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTime, ShowsTheWallClockOfUtcPlus8) {
    const DisplayCase& c = GetParam();
    ZonePin pin(c.zone);
    const uint64_t now = 1797834600;  // 2026-12-21 06:30:00 UTC
    FakeClock clock(now * 1000);
    ServerTimeManager server;
    EXPECT_EQ(server.GetTimezone(), c.timezone);
    const uint64_t shown = server.getNowTimeSecWithTimezone();
    EXPECT_EQ(static_cast<int64_t>(shown - server.getNowTimeSec()), c.added);
    if (c.timezone % 3600 == 0) {
        // Formatted as the device's local time, it reads as 14:30 on the same day in UTC+8.
        const time_t asLocal = static_cast<time_t>(shown);
        tm local{};
        localtime_r(&asLocal, &local);
        EXPECT_EQ(local.tm_hour, 14);
        EXPECT_EQ(local.tm_min, 30);
        EXPECT_EQ(local.tm_mday, 21);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayTime,
                         ::testing::Values(DisplayCase{"utc", "UTC0", 0, 28800},
                                           DisplayCase{"utc8", "CST-8", -28800, 0},
                                           DisplayCase{"utcMinus5", "EST5", 18000, 46800},
                                           DisplayCase{"utc530", "IST-5:30", -19800, 10800}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
