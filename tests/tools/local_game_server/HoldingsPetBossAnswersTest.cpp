// The local game server's pet-boss and renown answers: buying action value (740) and calling
// bosses (733) paid in diamonds through the one purse (48), kill rewards (742) of dead dealers,
// fights (735) of live ones by the mode's cost, renown claims (746) and the ranking (748).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PetDealerFightAnswer.pb.h"
#include "PetDealerFightRequest.pb.h"
#include "PetDealerGetRewardRequest.pb.h"
#include "PetDealerSyncHpRequest.pb.h"
#include "RenownRankAnswer.pb.h"
#include "RenownRewardGetRewardRequest.pb.h"

namespace {

// Diamonds are kept in the player's attributes, apart from the holdings, so tests set and read
// them through playerWorld().
constexpr uint32_t kDiamondAttr = 38;

// For the requests sent without fields: 740, 733 and 748. Being a function, it also fits
// BossCase's body pointer.
std::string none() { return std::string(); }

std::string reward(uint32_t uid) {
    PetDealerGetRewardRequest r;
    r.set_uid(uid);
    return r.SerializeAsString();
}

std::string fight(uint32_t uid, uint32_t mode) {
    PetDealerFightRequest r;
    r.set_uid(uid);
    r.set_mode(mode);
    return r.SerializeAsString();
}

std::string claim(uint32_t index) {
    RenownRewardGetRewardRequest r;
    r.set_index(index);
    return r.SerializeAsString();
}

// Reads the purchase, call, reward and claim answers, which share one message; a fight's answer
// has its own. A body that fails to parse could still read as result 0, a success, so the EXPECT
// is what exposes it.
uint32_t commonResult(const Frame& f) {
    CommonAnswer a;
    EXPECT_TRUE(a.ParseFromString(f.body));
    return a.result();
}

// The five "after" fields hold the whole state a row may change. A refused row repeats its own
// diamonds and the values world() starts with: 4, 1, 2 and 7001.
struct BossCase {
    const char* name;
    uint16_t request;
    // A plain function without arguments, hence the small wrappers below. The test calls it twice,
    // to send the body and to learn which uid and mode were asked for.
    std::string (*body)();
    uint32_t diamonds;
    uint32_t result;
    std::vector<uint16_t> frames;
    uint32_t diamondsAfter, actionAfter, boughtAfter, callsAfter, firstUidAfter;
};

// Mode 2 costs 3 of the 4 action value held, leaving 1.
std::string fightLive() { return fight(7001, 2); }
// Mode 1 costs only 1, so the dealer's zero health is the reason for the refusal, not the cost.
std::string fightDead() { return fight(7009, 1); }
// No dealer in the list or among the called ones has this uid.
std::string fightUnknown() { return fight(4242, 1); }
// The same live dealer, but mode 3 costs 6 and only 4 is held.
std::string fightDear() { return fight(7001, 3); }
std::string rewardDead() { return reward(7009); }
std::string rewardLive() { return reward(7001); }

class HoldingsPetBosses : public LinkedServerTest, public ::testing::WithParamInterface<BossCase> {
protected:
    // Must run before the request, since every expected number in the table is counted from the
    // values set here.
    void world(uint32_t diamonds) {
        HoldingsWorld w = server_.holdings().world();
        // The third value is the current health: 7001 lives with 500, and 7009 is dead with 0.
        w.dealers = {{7001, 3301, 500, {{1, 1000.0f}}, 100, 4000000000u}, {7009, 3301, 0, {{1, 1000.0f}}, 100, 4000000000u}};
        // Takes the place of the list above when bosses are called, so the first uid turning from
        // 7001 to 7100 shows that it happened.
        w.calledDealers = {{7100, 3301, 1000, {{1, 1000.0f}}, 100, 4000000000u}};
        // Enough for a fight in mode 2 but not in mode 3. A purchase brings it to the maximum, 20.
        w.actionValue = 4;
        w.actionMax = 20;
        w.actionPrice = 10;
        w.callPrice = 30;
        w.actionBuyUsed = 1;
        w.manualRefreshCount = 2;
        w.rewardGetCount = 0;
        // Pairs of mode and the action value it costs.
        w.petFightCosts = {{1, 1}, {2, 3}, {3, 6}};
        server_.holdings().setWorld(w);
        PlayerWorld player = server_.playerWorld().world();
        player.attrs[kDiamondAttr] = diamonds;
        server_.playerWorld().setWorld(player);
    }
};

TEST_P(HoldingsPetBosses, ChangeTheBossesAndThePurseOrRefuse) {
    const BossCase& c = GetParam();
    world(c.diamonds);
    const std::vector<Frame> frames = client_->ask(c.request, c.body());
    ASSERT_EQ(idsOf(frames), c.frames);
    if (c.request == 735) {
        PetDealerFightAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.result(), c.result);
        // The request is parsed back to get the expected uid and mode; the answer must repeat them
        // even when it refuses.
        PetDealerFightRequest asked;
        ASSERT_TRUE(asked.ParseFromString(c.body()));
        EXPECT_EQ(a.uid(), asked.uid());
        EXPECT_EQ(a.mode(), asked.mode());
    } else {
        EXPECT_EQ(commonResult(frames[0]), c.result);
    }
    const HoldingsWorld after = server_.holdings().world();
    EXPECT_EQ(server_.playerWorld().world().attrs.at(kDiamondAttr), c.diamondsAfter);
    EXPECT_EQ(after.actionValue, c.actionAfter);
    EXPECT_EQ(after.actionBuyUsed, c.boughtAfter);
    EXPECT_EQ(after.manualRefreshCount, c.callsAfter);
    // Stops the test before an empty list is indexed.
    ASSERT_FALSE(after.dealers.empty());
    EXPECT_EQ(after.dealers[0].uid, c.firstUidAfter);
}

