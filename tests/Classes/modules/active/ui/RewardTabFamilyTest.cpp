// The reward-list tabs as one family: which ids each variant asks, claims and hears, the
// row states a record gives, a claim by the row's button and the record after it.
#include <algorithm>
#include <functional>

#include "RewardTabFixture.h"
#include "game/HeldRequests.h"
#include "modules/active/ui/BuyFateCoinLayer.h"
#include "modules/active/ui/BuyGoldLayer.h"
#include "modules/active/ui/BuyMCChipLayer.h"
#include "modules/active/ui/BuyStrengthLayer.h"
#include "modules/active/ui/CumulativeRechargeLayer.h"
#include "modules/active/ui/EverydayRechargeLayer.h"
#include "modules/active/ui/DailyRewardLayer.h"
#include "modules/active/ui/MazaiShengxingJiangliLayer.h"
#include "modules/active/ui/SingleRewardLayer.h"
#include "modules/active/ui/VipRewardLayer.h"

using fightNS::ActiveRewardCell;
using fightNS::ActivityRewardTab;

namespace {

// One variant of one tab: how it is opened and the message ids the tests expect from it. The tests
// drive the server with `ask` and `claim` and compare `answer` and `claimAnswer` with what the tab
// reports through `ids()`.
struct FamilyCase {
    const char* name;
    // Shared by the two variants of a tab. NeverHearsTheOtherVariant finds the twin by an equal
    // `member` and the opposite `dtd`, so each number needs one row of either kind.
    int member;
    std::function<ActivityRewardTab*(RewardTabTest&, bool)> open;
    bool dtd;
    int settings;                     // the settings answer the tab reads
    uint16_t ask, answer, claim, claimAnswer;
    // Picks the settings message that storeSettings builds. For Progress the tests also give the
    // record piece counts.
    RewardTabTest::Kind kind;
    // A row that leaves it out gets 0, for a tab without such a message.
    int refresh = 0;  // the local message that has the tab ask its record again
};

// Hides the tab's class behind one function type, so that different classes fit into one table.
// The class is still needed inside, because `open` reads the ids it waits for from
// `Tab::kPlainIds` and `Tab::kDTDIds`.
template <class Tab>
std::function<ActivityRewardTab*(RewardTabTest&, bool)> opener() {
    return [](RewardTabTest& t, bool dtd) -> ActivityRewardTab* { return t.open<Tab>(dtd); };
}

using K = RewardTabTest::Kind;
const std::vector<FamilyCase>& kFamily() {
    // After the DTD flag a row gives settings, ask, answer, claim and claim answer: "daily" reads
    // its settings from 436, asks with 423, hears 424, claims with 425 and hears 426.
    static const std::vector<FamilyCase> cases = {
        {"daily", 1, opener<fightNS::DialyRewardLayer>(), false, 436, 423, 424, 425, 426, K::Recharge},
        {"dailyDTD", 1, opener<fightNS::DialyRewardLayer>(), true, 482, 469, 470, 471, 472, K::Recharge},
        {"single", 2, opener<fightNS::SingleRewardLayer>(), false, 458, 459, 460, 461, 462, K::Single},
        {"singleDTD", 2, opener<fightNS::SingleRewardLayer>(), true, 484, 485, 486, 487, 488, K::Single},
        {"vip", 3, opener<fightNS::VipRewardLayer>(), false, 502, 503, 504, 505, 506, K::Recharge},
        {"vipDTD", 3, opener<fightNS::VipRewardLayer>(), true, 508, 509, 510, 511, 512, K::Recharge},
        {"starUp", 4, opener<fightNS::MazaiShengxingJiangliLayer>(), false, 574, 575, 576, 577, 578, K::Progress, 1223},
        {"starUpDTD", 4, opener<fightNS::MazaiShengxingJiangliLayer>(), true, 568, 569, 570, 571, 572, K::Progress, 1223},
        {"stamina", 5, opener<fightNS::BuyStrengthLayer>(), false, 526, 527, 528, 529, 530, K::Recharge, 655},
        {"staminaDTD", 5, opener<fightNS::BuyStrengthLayer>(), true, 520, 521, 522, 523, 524, K::Recharge, 655},
        {"fateCoin", 6, opener<fightNS::BuyFateCoinLayer>(), false, 550, 551, 552, 553, 554, K::Recharge, 654},
        {"fateCoinDTD", 6, opener<fightNS::BuyFateCoinLayer>(), true, 544, 545, 546, 547, 548, K::Recharge, 654},
        {"gold", 7, opener<fightNS::BuyGoldLayer>(), false, 562, 563, 564, 565, 566, K::Recharge, 656},
        {"goldDTD", 7, opener<fightNS::BuyGoldLayer>(), true, 556, 557, 558, 559, 560, K::Recharge, 656},
        {"cumulative", 8, opener<fightNS::CumulativeRechargeLayer>(), false, 432, 427, 428, 429, 430, K::Recharge},
        {"cumulativeDTD", 8, opener<fightNS::CumulativeRechargeLayer>(), true, 478, 473, 474, 475, 476, K::Recharge},
        {"everyday", 9, opener<fightNS::EverydayRechargeLayer>(), false, 490, 491, 492, 493, 494, K::Recharge},
        {"everydayDTD", 9, opener<fightNS::EverydayRechargeLayer>(), true, 496, 497, 498, 499, 500, K::Recharge},
        {"chips", 10, opener<fightNS::BuyMCChipLayer>(), false, 538, 539, 540, 541, 542, K::Progress, 346},
        {"chipsDTD", 10, opener<fightNS::BuyMCChipLayer>(), true, 532, 533, 534, 535, 536, K::Progress, 346},
    };
    return cases;
}

}  // namespace

