// Every claim the local game server grants moves the one purse by what the claim gives and
// tells the role its gold and diamonds (48): the login day, the sign-in, an achievement, the
// tower's award, the competition's reward, a champion's worship and the god of wealth.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AchievementReceiveRequest.pb.h"
#include "CaishenjiadaoRewardAnswer.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "RankFirstRequest.pb.h"

namespace {

constexpr uint32_t kGold = 37, kDiamonds = 38;
constexpr uint32_t kStartGold = 1000, kStartDiamonds = 100;

struct ClaimCase {
    const char* name;
    std::function<void(LocalGameServer&)> world;
    uint16_t request;
    std::function<std::string()> body;
    uint32_t goldAfter, diamondsAfter;
};

std::string empty() { return std::string(); }

std::string achievement(uint32_t id) {
    AchievementReceiveRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}

std::string champion(uint32_t type) {
    RankFirstRequest r;
    r.set_type(type);
    r.set_num(0);
    r.set_grade(0);
    return r.SerializeAsString();
}

class ClaimPurse : public LinkedServerTest, public ::testing::WithParamInterface<ClaimCase> {
protected:
    // The attributes the pushes (48) set, last value winning.
    static std::map<uint32_t, uint32_t> pushed(const std::vector<Frame>& frames) {
        std::map<uint32_t, uint32_t> attrs;
        for (const Frame& f : frames) {
            if (f.id != 48) continue;
            PlayerAttrByIdAnswer a;
            EXPECT_TRUE(a.ParseFromString(f.body));
            for (const auto& attr : a.attr()) attrs[attr.id()] = static_cast<uint32_t>(attr.value());
        }
        return attrs;
    }
};

TEST_P(ClaimPurse, MovesThePurseByTheRewardAndPushesTheAttributes) {
    const ClaimCase& c = GetParam();
    PlayerWorld player = server_.playerWorld().world();
    player.attrs[kGold] = kStartGold;
    player.attrs[kDiamonds] = kStartDiamonds;
    server_.playerWorld().setWorld(player);
    c.world(server_);
    const std::vector<Frame> frames = client_->ask(c.request, c.body());
    const std::map<uint32_t, uint32_t> attrs = pushed(frames);
    ASSERT_FALSE(attrs.empty()) << "no 48 after the claim";
    EXPECT_EQ(server_.playerWorld().world().attrs[kGold], c.goldAfter);
    EXPECT_EQ(server_.playerWorld().world().attrs[kDiamonds], c.diamondsAfter);
    if (c.goldAfter != kStartGold) {
        EXPECT_EQ(attrs.at(kGold), c.goldAfter);
    }
    if (c.diamondsAfter != kStartDiamonds) {
        EXPECT_EQ(attrs.at(kDiamonds), c.diamondsAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimPurse,
    ::testing::Values(
        ClaimCase{"loginDayOne",
                  [](LocalGameServer& s) {
                      DailyRewardWorld w;
                      w.onlinereceive = 1;
                      w.loginDayRewards = {{250000, 50}, {20000, 0}};
                      s.dailyRewards().setWorld(w);
                  },
                  214, empty, 251000, 150},
        ClaimCase{"signInDiamondDay",
                  [](LocalGameServer& s) {
                      DailyRewardWorld w;
                      w.signreceive = 1;
                      w.itemid = {87300, 83300};
                      w.itemnum = {50, 20000};
                      s.dailyRewards().setWorld(w);
                  },
                  212, empty, 1000, 150},
        ClaimCase{"achievement",
                  [](LocalGameServer& s) {
                      HoldingsWorld w = s.holdings().world();
                      w.achievements = {{31, 1, 10}};
                      w.achievementRewards = {{31, {150000, 20}}};
                      s.holdings().setWorld(w);
                  },
                  218, [] { return achievement(31); }, 151000, 120},
        ClaimCase{"towerAward",
                  [](LocalGameServer& s) {
                      CityWorld w = s.city().world();
                      w.towerAward = {5000, 200};
                      s.city().setWorld(w);
                  },
                  635, empty, 6000, 300},
        ClaimCase{"competitionSecondPlace",
                  [](LocalGameServer& s) {
                      RankWorld w = s.ranks().world();
                      w.competition.fc = 6000;
                      w.competition.firstPlace = {20000, 50};
                      w.competition.secondPlace = {8000, 20};
                      s.ranks().setWorld(w);
                      PlayerWorld p = s.playerWorld().world();
                      p.attrs[2] = 6000;  // attack alone weighs in the capacity
                      s.playerWorld().setWorld(p);
                  },
                  360, empty, 9000, 120},
        ClaimCase{"competitionFirstPlace",
                  [](LocalGameServer& s) {
                      RankWorld w = s.ranks().world();
                      w.competition.fc = 6000;
                      w.competition.firstPlace = {20000, 50};
                      w.competition.secondPlace = {8000, 20};
                      s.ranks().setWorld(w);
                      PlayerWorld p = s.playerWorld().world();
                      p.attrs[2] = 6001;
                      s.playerWorld().setWorld(p);
                  },
                  360, empty, 21000, 150},
        ClaimCase{"championWorship",
                  [](LocalGameServer& s) {
                      RankWorld w = RankWorld::sample();
                      w.worshipDiamond = 10;
                      s.ranks().setWorld(w);
                  },
                  656, [] { return champion(1); }, 1000, 110},
        ClaimCase{"godOfWealthSpendTenGetTwenty",
                  [](LocalGameServer& s) {
                      ActivityWorld w;
                      w.worshipRates = {2.0f};
                      w.worshipPrices = {10};
                      s.activities().setWorld(w);
                  },
                  420, empty, 1000, 110}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