// The purchases are tried at the edge: 10 diamonds buy action value and leave 0, while 9 are
// refused. Calling bosses takes 30 of 100 and raises the call count from 2 to 3. The fight changes
// only the action value, so no 48 follows it.
INSTANTIATE_TEST_SUITE_P(Requests, HoldingsPetBosses, ::testing::Values(
    BossCase{"actionBought", 740, none, 10, 0, {741, 48}, 0, 20, 2, 2, 7001},
    BossCase{"actionShortOfDiamonds", 740, none, 9, HoldingsWorld::kShortOfDiamonds, {741}, 9, 4, 1, 2, 7001},
    BossCase{"bossesCalled", 733, none, 100, 0, {734, 48}, 70, 4, 1, 3, 7100},
    BossCase{"callShortOfDiamonds", 733, none, 29, HoldingsWorld::kShortOfDiamonds, {734}, 29, 4, 1, 2, 7001},
    BossCase{"liveDealerFought", 735, fightLive, 0, 0, {736}, 0, 1, 1, 2, 7001},
    BossCase{"fightBeyondTheActionValue", 735, fightDear, 0, HoldingsWorld::kShortOfAction, {736}, 0, 4, 1, 2, 7001},
    BossCase{"deadDealerNotFought", 735, fightDead, 0, HoldingsWorld::kNoDealer, {736}, 0, 4, 1, 2, 7001},
    BossCase{"unknownDealerNotFought", 735, fightUnknown, 0, HoldingsWorld::kNoDealer, {736}, 0, 4, 1, 2, 7001},
    BossCase{"liveDealerPaysNoReward", 742, rewardLive, 0, HoldingsWorld::kNoDealer, {743}, 0, 4, 1, 2, 7001}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoldingsPetBosses, AKilledDealersRewardCountsAndTakesItOffTheList) {
    // No diamonds are needed, as a reward is free.
    world(0);
    const std::vector<Frame> frames = client_->ask(742, rewardDead());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{743}));
    EXPECT_EQ(commonResult(frames[0]), 0u);
    const HoldingsWorld after = server_.holdings().world();
    EXPECT_EQ(after.rewardGetCount, 1u);
    // Only the claimed dealer leaves; the live one stays.
    ASSERT_EQ(after.dealers.size(), 1u);
    EXPECT_EQ(after.dealers[0].uid, 7001u);
    // Claimed once: the same uid is no longer there.
    EXPECT_EQ(commonResult(client_->ask(742, rewardDead()).at(0)), HoldingsWorld::kNoDealer);
}