class RewardTabFamily : public RewardTabTest, public ::testing::WithParamInterface<FamilyCase> {};

// Entries 1 to 3; the record: 1 received, 2 claimable (by progress for the star-up lists).
TEST_P(RewardTabFamily, ShowsTheRecordAndClaimsByTheRowsButton) {
    const FamilyCase& c = GetParam();
    // Goals 5, 10 and 20 stand in the second value, which becomes the quota or, for Progress, the
    // number of pieces. The settings are stored before the tab opens.
    storeSettings(c.settings, c.kind, {{1, "goal %d", 0, 5, 0, {}, {}}, {2, "goal %d", 0, 10, 0, {70010}, {3}},
                                       {3, "goal %d", 0, 20, 0, {}, {}}});
    ActivityWorld::RewardRecord record;
    record.received = {1};
    record.available = {2};
    // Entries 1 and 2 just reach their goals of 5 and 10, while entry 3 has 19 of 20 and so must
    // show as NotEarned.
    if (c.kind == Kind::Progress) record.pieces = {{1, 5}, {2, 10}, {3, 19}};
    setRecord(c.ask, record);
    // Counted before the tab opens, so that the check for exactly one ask leaves out earlier ones.
    const size_t asksBefore = sent(c.ask);
    ActivityRewardTab* tab = c.open(*this, c.dtd);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->ids().recordAnswer, c.answer);
    EXPECT_EQ(tab->ids().claimAnswer, c.claimAnswer);
    // `open` returns once the server has the ask, which may be before its answer is here. The
    // received ids turn non-empty only with that answer.
    ASSERT_TRUE(pump([&] { return !tab->getReceivedIds().empty(); }, 30000));
    EXPECT_EQ(sent(c.ask), asksBefore + 1);
    EXPECT_EQ(tab->getReceivedIds(), std::vector<int>{1});
    EXPECT_EQ(tab->getAvailableIds(), std::vector<int>{2});
    ActiveRewardCell* claimed = rowOf(tab, 1);
    ActiveRewardCell* claimable = rowOf(tab, 2);
    ActiveRewardCell* out = rowOf(tab, 3);
    ASSERT_TRUE(claimed && claimable && out);
    EXPECT_EQ(claimed->getRecvState(), ActiveRewardCell::Claimed);
    EXPECT_EQ(claimable->getRecvState(), ActiveRewardCell::Claimable);
    EXPECT_EQ(out->getRecvState(), ActiveRewardCell::NotEarned);

    const size_t claimsBefore = sent(c.claim);
    const cocos2d::Vec2 at = centreOf(claimable->node("btn"));
    tap(at.x, at.y);
    // Read before any frame: a frame run while the server records the claim may already bring
    // its answer.
    EXPECT_EQ(tab->getPendingRow(), claimable);
    ASSERT_TRUE(pump([&] { return sent(c.claim) > claimsBefore; }, 30000));
    // The newest claim's body must name entry 2, the row that was tapped, and not its position in
    // the list.
    EXPECT_EQ(claimsSent(c.claim).back(), 2u);
    ASSERT_TRUE(pump([&] { return tab->getReceivedIds().size() == 2; }, 30000));
    EXPECT_EQ(tab->getReceivedIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(tab->getPendingRow(), nullptr);
    // Looked up again, because the list may have been reloaded after the claim and the earlier
    // pointer need not be entry 2's row any more.
    ASSERT_NE(rowOf(tab, 2), nullptr);
    EXPECT_EQ(rowOf(tab, 2)->getRecvState(), ActiveRewardCell::Claimed);
}

