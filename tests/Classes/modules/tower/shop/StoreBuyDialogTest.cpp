// The buy dialog (town 40) opened by the store: the good shown with the owned count, the price
// and currency of each store tab, the purse checks (equal is enough) and their prompts and
// notices, and a purchase end to end: 208 goes out, 209 lowers the good's count and the
// server's 48 lowers the gold shown.
#include <gtest/gtest.h>

#include "MallBuyRequest.pb.h"
#include "MallListAnswer.pb.h"
#include "ShopItemData.pb.h"
#include "comm/TMessage.h"
#include "game/BagItems.h"
#include "game/HeldRequests.h"
#include "modules/tower/ui/shop/JinDouTipMVCMediator.h"
#include "StoreFixture.h"
#include "support/RequestReports.h"

namespace {

using namespace storetest;

constexpr int kGoods = 70003;

class StoreBuyDialog : public StoreScreen {
protected:
    void SetUp() override {
        StoreScreen::SetUp();
        if (HasFatalFailure()) return;
        tagItemAttrSet goods = item(kGoods, "Crystal", 2);
        std::snprintf(goods.desc, sizeof goods.desc, "%s", "Shines");
        items({goods, item(kMaterial, "Badge", 1)});
        goldGoods({goldGood(1, kGoods, 100, 0, 80), goldGood(2, kGoods, 0, 30, 25), goldGood(3, kGoods, 100, 0, 0)});
        world_.lists[1] = {Good{1, 5, 0, 80, 0}, Good{2, 3}, Good{3, 2, 0, 100, 0}};
    }
    // The store open on the gold list and the dialog on tile `i`.
    fightNS::MysteryShopBuyMediator* openOn(int i) {
        open();
        tapTile(i);
        return buyDialog();
    }
    static std::string label(const char* name) { return textOf(buyDialog()->getView()->getRegisterNodeByName(name)); }
    static bool iconShown(const char* name) { return buyDialog()->getView()->getRegisterNodeByName(name)->isVisible(); }
    // The dialog set on a row of another tab, as the store would on that tab.
    void onTab(int tab, int row) {
        screen()->setTab(tab);
        buyDialog()->initData(row, kGoods, 1, 49);
    }
    static constexpr int kMaterial = 70009;
};

TEST_F(StoreBuyDialog, ShowsTheGoodItsOwnedCountAndTheGoldTabsPrice) {
    HoldingsWorld h = server_.holdings().world();
    h.bags[1].items = {{0, kGoods, 4}};
    server_.holdings().setWorld(h);
    fightNS::GameServerData::getInstance()->getBagItems()->RequestBagData(1);
    ASSERT_TRUE(pump([] { return fightNS::GameServerData::getInstance()->getBagItems()->getNumByTypeAndID(kGoods, 1) == 4; }));
    ASSERT_NE(openOn(0), nullptr);
    EXPECT_EQ(label("txtItemName"), "Crystal");
    EXPECT_EQ(label("txtItemIntro"), "Shines");
    EXPECT_EQ(label("txtNumber"), "x5");
    EXPECT_EQ(label("txtNumber2"), "Owned 4");
    EXPECT_EQ(label("txtCoin"), "80") << "the sale price is charged";
    EXPECT_TRUE(iconShown("iconGold"));
    EXPECT_FALSE(iconShown("arenaGold"));
    if (render()) savePicture("store_buy_dialog");
}

TEST_F(StoreBuyDialog, TheGoldTabsChecksPassAtEqualityAndPromptOtherwise) {
    const struct {
        const char* name;
        int tile;
        int gold, diamonds;
        bool sends;
        unsigned prompt;  // the screen opened instead, 0 for none
    } cases[] = {{"goldEqual", 0, 80, 0, true, 0},     {"goldShort", 0, 79, 0, false, 95},
                 {"diamondsEqual", 1, 0, 25, true, 0}, {"diamondsShort", 1, 0, 24, false, 94}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        me()->setAttr(fightNS::ATTR_GOLD, c.gold);
        me()->setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
        const size_t before = sent(208);
        const int heard = answers_;
        tapTile(c.tile);
        ASSERT_NE(buyDialog(), nullptr);
        buyDialog()->getView()->getDispatcher()->dispatchEventWith("onBuyClick");
        flushed();
        EXPECT_EQ(sent(208), before + (c.sends ? 1 : 0));
        // The next purchase waits for this one's answer.
        if (c.sends) {
            ASSERT_TRUE(pump([&] { return answers_ > heard; }, 30000)) << "no purchase answer";
        }
        EXPECT_EQ(buyDialog() == nullptr, c.sends) << "the dialog goes only with the purchase";
        if (c.prompt != 0) {
            EXPECT_NE(town()->getMediator(c.prompt, false), nullptr);
            town()->releaseMediator(c.prompt);
        }
        if (buyDialog() != nullptr) town()->releaseMediator(40);
        frames(30);
        if (c.sends) {
            MallBuyRequest asked;
            ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(208).back().body));
            EXPECT_EQ(asked.flag(), 1u);
            EXPECT_EQ(asked.id(), static_cast<uint32_t>(c.tile + 1));
        }
    }
}

