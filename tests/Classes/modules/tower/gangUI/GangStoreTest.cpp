// The guild store (town screen 115) opened by the main screen's store building, its buy dialog
// (40) and its paid refresh, over the local game server.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "CommonAnswer.pb.h"
#include "GangMainFixture.h"
#include "GuildShopListAnswer.pb.h"
#include "GuildShopBuyRequest.pb.h"
#include "ListBagRequest.pb.h"
#include "comm/TMessage.h"
#include "game/HeldRequests.h"
#include "modules/tower/ui/gangUI/GangStoreMVC.h"
#include "modules/tower/ui/shop/MysteryShopBuyMediator.h"

namespace gangtest {
namespace {

constexpr int kItem = 70010, kHenchman = 101001, kNoAvatarHenchman = 101002, kEquip = 10001;

tagGuildStoreSet good(int id, int itemId, int count, int price) {
    tagGuildStoreSet r = tableRow<tagGuildStoreSet>(id);
    r.itemId = itemId;
    r.count = count;
    r.price = price;
    return r;
}

tagShopUseDiamondSet refreshPrice(int id, int gold) {
    tagShopUseDiamondSet r = tableRow<tagShopUseDiamondSet>(id);
    r.guildRefreshPrice = gold;
    return r;
}

template <class T>
T rowNamed(int id, const char* name) {
    T r = tableRow<T>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}

class GangStore : public GangMainScreens {
protected:
    void SetUp() override {
        GangMainScreens::SetUp();
        std::vector<tagChinese> rows;
        for (int id : {47, 245, 271}) rows.push_back(textRow(id, ("t" + std::to_string(id)).c_str()));
        rows.push_back(textRow(524, "cost:"));
        setRows(tables().m_Chinese, rows);
        // Rows 1 to 4 goods of three kinds; row 5 a henchman without an avatar row.
        setRows(tables().m_GuildStoreSet, {good(1, kItem, 5, 20), good(2, kHenchman, 1, 300), good(3, kEquip, 1, 50),
                                           good(4, kItem, 2, 10), good(5, kNoAvatarHenchman, 1, 5)});
        setRows(tables().m_ItemAttrSet, {rowNamed<tagItemAttrSet>(kItem, "shard")});
        setRows(tables().m_EquipAttrSet, {rowNamed<tagEquipAttrSet>(kEquip, "sword")});
        tagMachaiExSet henchman = rowNamed<tagMachaiExSet>(kHenchman, "flame");
        henchman.avatarId = 801;
        tagMachaiExSet orphan = rowNamed<tagMachaiExSet>(kNoAvatarHenchman, "orphan");
        orphan.avatarId = 999;
        setRows(tables().m_MachaiExSet, {henchman, orphan});
        setRows(tables().m_AvatarResSet, {tableRow<tagAvatarResSet>(801)});
        setRows(tables().m_ShopUseDiamondSet, {refreshPrice(1, 10), refreshPrice(2, 20), refreshPrice(3, 30),
                                               refreshPrice(4, 40), refreshPrice(5, 50)});
        setAttr(fightNS::ATTR_DIAMOND, 1234);
        world_.shopPrices = {{1, 20}, {2, 300}, {3, 50}, {4, 10}, {5, 5}};
        offer({{1, 1}, {2, 1}, {3, 0}});
        inGuild({member(kOwnId, 0)});  // own contribution 55
        openMain();
    }
    void offer(std::vector<std::pair<uint32_t, uint32_t>> goods, uint32_t refreshes = 0) {
        world_.shopOffer = std::move(goods);
        world_.refreshTimes = refreshes;
        serve();
    }
    static fightNS::GangStoreMediator* store() {
        return dynamic_cast<fightNS::GangStoreMediator*>(townScreens()->getMediator(115, false));
    }
    static fightNS::MysteryShopBuyMediator* buyDialog() {
        return dynamic_cast<fightNS::MysteryShopBuyMediator*>(townScreens()->getMediator(40, false));
    }
    // As a player does: the store building, then the offer in.
    void openStore() {
        const size_t offers = sentCount(338);
        tapNode(main()->building(fightNS::kGangStore));
        ASSERT_NE(store(), nullptr);
        waitSent(338, offers + 1);
        ASSERT_TRUE(pump([&] { return sentCount(26) >= 2; })) << "no bag refresh after the offer";
        frames(5);
    }
    fightNS::GangStoreNode& cell(int k) const { return store()->cells()[static_cast<size_t>(k)]; }
    std::string text(const char* name) const { return labelText(named(store()->getView(), name)); }
    std::string cellText(const char* pattern, int k) const {
        char name[24];
        std::snprintf(name, sizeof name, pattern, k);
        return text(name);
    }
    void tapCell(int k) {
        frames(30);  // a dialog closed before plays its way out, taking touches till then
        tapNode(cell(k).getButton());
    }
    void buyFromCell(int k) {
        tapCell(k);
        ASSERT_NE(buyDialog(), nullptr);
        tapNode(named(buyDialog()->getView(), "sureBtn"));
    }
    // Waits until the server has had `count` offer requests in all and the client its answer.
    void waitOffers(size_t count) {
        ASSERT_TRUE(pump([&] { return sentCount(338) >= count; })) << "no offer request " << count;
        flushed();
        frames(5);
    }
};

TEST_F(GangStore, OpensFromTheStoreBuildingWithTheOfferTheContributionAndTheDiamonds) {
    const size_t bags = sentCount(26);
    openStore();
    EXPECT_EQ(sentAt<ListBagRequest>(26, bags).bagtype(), 1u);  // asked before the screen came
    EXPECT_EQ(sentAt<ListBagRequest>(26, bags + 1).bagtype(), 1u);  // and again on the offer
    EXPECT_EQ(text("diamondNum"), "55");
    EXPECT_EQ(text("diaNum"), "1,234");
    struct Cell {
        bool shown, soldOut;
        const char *name, *price, *count;
    } const want[] = {{true, false, "shard", "x20", "x5"},
                      {true, false, "flame", "x300", "x1"},
                      {true, true, "sword", "x50", "x0"},
                      {false, false, "", "", ""},
                      {false, false, "", "", ""},
                      {false, false, "", "", ""}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cell(k).getNode()->isVisible(), want[k].shown);
        if (!want[k].shown) continue;
        EXPECT_EQ(cell(k).IsSoldOut(), want[k].soldOut);
        EXPECT_EQ(named(store()->getView(), ("iconSellOut" + std::to_string(k)).c_str())->isVisible(), want[k].soldOut);
        EXPECT_EQ(cellText("E_name%d", k), want[k].name);
        EXPECT_EQ(cellText("txtCoin%d", k), want[k].price);
        EXPECT_EQ(cellText("txtNumber%d", k), want[k].count);
    }
    if (render()) savePicture("guild_store");
}

TEST_F(GangStore, IdZeroAndRowsMissingFromTheTableAreHiddenOrLeftAsTheyWere) {
    openStore();
    const std::string before = cellText("E_name%d", 1);
    // Place 0 id 0 (hidden among shown ones), place 1 a row the table lacks, place 2 a henchman
    // without an avatar row: both keep what they showed.
    offer({{0, 1}, {77, 1}, {5, 1}, {4, 1}});
    const size_t offers = sentCount(338);
    TMessage::getInstance()->sendMsg(1539);
    waitOffers(offers + 1);
    EXPECT_FALSE(cell(0).getNode()->isVisible());
    EXPECT_TRUE(cell(1).getNode()->isVisible());
    EXPECT_EQ(cellText("E_name%d", 1), before);
    EXPECT_EQ(cellText("E_name%d", 2), "sword");
    EXPECT_EQ(cellText("E_name%d", 3), "shard");
    EXPECT_EQ(cellText("txtCoin%d", 3), "x10");
}

TEST_F(GangStore, BuyingSendsTheRowLowersTheContributionAtOnceAndAsksForTheOfferAgain) {
    openStore();
    tapCell(0);
    fightNS::MysteryShopBuyMediator* dialog = buyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getRowId(), 1);
    EXPECT_EQ(dialog->getItemId(), kItem);
    EXPECT_EQ(labelText(named(dialog->getView(), "txtNumber")), "x5");
    EXPECT_EQ(labelText(named(dialog->getView(), "txtCoin")), "20");
    EXPECT_TRUE(named(dialog->getView(), "Guild_store")->isVisible());
    EXPECT_FALSE(named(dialog->getView(), "iconGold")->isVisible());
    const size_t offers = sentCount(338);
    LocalPosts refreshed({1502});
    tapNode(named(dialog->getView(), "sureBtn"));
    EXPECT_EQ(buyDialog(), nullptr);
    EXPECT_EQ(sentAt<GuildShopBuyRequest>(340, 0).itemid(), 1u);
    ASSERT_TRUE(pump([&] { return text("diamondNum") == "35"; })) << text("diamondNum");
    EXPECT_EQ(mainText("personal"), "35");
    waitOffers(offers + 1);
    EXPECT_TRUE(cell(0).IsSoldOut());  // the server sold it out
    EXPECT_EQ(cellText("txtNumber%d", 0), "x0");
}