// A reward is claimed once: a second tap before the answer sends nothing, and the claim's
// report after a drop lets the row claim again.
TEST_P(RewardTabFamily, ASecondTapBeforeTheAnswerSendsNoSecondClaim) {
    const FamilyCase& c = GetParam();
    storeSettings(c.settings, c.kind, {{1, "goal %d", 0, 5, 0, {}, {}}, {2, "goal %d", 0, 10, 0, {}, {}}});
    ActivityWorld::RewardRecord record;
    record.available = {1, 2};
    if (c.kind == Kind::Progress) record.pieces = {{1, 5}, {2, 10}};
    setRecord(c.ask, record);
    ActivityRewardTab* tab = c.open(*this, c.dtd);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(pump([&] { return tab->getAvailableIds().size() == 2; }, 30000));
    // Set for the claim only, after the record has arrived: the server gets the claim but gives no
    // answer, so the first row stays pending through the taps that follow.
    server_.activities().setMode(c.claim, AnswerMode::Withhold);
    const size_t before = sent(c.claim);
    ActiveRewardCell* first = rowOf(tab, 1);
    ActiveRewardCell* second = rowOf(tab, 2);
    ASSERT_TRUE(first && second);
    // rowOf may scroll the table to find a row, so both centres are taken after both lookups.
    const cocos2d::Vec2 a = centreOf(first->node("btn"));
    const cocos2d::Vec2 b = centreOf(second->node("btn"));
    // Three taps, one claim: the repeat on the first row and the tap on the second are both
    // dropped, since the tab has one pending row for the whole list.
    tap(a.x, a.y);
    tap(a.x, a.y);
    tap(b.x, b.y);
    flushed();
    EXPECT_EQ(sent(c.claim), before + 1);
    EXPECT_EQ(tab->getPendingRow(), first);
    // The newest ticket under the claim's id belongs to the first tap's claim, as the other taps
    // sent none.
    fightNS::HeldRequests::NoAnswer report{c.claim, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(c.claim)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &report);
    // With the first claim reported as failed, this tap goes out as the second claim. Its answer
    // is withheld too, so the second row is still pending when checked.
    tap(b.x, b.y);
    flushed();
    EXPECT_EQ(sent(c.claim), before + 2);
    EXPECT_EQ(tab->getPendingRow(), second);
}

// Both variants open side by side, each with its own record: neither takes the other's.
TEST_P(RewardTabFamily, NeverHearsTheOtherVariant) {
    const FamilyCase& c = GetParam();
    const FamilyCase* twin = nullptr;
    // Compares fields and not addresses, because gtest hands the test its own copy of the row.
    for (const FamilyCase& other : kFamily())
        if (other.member == c.member && other.dtd != c.dtd) twin = &other;
    ASSERT_NE(twin, nullptr);
    for (const FamilyCase* v : {&c, twin}) {
        storeSettings(v->settings, v->kind, {{1, "a %d", 0, 1, 0, {}, {}}, {2, "b %d", 0, 2, 0, {}, {}}});
        ActivityWorld::RewardRecord record;
        // The tested variant has received entry 1 and its twin entry 2, so an answer taken from
        // the wrong variant shows up as a wrong or extra id. setRecord replaces the record of one
        // ask id only, so the second pass keeps the first one's.
        record.received = {v == &c ? 1u : 2u};
        setRecord(v->ask, record);
    }
    ActivityRewardTab* mine = c.open(*this, c.dtd);
    ActivityRewardTab* other = twin->open(*this, twin->dtd);
    ASSERT_TRUE(mine && other);
    ASSERT_TRUE(pump([&] { return !mine->getReceivedIds().empty() && !other->getReceivedIds().empty(); }, 30000));
    EXPECT_EQ(mine->getReceivedIds(), std::vector<int>{1});
    EXPECT_EQ(other->getReceivedIds(), std::vector<int>{2});
}

// Freed, a tab leaves no listener behind: neither on the endpoint nor for its refresh message.
TEST_P(RewardTabFamily, AFreedTabLeavesNoListener) {
    const FamilyCase& c = GetParam();
    storeSettings(c.settings, c.kind, {{1, "a %d", 0, 1, 0, {}, {}}});
    // An empty record gives no id to wait for. The answer to the ask may therefore still be on its
    // way when the tab is removed.
    setRecord(c.ask, ActivityWorld::RewardRecord{});
    ServerTool* endpoint = ServerTool::getInstance();
    // Live listeners for the record answer, the claim answer and the refresh message, in that
    // order. Without a refresh message the third count stays 0, so whole vectors can be compared.
    auto counts = [&] {
        TEventDispathcher* bus = TMessage::getInstance()->getDispatcher();
        return std::vector<size_t>{endpoint->getDispatcher()->liveListenerCount(c.answer),
                                   endpoint->getDispatcher()->liveListenerCount(c.claimAnswer),
                                   c.refresh != 0 ? bus->liveListenerCount(c.refresh) : size_t{0}};
    };
    // The baseline is taken before the tab exists, since others may listen to the same ids.
    const std::vector<size_t> before = counts();
    ActivityRewardTab* tab = c.open(*this, c.dtd);
    ASSERT_NE(tab, nullptr);
    // Shows that the open tab does listen for its refresh message; otherwise the final comparison
    // would prove nothing about it.
    EXPECT_EQ(counts()[2], before[2] + (c.refresh != 0 ? 1 : 0));
    tab->removeFromParent();
    // Gives the removal up to 2000 to take effect. A timeout is not reported here: the comparison
    // below fails instead and prints both vectors.
    pump([&] { return counts() == before; }, 2000);
    EXPECT_EQ(counts(), before);
}

// Runs each of the four tests for each of the twenty rows. The row's name becomes part of the
// test's name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Members, RewardTabFamily, ::testing::ValuesIn(kFamily()),
                         [](const auto& info) { return std::string(info.param.name); });
