// The exchange store's confirmation (town 195) against the local game server: the row's goods
// and price with what the player owns, the checks of the buy button, the purchase 208 as the
// server got it, closing only on the server's acceptance (209), the icons' tips and the
// closing touches.
#include <string>
#include <vector>

#include "MallBuyRequest.pb.h"
#include "MallListAnswer.pb.h"
#include "PopupServerFixture.h"
#include "engine/Sprite.h"
#include "comm/TMessage.h"
#include "game/HeldRequests.h"
#include "game/MercenaryManager.h"
#include "modules/common/ExchangeTipsMediator.h"
#include "modules/common/TipNullLayerMediator.h"

namespace {

using fightNS::ExchangeTipsMediator;

constexpr uint16_t kBuy = 208;
constexpr int kTicket = 70020;
constexpr int kBadge = 70030;
// Chips are counted in the henchmen's bag and not among the ordinary items, so their tests need
// another way to give the player some.
constexpr int kChip = 78150;

tagItemAttrSet item(int id, const char* name, const char* desc) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    std::strncpy(r.desc, desc, sizeof(r.desc) - 1);
    std::strncpy(r.icon, "item_potion.png", sizeof(r.icon) - 1);
    return r;
}
// The limit is compared with the number already bought, which the tests hand to open().
tagEquipExchangeSet exchange(int id, int goods, int count, int currency, int price, int limit) {
    tagEquipExchangeSet r = tableRow<tagEquipExchangeSet>(id);
    r.goodsId = goods;
    r.goodsCount = count;
    r.priceItem = currency;
    r.priceCount = price;
    r.limit = limit;
    return r;
}

class ExchangeTips : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        auto& t = *fightNS::GameConfigData::getInstance();
        // The rows must be in place before a popup is opened, since it is filled from them. Text
        // 176 is a format whose %d takes the owned count.
        setRows(t.m_Chinese, {textRow(176, "Owned %d"), textRow(35, "Too few badges"), textRow(113, "Limit reached"),
                              textRow(677, "Exchanged")});
        setRows(t.m_ItemAttrSet, {item(kTicket, "Sweep ticket", "Sweeps a stage"), item(kBadge, "Honour badge", "Paid"),
                                  item(kChip, "Henchman chip", "A chip")});
        // 1: 3 tickets for 50 badges, at most 2; 2: the chip; 3: no limit at all; 4: goods of
        // no known kind; 5: a ticket of no item row.
        setRows(t.m_EquipExchangeSet,
                {exchange(1, kTicket, 3, kBadge, 50, 2), exchange(2, kChip, 1, kBadge, 10, 5),
                 exchange(3, kTicket, 1, kBadge, 50, 0), exchange(4, 5000, 1, kBadge, 10, 5),
                 exchange(5, 70099, 1, kBadge, 10, 5)});
    }
    // Opens the popup the way the tests need it: target first, then the data, then visible. It
    // returns a value, so it cannot use ASSERT; a wrong or missing screen is recorded by EXPECT
    // and gives null.
    ExchangeTipsMediator* open(int exchangeId, int bought) {
        auto* popup = dynamic_cast<ExchangeTipsMediator*>(townScreens()->getMediator(195, true));
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->registerTarget(parent_);
        popup->initData(exchangeId, bought);
        popup->setVisible(true);
        frames(10);  // the open effect settles
        return popup;
    }
    // Passes false, because asking whether the popup is open must not create it.
    static bool isOpen() { return townScreens()->getMediator(195, false) != nullptr; }
    static std::string label(ExchangeTipsMediator* popup, const char* name) {
        return labelText(popup->getView()->getRegisterNodeByName(name));
    }
    void setBuyResult(uint32_t result) {
        // Changes a copy of the whole world and sets it back, so the server's other shop settings
        // stay as they are.
        ShopWorld w = server_.shop().world();
        w.buyResult = result;
        server_.shop().setWorld(w);
    }
    static cocos2d::Vec2 worldCentre(cocos2d::Node* node) {
        // A node's position is given in its parent's space, so the parent does the conversion. The
        // point is the node's centre only if its anchor is in the middle.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // The layer alone is not enough, since it can exist without tips. The cast of a missing screen
    // gives null, which reads as not shown.
    static bool tipsShown() {
        auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(townScreens()->getMediator(74, false));
        return layer && layer->getTips();
    }
};