// The answer counts for the purchase it answers, whatever cell was tapped since, and only once.
TEST_F(GangStore, AnAnswerLowersTheContributionByThePurchaseItAnswersAndOnlyOnce) {
    openStore();
    server_.setSilent(true);
    buyFromCell(0);  // 20 of 55: sent
    waitSent(340, 1);
    buyFromCell(1);  // 300: refused in the dialog, but the last cell tapped
    EXPECT_EQ(noticeText(), "t245");
    const size_t offers = sentCount(338);
    CommonAnswer accepted;
    accepted.set_result(0);
    ASSERT_TRUE(server_.sendMessage(341, accepted));
    ASSERT_TRUE(pump([&] { return sentCount(338) > offers; })) << "the accepted purchase asks for no offer";
    frames(2);
    EXPECT_EQ(text("diamondNum"), "35");

    ASSERT_TRUE(server_.sendMessage(341, accepted));  // the same answer again
    GuildShopListAnswer later;  // behind it: once drawn, the repeat has been read
    later.add_itemid(4);
    later.add_itemtimes(1);
    ASSERT_TRUE(server_.sendMessage(339, later));
    ASSERT_TRUE(pump([&] { return !cell(1).getNode()->isVisible(); }));
    EXPECT_EQ(text("diamondNum"), "35");
    flushed();
    EXPECT_EQ(sentCount(338), offers + 1);
    server_.setSilent(false);
}

