// The daily recharge list: last entry first, the current day's goal on the bottom line, the
// record asked again after a claim, the recharge view behind the go button.
#include "RewardTabFixture.h"
#include "modules/active/ui/DailyRewardLayer.h"
#include "modules/tower/ui/TownScreens.h"
#include "support/VipScreenView.h"

using fightNS::DialyRewardLayer;

class DailyRewardTab : public RewardTabTest {
protected:
    void entries() {
        storeSettings(436, Kind::Recharge, {{1, "day %d: %d", 1, 100, 0, {}, {}}, {2, "day %d: %d", 2, 200, 0, {}, {}},
                                            {3, "day %d: %d", 3, 300, 0, {}, {}}, {4, "day %d: %d", 4, 400, 0, {}, {}},
                                            {5, "day %d: %d", 5, 500, 0, {}, {}}});
    }
};

TEST_F(DailyRewardTab, ListsBackwardsAndShowsTheCurrentGoalAtTheBottom) {
    entries();
    ActivityWorld::RewardRecord record;
    record.received = {1, 2, 3};
    record.available = {4};
    record.curid = 9;  // in neither list: the largest listed id is today's
    setRecord(423, record);
    DialyRewardLayer* tab = open<DialyRewardLayer>(false);
    ASSERT_NE(tab, nullptr);
    frame();
    EXPECT_EQ(tab->numberOfCellsInTableView(tab->getTable()), 5);
    EXPECT_EQ(shownIds(tab), (std::vector<int>{5, 4, 3}));  // the three rows the list has room for
    EXPECT_EQ(title(tab->shownRow(0)), "day 5: 500");
    ASSERT_TRUE(pump([&] { return !tab->getReceivedIds().empty(); }, 30000));
    EXPECT_TRUE(tab->node("bottomTip")->isVisible());
    EXPECT_FALSE(tab->node("today")->isVisible());
    EXPECT_EQ(text(tab, "bottomTip"), "day 4: 400");
}

TEST_F(DailyRewardTab, WithNothingListedTheFirstGoalShowsWithNoDays) {
    entries();
    setRecord(423, {});
    DialyRewardLayer* tab = open<DialyRewardLayer>(false);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(pump([&] { return tab->node("bottomTip")->isVisible(); }, 30000));
    EXPECT_EQ(text(tab, "bottomTip"), "day 0: 100");
}

// Its claim answer is not the record: the tab asks for it, and the popup plays meanwhile.
TEST_F(DailyRewardTab, AClaimAsksForTheRecordAgain) {
    openWindow();
    entries();
    ActivityWorld::RewardRecord record;
    record.available = {2};
    setRecord(423, record);
    DialyRewardLayer* tab = open<DialyRewardLayer>(false);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(pump([&] { return !tab->getAvailableIds().empty(); }, 30000));
    const size_t asks = sent(423);
    tapNode(rowOf(tab, 2)->node("btn"));
    ASSERT_TRUE(pump([&] { return sent(423) > asks; }, 30000));
    ASSERT_TRUE(pump([&] { return tab->getReceivedIds() == std::vector<int>{2}; }, 30000));
    EXPECT_NE(fightNS::TowerMediatorManager::getInstance()->getMediator(75, false), nullptr);
    EXPECT_EQ(tab->getPendingRow(), nullptr);
}

TEST_F(DailyRewardTab, GoOpensTheRechargeViewOnTheWindow) {
    openWindow();
    entries();
    DialyRewardLayer* tab = open<DialyRewardLayer>(false);
    ASSERT_NE(tab, nullptr);
    tapNode(tab->node("goBtn"));
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(43, false));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(townVipShows(), "recharge");
}