TEST_F(StoreBuyDialog, OtherTabsCheckTheirOwnPurse) {
    fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
    tagMallDiamondSet free = tableRow<tagMallDiamondSet>(21);
    free.itemId = kGoods;
    auto diamondRows = rows(t->m_MallDiamondSet, std::vector<tagMallDiamondSet>{free});
    tagMysteryShopSet beans = tableRow<tagMysteryShopSet>(71);
    beans.itemId = kGoods;
    beans.beanPrice = 30;
    auto mysteryRows = rows(t->m_MysteryShopSet, std::vector<tagMysteryShopSet>{beans});
    tagMallScoreSet points = tableRow<tagMallScoreSet>(51);
    points.itemId = kGoods;
    points.otherPrice = 40;
    auto pointRows = rows(t->m_MallScoreSet, std::vector<tagMallScoreSet>{points});
    tagEquipExchangeSet exchange = tableRow<tagEquipExchangeSet>(61);
    exchange.goodsId = kGoods;
    exchange.priceItem = kMaterial;
    exchange.priceCount = 2;
    auto exchangeRows = rows(t->m_EquipExchangeSet, std::vector<tagEquipExchangeSet>{exchange});
    ASSERT_NE(openOn(0), nullptr);

    onTab(2, 21);  // no price at all: nothing to check
    const int before = answers_;
    buyDialog()->buy();
    waitList(before);
    EXPECT_EQ(buyDialog(), nullptr);
    MallBuyRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(208).back().body));
    EXPECT_EQ(asked.flag(), 2u);
    EXPECT_EQ(asked.id(), 21u);

    // The purchase's answer (209, flag 2) emptied the gold tiles: the gold list again.
    auto goldTileAgain = [this] {
        frames(30);  // the dialog's close effect still covers the store
        screen()->setTab(1);
        answer(0, 1, {{1, 5}});
        tapTile(0);
    };
    const struct {
        const char* name;
        int tab, row;
        const char* notice;
    } refusals[] = {{"points", 5, 51, "Too few points"}, {"materials", 6, 61, "Too few materials"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        goldTileAgain();
        ASSERT_NE(buyDialog(), nullptr);
        onTab(r.tab, r.row);
        buyDialog()->buy();
        EXPECT_EQ(towntest::notice(), r.notice);
        EXPECT_NE(buyDialog(), nullptr) << "the dialog stays";
        town()->releaseMediator(40);
        frames(30);
    }
    EXPECT_EQ(sent(208), 1u);

    me()->setAttr(fightNS::ATTR_JIN_DOU, 29);
    goldTileAgain();
    ASSERT_NE(buyDialog(), nullptr);
    onTab(7, 71);
    EXPECT_EQ(label("txtCoin"), "30") << "no gold or diamond price: the beans";
    EXPECT_TRUE(iconShown("Jindou"));
    buyDialog()->buy();
    auto* tip = dynamic_cast<fightNS::JinDouTipMVCMediator*>(town()->getMediator(159, false));
    ASSERT_NE(tip, nullptr) << "short of beans: the bean tip";
    EXPECT_TRUE(tip->node("jindou1")->isVisible()) << "the gold-bean notice";
    EXPECT_FALSE(tip->node("MingGe1")->isVisible());
    flushed();
    EXPECT_EQ(sent(208), 1u);
}