TEST_F(ExchangeTips, ShowsTheGoodsAndThePriceWithWhatThePlayerOwns) {
    // The owned amounts, 2 and 60, differ from the row's 3 and 50, so a label that mixed up the
    // two sources would fail.
    serveItems({{0, kTicket, 2}, {1, kBadge, 60}});
    ExchangeTipsMediator* popup = open(1, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getView()->getParent(), parent_);
    EXPECT_EQ(popup->getGoodsIcon()->getTag(), kTicket);
    EXPECT_EQ(popup->getPriceIcon()->getTag(), kBadge);
    EXPECT_EQ(label(popup, "txtNumber"), "x3");
    EXPECT_EQ(label(popup, "txtItemName"), "Sweep ticket");
    EXPECT_EQ(label(popup, "txtItemIntro"), "Sweeps a stage");
    EXPECT_EQ(label(popup, "txtNumber2"), "Owned 2");
    EXPECT_EQ(label(popup, "txtNumber1"), "x50");
    EXPECT_EQ(label(popup, "txtItemName1"), "Honour badge");
    EXPECT_EQ(label(popup, "txtNumber3"), "Owned 60");
    // Each frame node holds the quality frame made for it.
    EXPECT_EQ(popup->getView()->getRegisterNodeByName("frame")->getChildrenCount(), 1u);
    EXPECT_EQ(popup->getView()->getRegisterNodeByName("frame1")->getChildrenCount(), 1u);
}

TEST_F(ExchangeTips, ChipsCountFromTheHenchmenBag) {
    fightNS::MercenaryManager* henchmen = fightNS::MercenaryManager::getInstance();
    HoldingsWorld w = server_.holdings().world();
    w.bags[9].chips = {{kChip, 7, 0, 0}};
    server_.holdings().setWorld(w);
    henchmen->sendGetBagItemsReq();
    // The bag arrives by an answer from the server. The popup is opened only after the count is
    // known, otherwise it could be filled with the old one.
    ASSERT_TRUE(pump([&] { return henchmen->getChipCount(kChip) == 7; }));
    ExchangeTipsMediator* popup = open(2, 0);
    EXPECT_EQ(label(popup, "txtItemName"), "Henchman chip");
    EXPECT_EQ(label(popup, "txtNumber2"), "Owned 7");
}

TEST_F(ExchangeTips, GoodsOfNoKnownKindOwnNothingAndAMissingRowStopsTheFilling) {
    serveItems({{1, kBadge, 60}});
    // Goods of an unknown kind have no name and count as 0 owned, yet the price side is still
    // filled.
    ExchangeTipsMediator* unknown = open(4, 0);
    EXPECT_EQ(label(unknown, "txtNumber2"), "Owned 0");
    EXPECT_EQ(label(unknown, "txtItemName"), "");
    EXPECT_EQ(label(unknown, "txtNumber1"), "x10");
    // Released in between, so that the next popup starts from the layout's texts and empty labels
    // cannot be mistaken for kept ones.
    townScreens()->releaseMediator(195);
    // The goods' item row is missing: no owned count, no price.
    ExchangeTipsMediator* noItem = open(5, 0);
    // The goods' count is written before their item row is looked up, so it is the one label
    // filled here.
    EXPECT_EQ(label(noItem, "txtNumber"), "x1");
    EXPECT_EQ(label(noItem, "txtNumber2"), "");
    EXPECT_EQ(label(noItem, "txtNumber1"), "");
}

TEST_F(ExchangeTips, AnIdWithoutARowKeepsTheLayoutAndADeadBuyButton) {
    serveItems({{1, kBadge, 60}});
    ExchangeTipsMediator* popup = open(99, 0);
    EXPECT_EQ(label(popup, "txtNumber"), "");
    EXPECT_EQ(label(popup, "txtNumber3"), "");
    press(popup->getView(), "onBuyClick");
    flushed();
    // Counted only after flushed(), since a request still on its way would otherwise be missed.
    EXPECT_EQ(sentCount(kBuy), 0u);
    EXPECT_EQ(noticeText(), "");
    EXPECT_TRUE(isOpen());
}

TEST_F(ExchangeTips, TheBuyButtonChecksTheCurrencyThenTheLimit) {
    struct Case {
        int exchangeId, badges, bought;
        const char* notice;
    };
    // Row 1 costs 50 and allows 2. With 49 badges the price check fails; with 50 it passes, and 2
    // already bought reach the limit. The third case fails both checks, and its notice shows that
    // the currency is tested first. In row 3 even 0 bought reaches the limit of 0.
    const std::vector<Case> cases = {
        {1, 49, 0, "Too few badges"}, {1, 50, 2, "Limit reached"}, {1, 49, 2, "Too few badges"},
        {3, 60, 0, "Limit reached"},  // a limit of 0 is never bought
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exchangeId);
        SCOPED_TRACE(c.badges);
        serveItems({{1, kBadge, static_cast<uint32_t>(c.badges)}});
        ExchangeTipsMediator* popup = open(c.exchangeId, c.bought);
        press(popup->getView(), "onBuyClick");
        EXPECT_EQ(noticeText(), c.notice);
        EXPECT_TRUE(isOpen());
        // Each case needs a popup of its own, as a refused press leaves the current one open.
        townScreens()->releaseMediator(195);
    }
    flushed();
    EXPECT_EQ(sentCount(kBuy), 0u);
}

