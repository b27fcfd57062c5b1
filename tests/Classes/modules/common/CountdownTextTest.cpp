/*
 * Feeds numbers of seconds to minutesAndSeconds and compares the text it returns, with one named
 * test for each case. Whole hours are dropped and not carried into the minutes: 3725 s is 1 h 2
 * min 5 s and reads "02:05".
 */
#include <gtest/gtest.h>

#include <string>

#include "modules/common/CountdownText.h"

namespace {

struct ClockCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    int seconds;
    const char* text;
};

class CountdownText : public ::testing::TestWithParam<ClockCase> {};

TEST_P(CountdownText, ShowsMinutesWithinTheHourAndSeconds) {
    EXPECT_EQ(fightNS::minutesAndSeconds(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountdownText,
                         ::testing::Values(ClockCase{"zero", 0, "00:00"}, ClockCase{"underAMinute", 59, "00:59"},
                                           ClockCase{"aMinute", 60, "01:00"}, ClockCase{"lastOfTheHour", 3599, "59:59"},
                                           ClockCase{"anHourDropped", 3600, "00:00"},
                                           ClockCase{"pastAnHour", 3725, "02:05"},
                                           ClockCase{"pastTwoHours", 7322, "02:02"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