TEST_F(StoreBuyDialog, APurchaseLowersTheCountAndTheGold) {
    PlayerWorld purse = server_.playerWorld().world();
    purse.attrs[37] = 1000;  // the server's gold: 48 tells the client 920 after the sale price of 80
    server_.playerWorld().setWorld(purse);
    ASSERT_NE(openOn(0), nullptr);
    const int before = answers_;
    buyDialog()->getView()->getDispatcher()->dispatchEventWith("onBuyClick");
    waitList(before);
    ASSERT_TRUE(pump([] { return textOf(screen()->node("goldNum")) == "920"; }, 30000)) << textOf(screen()->node("goldNum"));
    EXPECT_EQ(textOf(tile("num", 0, 1)), "x4");
    EXPECT_EQ(screen()->getModle()->goods[0].count, 4);
    EXPECT_EQ(server_.shop().world().lists[1][0].boughtCount, 1u);
}

// What reaches the client between two purchases from the store, and whether the second goes out.
struct BetweenBuys {
    const char* name;
    int answerResult;  // the purchase's answer (209 on the gold tab) with this result, -1 for none
    int reportedId;    // a report after a drop naming this request, 0 for none
    size_t purchases;  // what the server has after the second buy
};

class StorePurchaseOut : public StoreBuyDialog, public ::testing::WithParamInterface<BetweenBuys> {};

// A purchase spends the purse: the dialog goes with the tap, so a second dialog opened before the
// answer must buy nothing; the answer, a refusal or the request's report after a drop opens the store.
TEST_P(StorePurchaseOut, ASecondBuyBeforeTheAnswerSendsNothing) {
    const BetweenBuys& c = GetParam();
    open();
    server_.shop().setMode(208, AnswerMode::Withhold);
    auto buyOnTile0 = [this] {
        tapTile(0);
        ASSERT_NE(buyDialog(), nullptr);
        buyDialog()->getView()->getDispatcher()->dispatchEventWith("onBuyClick");
        frames(30);  // the dialog's close effect still covers the store
    };
    buyOnTile0();
    buyOnTile0();
    flushed();
    EXPECT_EQ(sent(208), 1u);
    if (c.answerResult >= 0) {
        MallListAnswer a;
        a.set_result(static_cast<uint32_t>(c.answerResult));
        a.set_flag(1);
        ShopItemData* d = a.add_item();
        d->set_id(1);
        d->set_count(4);
        d->set_boughtcount(1);
        const int heard = answers_;
        ASSERT_TRUE(server_.sendMessage(209, a));
        ASSERT_TRUE(pump([&] { return answers_ > heard; }, 30000)) << "no purchase answer";
        frames(2);
    }
    if (c.reportedId != 0) reportNoAnswer(c.reportedId);
    buyOnTile0();
    flushed();
    EXPECT_EQ(sent(208), c.purchases);
}

INSTANTIATE_TEST_SUITE_P(Between, StorePurchaseOut,
                         ::testing::Values(BetweenBuys{"Nothing", -1, 0, 1}, BetweenBuys{"AnotherRequestsReport", -1, 206, 1},
                                           BetweenBuys{"ItsAnswer", 0, 0, 2}, BetweenBuys{"ItsRefusal", 9, 0, 2},
                                           BetweenBuys{"ItsReportAfterADrop", -1, 208, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