// 50 badges against a price of 50, and 1 bought against a limit of 2: the last values with which a
// purchase still goes through.
TEST_F(ExchangeTips, ExactlyThePriceBuysAndTheServersAcceptanceCloses) {
    serveItems({{1, kBadge, 50}});
    ExchangeTipsMediator* popup = open(1, 1);
    press(popup->getView(), "onBuyClick");
    const auto sent = sentAt<MallBuyRequest>(kBuy, 0);
    EXPECT_EQ(sent.flag(), 6u);
    // The request names the exchange row, not the goods: 1 and not 70020.
    EXPECT_EQ(sent.id(), 1u);
    ASSERT_TRUE(pump([] { return !isOpen(); })) << "the server's 209 did not close it";
    EXPECT_EQ(noticeText(), "Exchanged");
}

TEST_F(ExchangeTips, ARefusedPurchaseKeepsItOpenWithoutANotice) {
    serveItems({{1, kBadge, 50}});
    // A result other than 0 stands for a refusal here; the accepted answer built in the next test
    // has 0.
    setBuyResult(4);
    ExchangeTipsMediator* popup = open(1, 0);
    press(popup->getView(), "onBuyClick");
    sentAt<MallBuyRequest>(kBuy, 0);
    // Waits until the answer has been heard. Without this the popup would be open simply because
    // nothing had arrived yet.
    waitHeard(209, 1);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(noticeText(), "");
}

TEST_F(ExchangeTips, TheMainStoresPurchaseAnswerIsNotThisPopups) {
    serveItems({{1, kBadge, 50}});
    // The server keeps back its own answer, so the 209 sent by hand below is the only one the
    // popup can react to.
    server_.shop().setMode(kBuy, AnswerMode::Withhold);
    ExchangeTipsMediator* popup = open(1, 0);
    press(popup->getView(), "onBuyClick");
    sentAt<MallBuyRequest>(kBuy, 0);
    MallListAnswer other;
    other.set_result(0);
    // The purchase was sent with flag 6. This answer reports success but carries flag 1, so the
    // flag alone must keep the popup from taking it as its own.
    other.set_flag(1);
    other.set_refreshcount(0);
    other.set_prevtime(0);
    ASSERT_TRUE(server_.sendMessage(209, other));
    waitHeard(209, 1);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(noticeText(), "");
}

// An exchange spends the currency: a second press before the answer sends nothing, and the
// exchange's report after a drop lets it buy again.
TEST_F(ExchangeTips, ASecondBuyBeforeTheAnswerSendsNothing) {
    serveItems({{1, kBadge, 50}});
    server_.shop().setMode(kBuy, AnswerMode::Withhold);
    ExchangeTipsMediator* popup = open(1, 0);
    press(popup->getView(), "onBuyClick");
    press(popup->getView(), "onBuyClick");
    flushed();
    EXPECT_EQ(sentCount(kBuy), 1u);
    // The report carries the ticket of the newest held 208, which ties it to the request from the
    // first press. It is sent by address and so must live until sendMsg returns.
    fightNS::HeldRequests::NoAnswer report{kBuy, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(kBuy)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &report);
    press(popup->getView(), "onBuyClick");
    flushed();
    // One request from the first two presses and one from the press after the report.
    EXPECT_EQ(sentCount(kBuy), 2u);
}

TEST_F(ExchangeTips, IconTouchesOpenTipsAndOtherTouchesCloseOutsideOrOnClose) {
    serveItems({{1, kBadge, 60}});
    ExchangeTipsMediator* popup = open(1, 0);
    for (cocos2d::Sprite* icon : {popup->getGoodsIcon(), popup->getPriceIcon()}) {
        const cocos2d::Vec2 at = worldCentre(icon);
        tap(at.x, at.y);
        EXPECT_TRUE(tipsShown());
        EXPECT_TRUE(isOpen());
        // The tips layer is released after each icon, so the second check cannot be met by the
        // tips of the first.
        townScreens()->releaseMediator(74);
    }
    // Inside the background away from the icons and the close button.
    cocos2d::Node* bg = popup->getBackground();
    const cocos2d::Vec2 centre = worldCentre(bg);
    tap(centre.x + 200, centre.y - 150);
    EXPECT_TRUE(isOpen());
    const cocos2d::Vec2 close = worldCentre(popup->getClose());
    tap(close.x, close.y);
    EXPECT_FALSE(isOpen());
    // The close button has just closed the popup, so it is opened again. The tap lands 5 points
    // beyond the right edge of the background, at the height of its centre.
    const float halfWidth = open(1, 0)->getBackground()->getContentSize().width / 2;
    tap(centre.x + halfWidth + 5, centre.y);
    EXPECT_FALSE(isOpen());
}

TEST_F(ExchangeTips, ReleasingPurgesTheLayerAfterItsEffect) {
    ExchangeTipsMediator* popup = open(1, 0);
    GUILayer* view = popup->getView();
    // The extra reference keeps the view alive after its parent lets go of it, so that getParent()
    // can still be asked; the release at the end gives it back.
    view->retain();
    townScreens()->releaseMediator(195);
    // The layer is removed only when its closing effect is over, so the check waits for 30 frames
    // instead of following the release directly.
    frames(30);
    EXPECT_EQ(view->getParent(), nullptr);
    view->release();
}

}  // namespace
