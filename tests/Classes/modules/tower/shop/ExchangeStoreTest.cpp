// The exchange store (town 194) over the store: its sheets of six and their page dots, the
// exchanges left before and after the server's flag-6 list (matched by row id), the icon's tips
// and the good's exchange popup, the return that closes the stores and the tabs that hand back
// to the store.
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "modules/common/ExchangeTipsMediator.h"
#include "modules/common/PageScrollView.h"
#include "modules/tower/ui/shop/ExchangeStoreMediator.h"
#include "StoreFixture.h"

namespace {

using namespace storetest;
using fightNS::ExchangeStoreMediator;

constexpr int kGoods = 70003, kMaterial = 70009;

// A row that trades 7 of kMaterial for 2 of kGoods, at most limit times; listed 0 keeps it out of
// the screen.
tagEquipExchangeSet exchangeRow(int id, int limit, int listed = 1) {
    tagEquipExchangeSet r = tableRow<tagEquipExchangeSet>(id);
    r.goodsId = kGoods;
    std::snprintf(r.name, sizeof r.name, "Good %d", id);
    r.goodsCount = 2;
    r.listed = listed;
    r.priceItem = kMaterial;
    r.priceCount = 7;
    r.limit = limit;
    return r;
}

class ExchangeStore : public StoreScreen {
protected:
    void SetUp() override {
        StoreScreen::SetUp();
        if (HasFatalFailure()) return;
        items({item(kGoods, "Crystal", 2), item(kMaterial, "Badge", 1)});
        goldGoods({goldGood(1, kGoods, 100, 0, 0)});
        world_.lists[1] = {Good{1, 5}};
    }
    void exchangeRows(int count, int limit = 5) {
        std::vector<tagEquipExchangeSet> list;
        for (int id = 1; id <= count; ++id) list.push_back(exchangeRow(100 + id, limit));
        list.push_back(exchangeRow(999, limit, 0));  // not listed
        // A plain assignment would build the new rows first and destroy the earlier ones after, so
        // the old table would be given back over the new rows.
        rows_.reset();  // the earlier rows give the table back first
        rows_ = rows(fightNS::GameConfigData::getInstance()->m_EquipExchangeSet, list);
    }
    // The store open, then its exchange button; the flag-6 list comes when `wait` says so.
    ExchangeStoreMediator* openExchange(bool wait = true) {
        open();
        // Read after open(), so that answers received during it do not count for the exchange
        // button.
        const int before = answers_;
        screen()->getView()->getDispatcher()->dispatchEventWith("onExchange");
        if (wait) waitList(before);
        return exchange();
    }
    static ExchangeStoreMediator* exchange() { return dynamic_cast<ExchangeStoreMediator*>(town()->getMediator(194, false)); }
    Rows<tagEquipExchangeSet> rows_;
};

TEST_F(ExchangeStore, SixGoodsMakeOnePageSevenTwoThirteenThree) {
    // Pages are the goods divided by six, rounded up: 7 gives 2 and 13 gives 3. The dots stand 30
    // apart, starting at -30 times half the pages, rounded down, so two pages sit at -30 and 0,
    // off centre, and three at -30, 0 and 30.
    const struct {
        int goods, pages;
        std::vector<float> dots;
    } cases[] = {{6, 1, {0}}, {7, 2, {-30, 0}}, {12, 2, {-30, 0}}, {13, 3, {-30, 0, 30}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        exchangeRows(c.goods);
        ExchangeStoreMediator* e = openExchange(false);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->pageCount(), c.pages);
        EXPECT_EQ(e->goods().size(), static_cast<size_t>(c.goods)) << "the unlisted row is left out";
        // The same check again as an ASSERT: with a wrong count the loop below would index past
        // c.dots or ask for a dot that is not there.
        ASSERT_EQ(e->pageCount(), c.pages);
        for (int p = 1; p <= c.pages; ++p) EXPECT_FLOAT_EQ(e->getDot(p)->getPositionX(), c.dots[static_cast<size_t>(p - 1)]) << p;
        // The mark of the current page is a child of its dot, so the number of children tells lit
        // from unlit.
        EXPECT_EQ(e->getDot(1)->getChildrenCount(), 1u) << "page 1 lit";
        if (c.pages > 1) {
            EXPECT_EQ(e->getDot(2)->getChildrenCount(), 0u);
        }
        town()->releaseAll();
        frames(30);
    }
}

TEST_F(ExchangeStore, TheExchangesLeftComeFromTheListByRowId) {
    exchangeRows(3, 5);
    // The list names its rows in another order than the table's.
    world_.lists[6] = {Good{103, 0, 5}, Good{101, 0, 3}};
    // Not waiting lets the labels be read in their state before the list.
    ExchangeStoreMediator* e = openExchange(false);
    ASSERT_NE(e, nullptr);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(textOf(e->sheetNode(1, "DuihuanTimes", k)), "0") << "none left before the list";
    EXPECT_EQ(textOf(e->sheetNode(1, "E_name", 1)), "Good 101");
    EXPECT_EQ(textOf(e->sheetNode(1, "txtCoin", 0)), "x7");
    EXPECT_EQ(textOf(e->sheetNode(1, "num", 1)), "x2");
    ASSERT_TRUE(pump([&] { return textOf(e->sheetNode(1, "DuihuanTimes", 1)) == "2"; }, 30000));
    auto colour = [&](int k) { return dynamic_cast<cocos2d::Label*>(e->sheetNode(1, "DuihuanTimes", k))->getColor(); };
    // Green is full and red is zero while some exchanges are left; with none left it is the
    // reverse.
    EXPECT_EQ(colour(1).g, 255);
    EXPECT_EQ(colour(1).r, 0);
    EXPECT_EQ(textOf(e->sheetNode(1, "DuihuanTimes", 3)), "0");
    EXPECT_EQ(colour(3).r, 255);
    EXPECT_EQ(colour(3).g, 0);
    EXPECT_EQ(textOf(e->sheetNode(1, "DuihuanTimes", 2)), "0") << "a row the list leaves out keeps its limit as bought";
    EXPECT_EQ(e->sheetNode(1, "itemNode", 4)->isVisible(), false) << "an empty place";
    if (render()) savePicture("exchange_store");
}

TEST_F(ExchangeStore, AListLongerThanSixtyIsReadUpToSixty) {
    exchangeRows(2, 5);
    std::vector<Good> list;
    // Ids 500 to 569 match no row of the table and only fill the list. Row 101 stands 71st; if it
    // were read, boughtCount would be 1 and not the limit of 5 that a row holds until the list
    // names it.
    for (uint32_t i = 0; i < 70; ++i) list.push_back(Good{500 + i, 0, 1});
    list.push_back(Good{101, 0, 1});  // past the sixtieth: not read
    world_.lists[6] = list;
    ExchangeStoreMediator* e = openExchange();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->goodById(101)->boughtCount, 5);
}