// A second purchase before the answer sends nothing, and the answer is charged the purchase that
// went out, not the cell tapped last; then the next purchase goes.
TEST_F(GangStore, ASecondPurchaseBeforeTheAnswerSendsNothing) {
    offer({{1, 1}, {4, 1}});
    openStore();
    server_.setSilent(true);
    buyFromCell(0);  // row 1 at 20
    waitSent(340, 1);
    buyFromCell(1);  // row 4 at 10
    flushed();
    ASSERT_EQ(sentCount(340), 1u);
    heard_.listen(341);
    CommonAnswer accepted;
    accepted.set_result(0);
    ASSERT_TRUE(server_.sendMessage(341, accepted));
    ASSERT_TRUE(pump([&] { return !heard_.withId(341).empty(); })) << "no answer 341";
    frames(2);
    EXPECT_EQ(hub()->getCurrentGang()->PersonalContribute, 35u);
    EXPECT_EQ(text("diamondNum"), "35");
    buyFromCell(1);
    waitSent(340, 2);
    EXPECT_EQ(sentAt<GuildShopBuyRequest>(340, 1).itemid(), 4u);
    server_.setSilent(false);
}

// What becomes of a first purchase (row 1 at 20) before a second (row 4 at 10) is answered.
enum class FirstPurchase { SendRefused, LostWithTheLink, AnswerRefused, HeldOverADrop };

struct QueueCase {
    const char* name;
    FirstPurchase first;
};

