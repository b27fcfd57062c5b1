// What a fight's end pays reaches the one purse and the bags, and the tower's gold pass costs its
// floors: a stage's reward (83, which the team copy, the world boss and the tower floor share), a
// sweep (81), the tower's passes (626, 634), the arena's coins (225), the pet dealer's reward
// (739) and the debt collection's reward and plunder (373, 385). Each answer is followed by the
// role's new attributes (48); a refused answer moves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "CompetitiveStartRequest.pb.h"
#include "FightEndRequests.h"
#include "FrameClient.h"
#include "HijackRequest.pb.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"

namespace {

using namespace fight_end_requests;

constexpr uint32_t kGold = 37, kStamina = 39, kExp = 40, kArenaCoins = 48, kDragonSoul = 49, kRenown = 63;
constexpr uint32_t kStartGold = 1000, kStartStamina = 60;

using Attrs = std::map<uint32_t, uint32_t>;

struct FightCase {
    const char* name;
    std::function<void(LocalGameServer&)> world;
    uint16_t request, answer;
    std::function<std::string()> body;
    Attrs after;       // the attributes that move, as the world holds them and 48 tells them
    bool bagTold;      // items joined a bag (27)
};

void PrintTo(const FightCase& c, std::ostream* os) { *os << c.name; }

std::string plunder() {
    HijackRequest r;
    r.set_playerid(4321), r.set_machai(101001);
    return r.SerializeAsString();
}


template <class Area, class World>
void change(Area& area, const std::function<void(World&)>& edit) {
    World w = area.world();
    edit(w);
    area.setWorld(w);
}

class FightRewardPurse : public LinkedServerTest, public ::testing::WithParamInterface<FightCase> {};

TEST_P(FightRewardPurse, MovesThePurseByWhatTheAnswerSaysAndTellsTheRole) {
    const FightCase& c = GetParam();
    change<PlayerWorldAnswers, PlayerWorld>(server_.playerWorld(), [](PlayerWorld& p) {
        p.attrs[kGold] = kStartGold;
        p.attrs[kStamina] = kStartStamina;
        p.attrs[kExp] = 0;
        p.attrs[kArenaCoins] = 0;
        p.attrs[kDragonSoul] = 0;
        p.attrs[kRenown] = 0;
    });
    c.world(server_);
    const std::vector<Frame> frames = client_->ask(c.request, c.body());
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().id, c.answer) << "the answer goes out before the purse it moved";
    EXPECT_EQ(pushedAttrs(frames), c.after);
    const PlayerWorld after = server_.playerWorld().world();
    for (const auto& [attr, value] : c.after) EXPECT_EQ(after.attrs.at(attr), value) << "attribute " << attr;
    if (c.after.count(kGold) == 0) {
        EXPECT_EQ(after.attrs.at(kGold), kStartGold);
    }
    if (c.after.count(kStamina) == 0) {
        EXPECT_EQ(after.attrs.at(kStamina), kStartStamina);
    }
    const std::vector<uint16_t> ids = idsOf(frames);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), uint16_t{27}) > 0, c.bagTold);
}

