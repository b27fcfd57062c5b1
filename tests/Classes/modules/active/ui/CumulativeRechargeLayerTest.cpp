// The cumulative and everyday recharge lists: the amount each shows, where, and when; a refused
// claim plays nothing.
#include "RewardTabFixture.h"
#include "modules/active/ui/CumulativeRechargeLayer.h"
#include "modules/active/ui/EverydayRechargeLayer.h"

using fightNS::ActiveRewardCell;
using fightNS::CumulativeRechargeLayer;
using fightNS::EverydayRechargeLayer;

// Both lists run on the plain reward tab fixture; they differ in their messages, 432 and 427 for
// the cumulative one, 490 and 491 for the everyday one.
class RechargeTabs : public RewardTabTest {};

TEST_F(RechargeTabs, CumulativeShowsTheAmountInToday) {
    storeSettings(432, Kind::Recharge, {{1, "recharge %d", 0, 100, 0, {}, {}}});
    ActivityWorld::RewardRecord record;
    record.curnum = 345;
    record.received = {1};
    setRecord(427, record);
    // Holding the record back lets the test see the tab before any amount is known: here the
    // "today" label already shows.
    server_.activities().setMode(427, AnswerMode::Withhold);
    CumulativeRechargeLayer* tab = open<CumulativeRechargeLayer>(false);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->node("today")->isVisible());
    EXPECT_FALSE(tab->node("bottomTip")->isVisible());
    server_.activities().setMode(427, AnswerMode::Normal);
    // Switching the server to normal is followed by a new ask, and the wait below is for that
    // answer.
    tab->sendGetRewardRecord();
    // The record lists id 1 as received, so a filled list proves that it arrived.
    ASSERT_TRUE(pump([&] { return !tab->getReceivedIds().empty(); }, 30000));
    EXPECT_EQ(text(tab, "today"), "345");
    EXPECT_EQ(title(rowOf(tab, 1)), "recharge 100");
}

TEST_F(RechargeTabs, EverydayTellsTheAmountInTheFirstRowsWordsOnceTheRecordCame) {
    // The two rows differ in wording and goal, so the bottom line shows which of them it was built
    // from.
    storeSettings(490, Kind::Recharge, {{1, "today %d of 60", 0, 60, 0, {}, {}}, {2, "today %d of 300", 0, 300, 0, {}, {}}});
    ActivityWorld::RewardRecord record;
    record.curnum = 88;
    setRecord(491, record);
    server_.activities().setMode(491, AnswerMode::Withhold);
    EverydayRechargeLayer* tab = open<EverydayRechargeLayer>(false);
    ASSERT_NE(tab, nullptr);
    // Unlike the cumulative list, this one shows neither label until its record has come.
    EXPECT_FALSE(tab->node("today")->isVisible());
    EXPECT_FALSE(tab->node("bottomTip")->isVisible());
    // The layout puts it at x 340.
    EXPECT_FLOAT_EQ(tab->node("bottomTip")->getPositionX(), 360.0f);
    server_.activities().setMode(491, AnswerMode::Normal);
    tab->sendGetRewardRecord();
    ASSERT_TRUE(pump([&] { return tab->node("bottomTip")->isVisible(); }, 30000));
    // The first row's words take the amount first and its goal second, 88 and 60; the second row
    // would have given 300.
    EXPECT_EQ(text(tab, "bottomTip"), "today 88 of 60");
    EXPECT_FALSE(tab->node("today")->isVisible());
}

// The claim answer's result decides: a refused claim leaves the row claimable and shows no
// popup; the record is not asked again.
TEST_F(RechargeTabs, ARefusedClaimPlaysNothing) {
    // A successful claim raises the popup over this window, so with the window open its absence
    // below comes from the refusal.
    openWindow();
    storeSettings(432, Kind::Recharge, {{1, "recharge %d", 0, 100, 0, {70010}, {1}}});
    ActivityWorld::RewardRecord record;
    record.available = {1};
    setRecord(427, record);
    // The world is copied, changed and stored back, which keeps the record set just above.
    ActivityWorld w = server_.activities().world();
    // Any result but 0 is a refusal.
    w.claimResult = 3;
    server_.activities().setWorld(w);
    CumulativeRechargeLayer* tab = open<CumulativeRechargeLayer>(false);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(pump([&] { return !tab->getAvailableIds().empty(); }, 30000));
    const size_t asks = sent(427);
    // Registered before the tap so that the answer 430 is sure to be counted.
    Heard answers(430);
    tapNode(rowOf(tab, 1)->node("btn"));
    ASSERT_TRUE(pump([&] { return answers.count == 1; }, 30000));
    EXPECT_EQ(rowOf(tab, 1)->getRecvState(), ActiveRewardCell::Claimable);
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(75, false), nullptr);
    // The tapped row is still held as pending after the refusal.
    EXPECT_EQ(tab->getPendingRow(), rowOf(tab, 1));
    // Flushing first lets a request still under way reach the count; without it a late ask for the
    // record could go unseen.
    flushed();
    EXPECT_EQ(sent(427), asks);
}
