// The carnival's draws add up: a pool hit pays its share of the pool into the diamonds, told
// with the role's attributes (48), and the pool the answer and the next state ask tell is what
// is left; a paid draw takes its price, a free one nothing. Each hit joins the winners' records
// as the player's, pushed (778) after the answer and listed by the next state ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "CarnivalCommonRequest.pb.h"
#include "CarnivalDiamondRecordData.pb.h"
#include "CarnivalDrawAnswer.pb.h"
#include "CarnivalDrawRequest.pb.h"
#include "CarnivalInitAnswer.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"

namespace {

constexpr uint32_t kDiamonds = 38, kStartDiamonds = 500;

struct HitCase {
    const char* name;
    uint32_t pool, freeDraws, drawType;
    std::vector<uint32_t> percents;
    // Worked out by hand: each hit's winnings and the pool before it, the pool left, the diamonds after.
    std::vector<std::pair<uint32_t, uint32_t>> hits;
    uint32_t poolAfter, diamondsAfter;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class CarnivalDraws : public LinkedServerTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CarnivalDraws, PayTheHitsShareOfThePoolAndShrinkIt) {
    const HitCase& c = GetParam();
    ActivityWorld w = server_.activities().world();
    w.carnivalPool = c.pool;
    w.carnivalFreeDraws = c.freeDraws;
    w.carnivalOneDrawCost = 28;
    w.carnivalTenDrawCost = 280;
    for (uint32_t p : c.percents) w.carnivalHits.push_back({p});
    w.carnivalJackpots = {{"双线2区", "欧皇", 500000, 1000}};
    w.playerId = 10001;
    w.playerName = "旅人甲";
    server_.activities().setWorld(w);
    PlayerWorld player = server_.playerWorld().world();
    player.attrs[kDiamonds] = kStartDiamonds;
    server_.playerWorld().setWorld(player);

    CarnivalDrawRequest draw;
    draw.set_type(c.drawType);
    const std::vector<Frame> frames = client_->ask(771, draw.SerializeAsString());
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames.front().id, 772);
    CarnivalDrawAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames.front().body));
    std::vector<std::pair<uint32_t, uint32_t>> hits;
    for (const auto& h : a.hitreward()) hits.emplace_back(h.rewarddiamond(), h.prevdiamond());
    EXPECT_EQ(hits, c.hits);
    EXPECT_EQ(a.diamondpool(), c.poolAfter);
    EXPECT_EQ(server_.playerWorld().world().attrs.at(kDiamonds), c.diamondsAfter);
    // The role is told its diamonds after the answer, last as they end.
    const auto told = std::find_if(frames.rbegin(), frames.rend(), [](const Frame& f) { return f.id == 48; });
    if (c.diamondsAfter != kStartDiamonds) {
        ASSERT_NE(told, frames.rend());
        PlayerAttrByIdAnswer attrs;
        ASSERT_TRUE(attrs.ParseFromString(told->body));
        ASSERT_EQ(attrs.attr_size(), 1);
        EXPECT_EQ(attrs.attr(0).id(), kDiamonds);
        EXPECT_EQ(static_cast<uint32_t>(attrs.attr(0).value()), c.diamondsAfter);
    }
    // Every hit is the player's record, pushed after the answer.
    std::vector<uint32_t> won;
    for (const auto& h : c.hits) won.push_back(h.first);
    std::vector<uint32_t> pushed;
    for (const Frame& f : frames) {
        if (f.id != 778) continue;
        CarnivalDiamondRecordData r;
        ASSERT_TRUE(r.ParseFromString(f.body));
        EXPECT_EQ(r.playerid(), 10001u);
        EXPECT_EQ(r.playername(), "旅人甲");
        EXPECT_EQ(r.serverid(), "双线1区");
        pushed.push_back(r.diamondnum());
    }
    EXPECT_EQ(pushed, won);
    // The next look at the carnival shows the pool as the draw left it, and the winners after the one before.
    CarnivalCommonRequest ask;
    ask.set_activityid(1);
    const std::vector<Frame> state = client_->ask(767, ask.SerializeAsString());
    ASSERT_FALSE(state.empty());
    CarnivalInitAnswer init;
    ASSERT_TRUE(init.ParseFromString(state.front().body));
    EXPECT_EQ(init.diamondpool(), c.poolAfter);
    std::vector<std::string> listed;
    for (const auto& r : init.diamondrecordlist()) listed.push_back(r.playername() + " " + std::to_string(r.diamondnum()));
    std::vector<std::string> expected = {"欧皇 500000"};
    for (uint32_t n : won) expected.push_back("旅人甲 " + std::to_string(n));
    EXPECT_EQ(listed, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, CarnivalDraws,
    ::testing::Values(
        // The run's draw: free, 20 % of 1,234,567 is 246,913 (rounded down), 987,654 stay.
        HitCase{"freeDrawHitsTwentyPercent", 1234567, 1, 1, {20}, {{246913, 1234567}}, 987654, kStartDiamonds + 246913},
        // Paid: 28 diamonds off, then 10 % of 5,000 and 50 % of the 4,500 left.
        HitCase{"paidDrawHitsTwice", 5000, 0, 1, {10, 50}, {{500, 5000}, {2250, 4500}}, 2250, kStartDiamonds - 28 + 500 + 2250},
        HitCase{"tenDrawsNoHit", 5000, 1, 2, {}, {}, 5000, kStartDiamonds - 280},
        HitCase{"freeDrawNoHit", 5000, 1, 1, {}, {}, 5000, kStartDiamonds}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
