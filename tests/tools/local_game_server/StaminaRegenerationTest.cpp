// The server counts the role's stamina up on its own clock as the client's ticker does (a point
// each 360 s below the cap, never past it) and tells the client when the next point comes
// (attribute 57) so that the ticker's time left, |now - 57| modulo 360, is the server's.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "StaminaRegeneration.h"

namespace {

using stamina_regeneration::regenerate;
using stamina_regeneration::refreshTime;

struct CountCase {
    const char* name;
    uint32_t stamina, due, cap, now;
    uint32_t staminaAfter, dueAfter, refreshAfter;  // worked out by hand, interval 360
    bool changed;
};

class StaminaCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(StaminaCount, CountsThePointsDueUpToTheCap) {
    const CountCase& c = GetParam();
    std::map<uint32_t, uint32_t> attrs = {{39, c.stamina}, {41, 12}};
    uint32_t due = c.due;
    EXPECT_EQ(regenerate(attrs, due, c.cap, 360, c.now), c.changed);
    EXPECT_EQ(attrs[39], c.staminaAfter);
    EXPECT_EQ(due, c.dueAfter);
    EXPECT_EQ(refreshTime(due, 360), c.refreshAfter);
    EXPECT_EQ(attrs.count(57), 0u);  // worked out when told, never kept
    EXPECT_EQ(attrs[41], 12u);
}

INSTANTIATE_TEST_SUITE_P(Rule, StaminaCount, ::testing::Values(
    // 1000 - 2 = 998, down to the 8-second mark 992, one interval on: 1352.
    CountCase{"belowTheCapTheCountStarts", 60, 0, 220, 1000, 60, 1352, 1352, true},
    // Points at 1000, 1360 and 1720, each counted once its second is over.
    CountCase{"thePointsDueAreCounted", 60, 1000, 220, 1721, 63, 2080, 2080, true},
    CountCase{"thePointOfTheSecondItselfWaits", 60, 1000, 220, 1000, 60, 1000, 1000, false},
    CountCase{"theCountStopsAtTheCap", 218, 1000, 220, 5000, 220, 0, 0, true},
    CountCase{"aPurchasePastTheCapIsKeptAndNotCounted", 300, 1000, 220, 5000, 300, 0, 0, true},
    CountCase{"atTheCapNothingComes", 220, 0, 220, 5000, 220, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefreshCase {
    const char* name;
    uint32_t due, refresh;  // worked out by hand: the float's step is 128 s from 2^30 to 2^31
};

class StaminaRefreshTime : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(StaminaRefreshTime, IsThePointsFirstTimeAFloatHoldsExactly) {
    const RefreshCase& c = GetParam();
    const uint32_t refresh = refreshTime(c.due, 360);
    EXPECT_EQ(refresh, c.refresh);
    EXPECT_EQ(static_cast<uint32_t>(static_cast<float>(refresh)), refresh);
}

INSTANTIATE_TEST_SUITE_P(Times, StaminaRefreshTime, ::testing::Values(
    RefreshCase{"noPointComes", 0, 0},
    RefreshCase{"smallTimesAreExact", 1352, 1352},
    RefreshCase{"aMultipleOf128", 1800000000u, 1800000000u},
    // 8 + 360 k = 128 m first at k = 11: 3968 = 31 x 128.
    RefreshCase{"elevenIntervalsOn", 1800000008u, 1800003968u}),
    [](const auto& info) { return std::string(info.param.name); });

class StaminaAnswers : public LinkedServerTest {
protected:
    // 47 for the stamina and its refresh time at server time `now`: the frames answered.
    std::vector<Frame> askAt(uint32_t now) {
        server_.setNow(now);
        PlayerAttrByIdRequest ask;
        ask.add_attrid(39);
        ask.add_attrid(57);
        return client_->ask(47, ask.SerializePartialAsString());
    }
    static std::map<uint32_t, float> valuesOf(const Frame& f) {
        PlayerAttrByIdAnswer a;
        EXPECT_TRUE(a.ParseFromString(f.body));
        std::map<uint32_t, float> out;
        for (const PlayerAttr& attr : a.attr()) out[attr.id()] = attr.value();
        return out;
    }
};

// The sample role: level 12 (cap 220) with 60 stamina.
TEST_F(StaminaAnswers, TheRefreshTimeIsTheNextPointAndPointsArePushedBeforeTheAnswer) {
    const std::vector<Frame> first = askAt(1000);
    ASSERT_EQ(idsOf(first), (std::vector<uint16_t>{48}));
    EXPECT_EQ(valuesOf(first[0]), (std::map<uint32_t, float>{{39, 60.0f}, {57, 1352.0f}}));

    // Points at 1352 and 1712: told before the answer, which says the same.
    const std::vector<Frame> later = askAt(1713);
    ASSERT_EQ(idsOf(later), (std::vector<uint16_t>{48, 48}));
    EXPECT_EQ(valuesOf(later[0]), (std::map<uint32_t, float>{{39, 62.0f}, {57, 2072.0f}}));
    EXPECT_EQ(valuesOf(later[1]), (std::map<uint32_t, float>{{39, 62.0f}, {57, 2072.0f}}));
}

TEST_F(StaminaAnswers, TheCountStopsAtTheCap) {
    PlayerWorld w = server_.playerWorld().world();
    w.attrs[39] = 219;
    server_.playerWorld().setWorld(w);
    ASSERT_EQ(idsOf(askAt(1000)), (std::vector<uint16_t>{48}));
    // Ten intervals on, one point only: the cap, and no next point.
    const std::vector<Frame> later = askAt(4700);
    ASSERT_EQ(idsOf(later), (std::vector<uint16_t>{48, 48}));
    EXPECT_EQ(valuesOf(later[1]), (std::map<uint32_t, float>{{39, 220.0f}, {57, 0.0f}}));
}

}  // namespace