class GangStoreQueue : public GangStore, public ::testing::WithParamInterface<QueueCase> {
protected:
    void SetUp() override {
        GangStore::SetUp();
        if (HasFatalFailure()) return;
        offer({{1, 1}, {4, 1}});
        heard_.listen(341);
        wasInGame_ = fightNS::HeldRequests::instance().inGame();
        // A re-login an earlier test left under way would hold what the closed gate refuses.
        fightNS::HeldRequests::instance().dropAll("a test of its own");
    }
    void TearDown() override {
        fightNS::HeldRequests::instance().dropAll("the test ends");
        fightNS::HeldRequests::instance().setInGame(wasInGame_);
        tool_->m_loginGate.store(true);
        server_.setSilent(false);
        GangStore::TearDown();
    }
    static void linkLost() {
        int lost = 1;
        TMessage::getInstance()->sendMsg(906, &lost);
    }
    // As the link does on a drop: each request out meets its fate (933), then 906.
    static void dropReported() {
        fightNS::HeldRequests::instance().setInGame(true);
        fightNS::HeldRequests::instance().onLinkLost({});
        linkLost();
    }
    void answer(uint32_t result) {
        const size_t before = heard_.withId(341).size();
        CommonAnswer a;
        a.set_result(result);
        ASSERT_TRUE(server_.sendMessage(341, a));
        ASSERT_TRUE(pump([&] { return heard_.withId(341).size() > before; })) << "no answer 341";
        frames(2);
    }
    bool wasInGame_ = false;
};

// The answer to the second purchase costs its own price, whatever became of the first: a send
// the endpoint refused, one the link carried before it dropped, a refused answer, or the second
// held over the drop and sent again after the re-login.
TEST_P(GangStoreQueue, TheSecondPurchaseIsChargedItsOwnPrice) {
    openStore();
    server_.setSilent(true);
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    switch (GetParam().first) {
        case FirstPurchase::SendRefused:
            tool_->m_loginGate.store(false);  // a new link not logged in: nothing goes out
            buyFromCell(0);
            tool_->m_loginGate.store(true);
            flushed();
            ASSERT_EQ(sentCount(340), 0u);
            buyFromCell(1);
            break;
        case FirstPurchase::LostWithTheLink:
            buyFromCell(0);
            waitSent(340, 1);
            dropReported();
            held.resendAfterRelogin();  // the re-login kept nothing
            buyFromCell(1);
            break;
        case FirstPurchase::AnswerRefused:
            buyFromCell(0);
            waitSent(340, 1);
            answer(7);
            EXPECT_EQ(text("diamondNum"), "55");
            buyFromCell(1);
            break;
        case FirstPurchase::HeldOverADrop:
            buyFromCell(0);
            waitSent(340, 1);
            dropReported();
            tool_->m_loginGate.store(false);  // the new link waits for its login
            buyFromCell(1);
            ASSERT_EQ(held.kept().size(), 1u);
            linkLost();  // the connect failed
            tool_->m_loginGate.store(true);
            held.resendAfterRelogin();
            break;
    }
    waitSent(340, GetParam().first == FirstPurchase::SendRefused ? 1 : 2);
    EXPECT_EQ(sentAt<GuildShopBuyRequest>(340, sentCount(340) - 1).itemid(), 4u);
    answer(0);
    EXPECT_EQ(text("diamondNum"), "45");
    EXPECT_EQ(hub()->getCurrentGang()->PersonalContribute, 45u);
}