INSTANTIATE_TEST_SUITE_P(
    Fights, FightRewardPurse,
    ::testing::Values(
        // The sample reward: 300 gold, 120 experience and two kinds of items.
        FightCase{"stageReward", [](LocalGameServer&) {}, 82, 83, stageReward, {{kGold, 1300}, {kExp, 120}}, true},
        FightCase{"stageRewardWithDragonSoul",
                  [](LocalGameServer& s) {
                      change<ResultAnswers, ResultWorld>(s.results(), [](ResultWorld& w) {
                          w.gold = 50, w.dragonSoul = 20, w.items = {};
                      });
                  },
                  82, 83, stageReward, {{kGold, 1050}, {kExp, 120}, {kDragonSoul, 20}}, false},
        FightCase{"stageRewardRefused",
                  [](LocalGameServer& s) {
                      change<ResultAnswers, ResultWorld>(s.results(), [](ResultWorld& w) { w.rewardResult = 56; });
                  },
                  82, 83, stageReward, {}, false},
        // Two rounds of 100 gold and 50 experience each, each costing the elite stage's 12 stamina.
        FightCase{"sweepTwoRounds", [](LocalGameServer&) {}, 80, 81, [] { return sweep(2); },
                  {{kGold, 1200}, {kStamina, 36}, {kExp, 100}}, false},
        FightCase{"sweepRefused",
                  [](LocalGameServer& s) {
                      change<BattleAnswers, BattleWorld>(s.battle(), [](BattleWorld& w) { w.sweepResult = 7; });
                  },
                  80, 81, [] { return sweep(2); }, {}, false},
        // Three floors at 300 gold each; floors 1 and 3 give an item.
        FightCase{"towerGoldPassThreeFloors", [](LocalGameServer&) {}, 633, 634, [] { return goldPass(1, 3); },
                  {{kGold, 100}}, true},
        FightCase{"towerGoldPassRefused",
                  [](LocalGameServer& s) {
                      change<ResultAnswers, ResultWorld>(s.results(), [](ResultWorld& w) { w.towerSweepResult = 18; });
                  },
                  633, 634, [] { return goldPass(1, 3); }, {}, false},
        // The dice's four floors are free and give their items as the gold pass's do.
        FightCase{"towerDicePassFourFloors", [](LocalGameServer&) {}, 625, 626, none, {}, true},
        // The sample arena rows: 35 coins for a win, half of them (17) after a loss.
        FightCase{"arenaWin", [](LocalGameServer&) {}, 224, 225, [] { return arenaEnd(1); }, {{kArenaCoins, 35}}, false},
        FightCase{"arenaLoss", [](LocalGameServer&) {}, 224, 225, [] { return arenaEnd(0); }, {{kArenaCoins, 17}}, false},
        // The sample dealer: 150 gold, 200 experience and two drops; renown when the world gives some.
        FightCase{"petDealerBeaten",
                  [](LocalGameServer& s) {
                      change<SettlementAnswers, SettlementWorld>(s.settlement(), [](SettlementWorld& w) { w.petRenown = 30; });
                  },
                  738, 739, petDealerBeaten, {{kGold, 1150}, {kExp, 200}, {kRenown, 30}}, true},
        FightCase{"petDealerRefused",
                  [](LocalGameServer& s) {
                      change<SettlementAnswers, SettlementWorld>(s.settlement(), [](SettlementWorld& w) { w.petResult = 3; });
                  },
                  738, 739, petDealerBeaten, {}, false},
        FightCase{"debtCollectionReward",
                  [](LocalGameServer& s) {
                      change<DebtAnswers, DebtWorld>(s.debt(), [](DebtWorld& w) {
                          w.rewardGold = 1000;
                          w.rewardItems = {{70010, 3}};
                      });
                  },
                  372, 373, none, {{kGold, 2000}}, true},
        FightCase{"plunderWon",
                  [](LocalGameServer& s) {
                      change<DebtAnswers, DebtWorld>(s.debt(), [](DebtWorld& w) {
                          w.hijackResult = 1, w.hijackGold = 700;
                      });
                  },
                  384, 385, plunder, {{kGold, 1700}}, false},
        FightCase{"plunderRefused",
                  [](LocalGameServer& s) {
                      change<DebtAnswers, DebtWorld>(s.debt(), [](DebtWorld& w) {
                          w.hijackResult = 25, w.hijackGold = 700;
                      });
                  },
                  384, 385, plunder, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An arena fight's end sent again (a completion the link lost the answer to) pays once; the
// next challenge granted is a fight that pays again.
class FightEnds : public LinkedServerTest {
protected:
    uint32_t coins() { return server_.playerWorld().world().attrs.at(kArenaCoins); }
    static std::string challenge() {
        CompetitiveStartRequest r;
        r.set_playerid(20001), r.set_raid(4001);
        return r.SerializeAsString();
    }
};

TEST_F(FightEnds, AnArenaFightPaysOnceThoughItsEndComesTwice) {
    change<PlayerWorldAnswers, PlayerWorld>(server_.playerWorld(), [](PlayerWorld& p) { p.attrs[kArenaCoins] = 0; });
    EXPECT_EQ(idsOf(client_->ask(224, arenaEnd(1))).front(), 225);
    EXPECT_EQ(coins(), 35u);
    const std::vector<Frame> again = client_->ask(224, arenaEnd(1));
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front().id, 225) << "a completion sent again is still answered";
    const std::vector<uint16_t> ids = idsOf(again);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), uint16_t{48}), 0);
    EXPECT_EQ(coins(), 35u);
    EXPECT_EQ(idsOf(client_->ask(222, challenge())).front(), 223);
    client_->ask(224, arenaEnd(0));
    EXPECT_EQ(coins(), 35u + 17u);
}

// The pet dealer's guild coins join the own guild contribution, which the guild's store spends.
TEST_F(FightEnds, ThePetDealersGuildCoinsJoinTheGuildContribution) {
    change<GuildAnswers, GuildWorld>(server_.guild(), [](GuildWorld& g) { g.contribution = 40; });
    change<SettlementAnswers, SettlementWorld>(server_.settlement(), [](SettlementWorld& w) { w.petGuildCoin = 12; });
    EXPECT_EQ(client_->ask(738, petDealerBeaten()).front().id, 739);
    EXPECT_EQ(server_.guild().world().contribution, 52u);
    change<SettlementAnswers, SettlementWorld>(server_.settlement(), [](SettlementWorld& w) { w.petResult = 3; });
    client_->ask(738, petDealerBeaten());
    EXPECT_EQ(server_.guild().world().contribution, 52u) << "a refused settlement pays nothing";
}

}  // namespace
