#include <gtest/gtest.h>

#include <string>

#include "comm/Network.h"

namespace {

// What the socket thread does after an empty 20 ms wait, by the count it reached and the
// seconds since the last input. Worked by hand from the rule: nothing below 25; a heartbeat
// at every multiple of 5 from 25 on; a drop from count 100 on once 20 s have passed.
struct QuietCase {
    const char* name;
    int count;
    int secondsQuiet;
    bool heartbeat;
    bool drop;
};

class QuietSteps : public ::testing::TestWithParam<QuietCase> {};

TEST_P(QuietSteps, HeartbeatAndDropFollowTheCount) {
    const QuietCase& c = GetParam();
    const Network::QuietStep step = Network::afterEmptyWait(static_cast<uint8_t>(c.count), c.secondsQuiet);
    EXPECT_EQ(step.heartbeat, c.heartbeat);
    EXPECT_EQ(step.drop, c.drop);
}

INSTANTIATE_TEST_SUITE_P(Counts, QuietSteps, ::testing::Values(
    QuietCase{"belowFirstBeat", 24, 60, false, false},
    QuietCase{"firstBeat", 25, 0, true, false},
    QuietCase{"betweenBeats", 26, 0, false, false},
    QuietCase{"secondBeat", 30, 0, true, false},
    QuietCase{"quietButBelowHundred", 99, 60, false, false},
    QuietCase{"hundredTooSoon", 100, 19, true, false},
    QuietCase{"hundredAfterTwentySeconds", 100, 20, true, true},
    QuietCase{"pastHundredOffBeat", 101, 25, false, true},
    QuietCase{"wrappedToZero", 0, 60, false, false},
    QuietCase{"highestCount", 255, 20, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