TEST_F(HoldingsPetBosses, TheHealthAFightLeavesStaysWithTheDealerAndOnlyTheSettlementAnswers) {
    world(0);
    PetDealerSyncHpRequest hit;
    hit.set_uid(7001);
    hit.set_curhp(120);
    // A health report during the fight gets no answer, so its effect can only be seen in the
    // world.
    EXPECT_TRUE(client_->ask(737, hit.SerializeAsString()).empty());
    EXPECT_EQ(server_.holdings().world().dealers[0].curHp, 120u);
    // The uid is still 7001; only the health changes, to 0, and 738 ends the fight.
    hit.set_curhp(0);
    const std::vector<Frame> frames = client_->ask(738, hit.SerializeAsString());
    // The settlement, then the gold, the experience and the two bags its drops joined.
    EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{739, 48, 48, 27, 27}));
    // The beaten dealer stays in the list at 0 health until its reward is claimed, which is why
    // the claim below can still find it.
    EXPECT_EQ(server_.holdings().world().dealers[0].curHp, 0u);
    // Beaten, it now pays its reward.
    EXPECT_EQ(commonResult(client_->ask(742, rewardLive()).at(0)), 0u);
}

class RenownAnswers : public LinkedServerTest {};

TEST_F(RenownAnswers, ARowIsClaimedOnceAndARefusalChangesNothing) {
    HoldingsWorld w = server_.holdings().world();
    // Row 1 is already claimed, so the checks below also show that a new claim is added after it
    // and doesn't replace it.
    w.renownGot = {1};
    server_.holdings().setWorld(w);
    EXPECT_EQ(commonResult(client_->ask(746, claim(2)).at(0)), 0u);
    EXPECT_EQ(commonResult(client_->ask(746, claim(2)).at(0)), HoldingsWorld::kNotStrengthened);
    // Read again before the next change: writing back the older copy would drop row 2 from the
    // claimed ones.
    w = server_.holdings().world();
    EXPECT_EQ(w.renownGot, (std::vector<uint32_t>{1, 2}));
    // Row 3 is unclaimed, so the forced result is the only reason for its refusal.
    w.renownRewardResult = 9;
    server_.holdings().setWorld(w);
    EXPECT_EQ(commonResult(client_->ask(746, claim(3)).at(0)), 9u);
    EXPECT_EQ(server_.holdings().world().renownGot, (std::vector<uint32_t>{1, 2}));
}

TEST_F(RenownAnswers, TheRankingListsTheWorldsRanksNumberedFromOne) {
    HoldingsWorld w = server_.holdings().world();
    // Each row starts with the player's id, score and name and ends with its rewards as item and
    // number. The place isn't stored: the answer numbers the rows by their order, from 1.
    w.renownRanks = {{5, 900, "A", 10, 1, 0, "", 100, {{70030, 2}}}, {6, 800, "B", 9, 2, 0, "", 90, {}}};
    server_.holdings().setWorld(w);
    const std::vector<Frame> frames = client_->ask(748, none());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{749}));
    RenownRankAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    ASSERT_EQ(a.rank_list_size(), 2);
    EXPECT_EQ(a.rank_list(0).num(), 1u);
    EXPECT_EQ(a.rank_list(0).playerid(), 5u);
    EXPECT_EQ(a.rank_list(0).score(), 900u);
    ASSERT_EQ(a.rank_list(0).reward_size(), 1);
    EXPECT_EQ(a.rank_list(0).reward(0).itemid(), 70030u);
    EXPECT_EQ(a.rank_list(1).num(), 2u);
    EXPECT_EQ(a.rank_list(1).name(), "B");
}

}  // namespace