INSTANTIATE_TEST_SUITE_P(Purchases, GangStoreQueue, ::testing::Values(
    QueueCase{"sendRefused", FirstPurchase::SendRefused},
    QueueCase{"lostWithTheLink", FirstPurchase::LostWithTheLink},
    QueueCase{"answerRefused", FirstPurchase::AnswerRefused},
    QueueCase{"heldOverADrop", FirstPurchase::HeldOverADrop}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangStore, TooLittleContributionARefusedPurchaseAndAStoreGoneBuyNothing) {
    openStore();
    // 300 against 55: notice 245, the dialog goes, nothing sent.
    buyFromCell(1);
    EXPECT_EQ(noticeText(), "t245");
    EXPECT_EQ(buyDialog(), nullptr);
    flushed();
    EXPECT_EQ(sentCount(340), 0u);
    // A refused purchase changes nothing on the screen.
    world_.results[341] = 7;
    serve();
    const size_t offers = sentCount(338);
    buyFromCell(0);
    waitSent(340, 1);
    flushed();
    frames(5);
    EXPECT_EQ(text("diamondNum"), "55");
    EXPECT_EQ(sentCount(338), offers);
    // The store released while its dialog is open: the buy button sends nothing.
    tapCell(0);
    ASSERT_NE(buyDialog(), nullptr);
    townScreens()->releaseMediator(115);
    tapNode(named(buyDialog()->getView(), "sureBtn"));
    flushed();
    EXPECT_EQ(sentCount(340), 1u);
}

TEST_F(GangStore, ASoldOutCellIgnoresTouchesAndATouchEndsOnTheCellUnderTheFinger) {
    openStore();
    tapCell(2);  // sold out
    EXPECT_EQ(buyDialog(), nullptr);
    const cocos2d::Vec2 from = centreOf(cell(0).getButton()), to = centreOf(cell(1).getButton());
    began(from.x, from.y);
    ended(to.x, to.y);
    ASSERT_NE(buyDialog(), nullptr);
    EXPECT_EQ(buyDialog()->getRowId(), 2);
}

// The refresh dialog prices row min(refreshes + 1, rows) and checks the purse against the same
// row; gold equal to the price is enough.
struct RefreshCase {
    const char* name;
    uint32_t refreshes;
    int gold;
    const char* shown;
    bool sent;
};

class GangStoreRefresh : public GangStore, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(GangStoreRefresh, PricesAndChecksTheSameRow) {
    const RefreshCase& c = GetParam();
    offer({{1, 1}}, c.refreshes);
    setAttr(fightNS::ATTR_GOLD, c.gold);
    openStore();
    LocalPosts exchange({353});
    press(store()->getView(), "onRenovateClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(labelText(named(dialog()->getView(), "label2")), "t47");
    EXPECT_EQ(labelText(named(dialog()->getView(), "label3")), c.shown);
    const size_t offers = sentCount(338);
    press(dialog()->getView(), "onCertainClick");
    EXPECT_TRUE(dialog() == nullptr || !dialog()->isVisiable());
    flushed();
    EXPECT_EQ(sentCount(342), c.sent ? 1u : 0u);
    if (c.sent) {
        waitOffers(offers + 1);  // 343 0 asks for the offer again
    } else {
        EXPECT_EQ(noticeText(), "t271");
        EXPECT_EQ(exchange.of(353).size(), 1u);
        EXPECT_NE(townScreens()->getMediator(77, false), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, GangStoreRefresh, ::testing::Values(
    RefreshCase{"firstRefreshGoldEqual", 0, 10, "cost:10", true},
    RefreshCase{"firstRefreshGoldShort", 0, 9, "cost:10", false},
    // Past the third row both read row 4 (the check once stopped at row 3 and let 30 pass).
    RefreshCase{"fourthRow", 3, 39, "cost:40", false},
    RefreshCase{"pastTheLastRow", 9, 50, "cost:50", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Two confirmed refreshes before the answer send one.
TEST_F(GangStore, ASecondRefreshBeforeTheAnswerSendsNothing) {
    offer({{1, 1}}, 0);
    setAttr(fightNS::ATTR_GOLD, 1000);
    openStore();
    for (int tap = 0; tap < 2; ++tap) {
        press(store()->getView(), "onRenovateClick");
        ASSERT_NE(dialog(), nullptr) << tap;
        press(dialog()->getView(), "onCertainClick");
    }
    flushed();
    EXPECT_EQ(sentCount(342), 1u);
}

TEST_F(GangStore, CancellingTheRefreshOnlyHidesTheDialog) {
    openStore();
    press(store()->getView(), "onRenovateClick");
    ASSERT_NE(dialog(), nullptr);
    press(dialog()->getView(), "onCancelClick");
    EXPECT_TRUE(dialog() == nullptr || !dialog()->isVisiable());
    flushed();
    EXPECT_EQ(sentCount(342), 0u);
}

TEST_F(GangStore, DamagedOffersDrawWhatTheyCanAndCloseDoesNotCrash) {
    openStore();
    // Eight goods for six places: the first six show.
    offer({{1, 1}, {4, 1}, {1, 1}, {4, 1}, {1, 1}, {4, 1}, {1, 1}, {4, 1}});
    const size_t offers = sentCount(338);
    TMessage::getInstance()->sendMsg(1539);
    waitOffers(offers + 1);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(cell(k).getNode()->isVisible()) << k;
    tapNode(store()->getClose());
    EXPECT_EQ(store(), nullptr);
}

}  // namespace
}  // namespace gangtest
