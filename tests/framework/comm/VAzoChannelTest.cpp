/*
 * Calls the event builders of the one shared VAzoChannel and compares the record each returns with
 * the complete expected one. A table pairs a small lambda, which passes fixed arguments, with the
 * keys and values that must come back, so a missing, extra or misnamed key fails the case. The
 * same test body runs for each row.
 */
#include "comm/VAzoChannel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Record = VAzoChannel::Record;

// One row of the table: the name becomes the test's suffix, so it must be unique and hold just
// letters and digits (or underscores) to suit gtest.
struct EventCase {
    const char* name;
    // Takes the channel as a parameter, so the rows capture nothing and the channel is first
    // fetched when the test body runs.
    std::function<Record(VAzoChannel&)> build;
    Record expected;
};

class AnalyticsEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(AnalyticsEvents, CarryTheirTypeAndExactlyTheirKeys) {
    EXPECT_EQ(GetParam().build(*VAzoChannel::instance()), GetParam().expected);
}

// Argument values differ within most rows so that swapped arguments show. For example,
// lostCoin("buy", "diamond", "5", "95", "0") must put 5 under "lost" and 95 under "left", where
// getCoin uses "gain" for its amount. An empty argument keeps its key: onEnterGame is given no age
// and still yields "age" with an empty value.
INSTANTIATE_TEST_SUITE_P(Operations, AnalyticsEvents, ::testing::Values(
    EventCase{"login", [](VAzoChannel& v) { return v.login("77"); }, {{"type", "0"}, {"accountId", "77"}}},
    EventCase{"enterGame", [](VAzoChannel& v) { return v.onEnterGame("1", "0", "", "s3", "12"); },
              {{"type", "2"}, {"accountType", "1"}, {"sex", "0"}, {"age", ""}, {"gameServer", "s3"}, {"level", "12"}}},
    EventCase{"levelPush", [](VAzoChannel& v) { return v.levelPush("9"); }, {{"type", "3"}, {"level", "9"}}},
    EventCase{"addTag", [](VAzoChannel& v) { return v.addTag("DISCONNECT", "CITY"); },
              {{"type", "4"}, {"nodeTag", "DISCONNECT"}, {"subTag", "CITY"}}},
    EventCase{"levelBegin", [](VAzoChannel& v) { return v.levelBegin("101"); }, {{"type", "6"}, {"levelId", "101"}}},
    EventCase{"levelComplete", [](VAzoChannel& v) { return v.levelComplete("101"); }, {{"type", "7"}, {"levelId", "101"}}},
    EventCase{"levelFaild", [](VAzoChannel& v) { return v.levelFaild("101", "dead"); },
              {{"type", "8"}, {"levelId", "101"}, {"reason", "dead"}}},
    EventCase{"getItem", [](VAzoChannel& v) { return v.getItem("70001", "2", "3", "raid", "101"); },
              {{"type", "21"}, {"itemId", "70001"}, {"itemType", "2"}, {"itemCount", "3"}, {"reason", "raid"}, {"levelId", "101"}}},
    EventCase{"getCoin", [](VAzoChannel& v) { return v.getCoin("sell", "gold", "50", "150", "0"); },
              {{"type", "23"}, {"reason", "sell"}, {"coinType", "gold"}, {"gain", "50"}, {"left", "150"}, {"levelId", "0"}}},
    EventCase{"lostCoin", [](VAzoChannel& v) { return v.lostCoin("buy", "diamond", "5", "95", "0"); },
              {{"type", "24"}, {"reason", "buy"}, {"coinType", "diamond"}, {"lost", "5"}, {"left", "95"}, {"levelId", "0"}}},
    EventCase{"eventBegin", [](VAzoChannel& v) { return v.eventBegin("sweep"); }, {{"type", "32"}, {"eventId", "sweep"}}},
    EventCase{"eventEnd", [](VAzoChannel& v) { return v.eventEnd("sweep"); }, {{"type", "34"}, {"eventId", "sweep"}}},
    EventCase{"upload", [](VAzoChannel& v) { return v.upLoadDataImmediately(); }, {{"type", "49"}}},
    EventCase{"heartbeatTimeout", [](VAzoChannel& v) { return v.heartbeatTimeout("100", "21"); },
              {{"type", "53"}, {"count", "100"}, {"time", "21"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
