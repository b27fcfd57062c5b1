// The local game server's dragon pattern: the list (177) and a light (179) are both answered with
// every lit point in lighting order (178); a light needs its prerequisite lit, the level and both
// prices, takes the soul and gold from the one purse and then tells the own attributes (48); a
// result a test sets answers both instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonRequest.pb.h"
#include "DragonListAnswer.pb.h"
#include "DragonOpenRequest.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"

namespace {

// Drives the dragon requests over a loopback link and checks two things after each one: the frames
// that came back and the world the server was left with. A test first seeds level, gold, soul and
// lit points through hold, then asks, then compares. The exact list of frame ids matters as much
// as the bodies, because a 48 frame appears only when a light was paid for. Refusals run as a
// table of cases over the same fixture.
std::string light(uint32_t id) {
    DragonOpenRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}

DragonListAnswer listOf(const Frame& f) {
    DragonListAnswer a;
    EXPECT_TRUE(a.ParseFromString(f.body));
    return a;
}

std::vector<uint32_t> litOf(const DragonListAnswer& a) { return std::vector<uint32_t>(a.dragon().begin(), a.dragon().end()); }

class DragonAnswersTest : public LinkedServerTest {
protected:
    void hold(uint32_t level, uint32_t gold, uint32_t soul, std::vector<uint32_t> lit) {
        // The world is copied, edited and set back whole, so fields not named here, dragonResult
        // among them, keep their values.
        PlayerWorld w = server_.playerWorld().world();
        w.attrs[41] = level;
        w.attrs[37] = gold;
        w.attrs[49] = soul;
        w.dragonLit = std::move(lit);
        server_.playerWorld().setWorld(w);
    }
    // at() throws for an attribute the world lacks, so a missing one fails the test instead of
    // reading as 0.
    uint32_t attr(uint32_t id) { return server_.playerWorld().world().attrs.at(id); }
};

TEST_F(DragonAnswersTest, TheListNamesTheLitPointsInLightingOrder) {
    // 103 before 101 is not ascending, so an answer sorted by id would fail.
    hold(12, 5000, 3000, {103, 101});
    CommonRequest list;
    const std::vector<Frame> frames = client_->ask(177, list.SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{178}));
    const DragonListAnswer a = listOf(frames[0]);
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(litOf(a), (std::vector<uint32_t>{103, 101}));
}

TEST_F(DragonAnswersTest, ALightTakesBothPricesAndTellsTheNewPurse) {
    hold(12, 5000, 3000, {101});
    const std::vector<Frame> frames = client_->ask(179, light(103));  // 200 soul, 1000 gold
    // ASSERT stops here unless both frames came, which keeps frames[1] below in range.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{178, 48}));
    EXPECT_EQ(litOf(listOf(frames[0])), (std::vector<uint32_t>{101, 103}));
    PlayerAttrByIdAnswer purse;
    ASSERT_TRUE(purse.ParseFromString(frames[1].body));
    ASSERT_EQ(purse.attr_size(), 2);
    EXPECT_EQ(purse.attr(0).id(), 37u);
    EXPECT_EQ(purse.attr(0).value(), 4000.0f);
    EXPECT_EQ(purse.attr(1).id(), 49u);
    EXPECT_EQ(purse.attr(1).value(), 2800.0f);
    // The world must hold the same figures the push told: 5000 - 1000 = 4000 gold and 3000 - 200 =
    // 2800 soul.
    EXPECT_EQ(attr(37), 4000u);
    EXPECT_EQ(attr(49), 2800u);
}

// Expected result is 1 when the point itself cannot be lit, and 35 when the level or a price falls
// short.
struct RefusedCase {
    const char* name;
    uint32_t level, gold, soul;
    std::vector<uint32_t> lit;
    uint32_t point, result;
};

class DragonRefusedLights : public DragonAnswersTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(DragonRefusedLights, LightNothingChargeNothingAndAnswerTheListAsItWas) {
    const RefusedCase& c = GetParam();
    hold(c.level, c.gold, c.soul, c.lit);
    const std::vector<Frame> frames = client_->ask(179, light(c.point));
    // A lone 178 also proves that no purse was told.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{178}));
    const DragonListAnswer a = listOf(frames[0]);
    EXPECT_EQ(a.result(), c.result);
    EXPECT_EQ(litOf(a), c.lit);
    EXPECT_EQ(attr(37), c.gold);
    EXPECT_EQ(attr(49), c.soul);
}

// Each of the last three rows misses one requirement by one: level 4 against 5, soul 199 against
// 200, gold 999 against 1000.
INSTANTIATE_TEST_SUITE_P(
    Lights, DragonRefusedLights,
    ::testing::Values(RefusedCase{"prerequisiteNotLit", 12, 5000, 3000, {}, 103, 1},
                      RefusedCase{"litAlready", 12, 5000, 3000, {101}, 101, 1},
                      RefusedCase{"unknownPoint", 12, 5000, 3000, {}, 999, 1},
                      RefusedCase{"levelBelow", 4, 5000, 3000, {101}, 103, 35},
                      RefusedCase{"soulBelow", 12, 5000, 199, {101}, 103, 35},
                      RefusedCase{"goldBelow", 12, 999, 3000, {101}, 103, 35}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragonAnswersTest, EqualPricesAreEnough) {
    // Level, gold and soul all sit exactly on the limits, so both purses end at 0 and are still
    // told.
    hold(5, 1000, 200, {101});
    const std::vector<Frame> frames = client_->ask(179, light(103));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{178, 48}));
    EXPECT_EQ(attr(37), 0u);
    EXPECT_EQ(attr(49), 0u);
}

TEST_F(DragonAnswersTest, ASetResultAnswersBothRequestsAndLightsNothing) {
    hold(12, 5000, 3000, {101});
    PlayerWorld w = server_.playerWorld().world();
    w.dragonResult = 35;
    server_.playerWorld().setWorld(w);
    CommonRequest list;
    // The light of 103 would succeed without the set result, since 101 is lit and the prices are
    // covered.
    for (const auto& [id, body] : std::vector<std::pair<uint16_t, std::string>>{{177, list.SerializeAsString()}, {179, light(103)}}) {
        const std::vector<Frame> frames = client_->ask(id, body);
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{178})) << id;
        EXPECT_EQ(listOf(frames[0]).result(), 35u) << id;
    }
    EXPECT_EQ(server_.playerWorld().world().dragonLit, (std::vector<uint32_t>{101}));
    EXPECT_EQ(attr(37), 5000u);
}

TEST_F(DragonAnswersTest, ADamagedLightIsRefused) {
    hold(12, 5000, 3000, {});
    // Every byte has its continuation bit set, so the first varint has no end and parsing fails.
    const std::vector<Frame> frames = client_->ask(179, std::string("\xff\xff\xff", 3));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{178}));
    EXPECT_EQ(listOf(frames[0]).result(), 1u);
    EXPECT_TRUE(server_.playerWorld().world().dragonLit.empty());
}

}  // namespace
