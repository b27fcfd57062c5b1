// The gold purchase's reward list: a row's items from its bundle and its own pairs, a refused
// claim, the go button and the refresh after a purchase.
#include "RewardTabFixture.h"
#include "comm/TMessage.h"
#include "modules/active/ui/BuyGoldLayer.h"
#include "modules/common/CommonRewardTip.h"

using fightNS::ActiveRewardCell;
using fightNS::BuyGoldLayer;

namespace {

tagCommonRewardSet bundle(int id, int jobFiltered, std::vector<std::pair<int, int>> items, int count) {
    tagCommonRewardSet r = tableRow<tagCommonRewardSet>(id);
    r.jobFiltered = jobFiltered;
    r.count = count;
    for (size_t i = 0; i < items.size(); ++i) r.entries[i].itemId = items[i].first, r.entries[i].amount = items[i].second;
    return r;
}

using Items = std::vector<ActiveRewardCell::ItemInfo>;

}  // namespace

class BuyGoldTab : public RewardTabTest {};

// The bundle by its count (its third entry unused), or the own job's entry alone; then the
// item pairs up to the shorter list; a bundle without a row adds nothing.
TEST_F(BuyGoldTab, RowItemsComeFromTheBundleThenThePairs) {
    TableRows<tagCommonRewardSet> bundles(fightNS::GameConfigData::getInstance()->m_CommonRewardSet,
                                          {bundle(9401, 0, {{70010, 5}, {89999, 2}, {70011, 9}}, 2),
                                           bundle(9402, 1, {{10001, 1}, {10002, 1}, {10003, 1}, {10004, 1}}, 4)});
    me()->setAttr(fightNS::ATTR_JOB, 3);
    storeSettings(562, Kind::Recharge, {{1, "%d", 0, 10, 9401, {70011, 89999, 70010}, {4, 6}},
                                        {2, "%d", 0, 20, 9402, {}, {}},
                                        {3, "%d", 0, 30, 9999, {70010}, {1}}});
    BuyGoldLayer* tab = open<BuyGoldLayer>(false);
    ASSERT_NE(tab, nullptr);
    frame();
    ASSERT_NE(rowOf(tab, 1), nullptr);
    EXPECT_EQ(rowOf(tab, 1)->getItems(), (Items{{70010, 5}, {89999, 2}, {70011, 4}, {89999, 6}}));
    EXPECT_EQ(rowOf(tab, 2)->getItems(), (Items{{10003, 1}}));
    EXPECT_EQ(rowOf(tab, 3)->getItems(), (Items{{70010, 1}}));
    EXPECT_EQ(title(rowOf(tab, 2)), "20");
}

// Before the first record every row is out of reach; the description and dates show.
TEST_F(BuyGoldTab, BeforeTheFirstRecordEveryRowIsNotEarned) {
    storeSettings(562, Kind::Recharge, {{1, "buy %d", 0, 10, 0, {}, {}}, {2, "%s%n", 0, 20, 0, {}, {}}});
    ActivityWorld::RewardRecord record;
    record.available = {1, 2};
    record.received = {1};
    setRecord(563, record);
    server_.activities().setMode(563, AnswerMode::Withhold);
    BuyGoldLayer* tab = open<BuyGoldLayer>(false);
    ASSERT_NE(tab, nullptr);
    frame();
    EXPECT_EQ(rowOf(tab, 1)->getRecvState(), ActiveRewardCell::NotEarned);
    EXPECT_EQ(title(rowOf(tab, 1)), "buy 10");
    EXPECT_EQ(title(rowOf(tab, 2)).rfind("20", 0), 0u);
    EXPECT_EQ(text(tab, "Neirong1"), "recharge");
    EXPECT_EQ(text(tab, "label2"), "2015年3月1日 - 2015年3月9日");
    EXPECT_FALSE(tab->node("bottomTip")->isVisible());
    // Listed as both, a row is claimable.
    server_.activities().setMode(563, AnswerMode::Normal);
    tab->sendGetRewardRecord();
    ASSERT_TRUE(pump([&] { return !tab->getReceivedIds().empty(); }, 30000));
    EXPECT_EQ(rowOf(tab, 1)->getRecvState(), ActiveRewardCell::Claimable);
}

// The claim answer carries the new lists: the row plays the reward and is shown claimed; a
// refused claim plays nothing and the row stays pending.
TEST_F(BuyGoldTab, AClaimPlaysTheRewardOnlyWhenTheServerGrantsIt) {
    openWindow();
    storeSettings(562, Kind::Recharge, {{1, "%d", 0, 10, 0, {70010}, {5}}, {2, "%d", 0, 20, 0, {89999}, {1}}});
    ActivityWorld::RewardRecord record;
    record.available = {1, 2};
    setRecord(563, record);
    ActivityWorld w = server_.activities().world();
    w.claimResult = 7;
    server_.activities().setWorld(w);
    BuyGoldLayer* tab = open<BuyGoldLayer>(false);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(pump([&] { return tab->getAvailableIds().size() == 2; }, 30000));
    {
        Heard answers(566);
        tapNode(rowOf(tab, 1)->node("btn"));
        ASSERT_TRUE(pump([&] { return answers.count == 1; }, 30000));
    }
    EXPECT_EQ(tab->getPendingRow(), rowOf(tab, 1));
    EXPECT_EQ(rowOf(tab, 1)->getRecvState(), ActiveRewardCell::Claimable);
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(75, false), nullptr);

    w.claimResult = 0;
    server_.activities().setWorld(w);
    tapNode(rowOf(tab, 2)->node("btn"));
    ASSERT_TRUE(pump([&] { return tab->getReceivedIds() == std::vector<int>{2}; }, 30000));
    auto* popup = dynamic_cast<fightNS::CommonRewardTipMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(75, false));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItemId(0), 89999);
    EXPECT_EQ(rowOf(tab, 2)->getRecvState(), ActiveRewardCell::Claimed);
    EXPECT_EQ(rowOf(tab, 1)->getRecvState(), ActiveRewardCell::Claimable);
}

TEST_F(BuyGoldTab, GoOpensTheGoldPurchaseAndAPurchaseAsksTheRecordAgain) {
    storeSettings(562, Kind::Recharge, {{1, "%d", 0, 10, 0, {}, {}}});
    BuyGoldLayer* tab = open<BuyGoldLayer>(false);
    ASSERT_NE(tab, nullptr);
    int shows = 0;
    struct Count {
        int* n;
        void on(TEvent*) { ++*n; }
    } count{&shows};
    TEventHandle<Count> handle(&count, &Count::on);
    TMessage::getInstance()->listenMsg(353, handle);
    tapNode(tab->node("goBtn"));
    TMessage::getInstance()->removeMsg(353, handle);
    EXPECT_EQ(shows, 1);
    EXPECT_NE(fightNS::TowerMediatorManager::getInstance()->getMediator(77, false), nullptr);

    const size_t before = sent(563);
    TMessage::getInstance()->sendMsg(656);
    EXPECT_TRUE(pump([&] { return sent(563) > before; }, 30000));
}