TEST_F(ExchangeStore, AnIconShowsItsTipsAndAGoodOpensTheExchange) {
    exchangeRows(2, 5);
    world_.lists[6] = {Good{101, 0, 1}, Good{102, 0, 0}};
    ExchangeStoreMediator* e = openExchange();
    ASSERT_NE(e, nullptr);
    frames(5);
    cocos2d::Sprite* icon = e->icons().front();
    // The icon's position is in its parent's space, while tap takes world coordinates.
    const cocos2d::Vec2 at = icon->getParent()->convertToWorldSpace(icon->getPosition());
    tap(at.x, at.y);
    EXPECT_NE(static_cast<fightNS::ExchangeStoreController*>(e->getControler())->getTips(), nullptr) << "the icon's tips";
    // The tap on the icon must not open the exchange popup as well.
    EXPECT_EQ(town()->getMediator(195, false), nullptr);
    town()->releaseMediator(74);
    frames(5);
    cocos2d::Node* good = e->sheetNode(1, "itemNode", 2);
    // The offset moves the tap off the node's own position, 100 right and 50 down, onto the good.
    const cocos2d::Vec2 on = good->getParent()->convertToWorldSpace(good->getPosition()) + cocos2d::Vec2(100, -50);
    tap(on.x, on.y);
    ASSERT_NE(town()->getMediator(195, false), nullptr) << "the good's exchange popup";
}

TEST_F(ExchangeStore, ReturnClosesBothStoresAndTheTabsHandBack) {
    exchangeRows(2, 5);
    ExchangeStoreMediator* e = openExchange();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(screen()->getTab(), 6);
    // Taken before the click, so that the request sent on going back to tab 5 shows as exactly one
    // more. flushed() has to come before the second count.
    const size_t asked = sent(204);
    e->getView()->getDispatcher()->dispatchEventWith("onJifenClick");
    EXPECT_EQ(exchange(), nullptr);
    ASSERT_NE(screen(), nullptr) << "the store stays";
    EXPECT_EQ(screen()->getTab(), 5);
    flushed();
    EXPECT_EQ(sent(204), asked + 1);
    screen()->getView()->getDispatcher()->dispatchEventWith("onExchange");
    // Town 41 is made here so that the return button has it to close along with the two stores.
    town()->getMediator(41, true)->registerTarget(scene_);
    // Looked up afresh, because the first close released the screen that e points to.
    exchange()->getView()->getDispatcher()->dispatchEventWith("onReturnClick");
    EXPECT_EQ(exchange(), nullptr);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(town()->getMediator(41, false), nullptr);
}

}  // namespace
