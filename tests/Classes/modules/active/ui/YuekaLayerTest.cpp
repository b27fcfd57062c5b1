// The monthly-card tab over the local game server: which card views and captions a state
// shows, the days left, the prices of the client's channel, claims and the recharge result.
#include "RewardTabFixture.h"
#include "comm/ServerTimeManager.h"
#include "engine/ControlButton.h"
#include "modules/active/ui/YuekaLayer.h"
#include "modules/tower/ui/TownScreens.h"
#include "support/VipScreenView.h"

using fightNS::YuekaLayer;

namespace {

// Sets the card state in the local server's world, opens the monthly-card tab and checks its
// labels, buttons and requests. The fixture's table rows supply diamonds, days and prices, and
// setCards must run before openCard, because the tab asks for the state (513) as it opens. Claims
// go out as 515, and the tests count requests against a number taken just before the action. card
// writes its two floats straight into the row's bytes at offsets 8 and 12.
tagFormulaConstantSet card(int id, float diamonds, float days) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(id);
    std::memcpy(reinterpret_cast<char*>(&r) + 8, &diamonds, 4);
    std::memcpy(reinterpret_cast<char*>(&r) + 12, &days, 4);
    return r;
}

// Fills a card's recharge row, whose values sit in fields named for something else: the price goes
// into diamonds and the diamond count into cardDays.
tagVIPRechargeSet recharge(int id, int price, int diamonds, int channel, int kind) {
    tagVIPRechargeSet r = tableRow<tagVIPRechargeSet>(id);
    r.diamonds = price;  // bytes 32: a card row's price
    r.cardDays = diamonds;
    r.platform = channel;
    r.cardKind = kind;
    return r;
}

}  // namespace

class MonthlyCard : public RewardTabTest {
protected:
    void SetUp() override {
        RewardTabTest::SetUp();
        if (HasFatalFailure()) return;
        // Row 29 holds the monthly card's diamonds and days, row 30 the lifetime card's diamonds.
        // The 100.9 shows that the label cuts the fraction: it reads "100", not "101".
        formulas_ = std::make_unique<TableRows<tagFormulaConstantSet>>(
            fightNS::GameConfigData::getInstance()->m_FormulaConstant,
            std::vector<tagFormulaConstantSet>{card(29, 100.9f, 30.0f), card(30, 50.0f, 0.0f)});
        // Kind 1 is the monthly card and kind 2 the lifetime card. Of two rows of one kind and
        // channel the later one counts, so 128 is shown and not 98; row 4 belongs to channel 7, so
        // its price of 6 must not replace the 25.
        recharges_ = std::make_unique<TableRows<tagVIPRechargeSet>>(
            fightNS::GameConfigData::getInstance()->m_VIPRechargeSet,
            std::vector<tagVIPRechargeSet>{recharge(1, 25, 300, 0, 1), recharge(2, 98, 980, 0, 2), recharge(3, 128, 1280, 0, 2),
                                           recharge(4, 6, 60, 7, 1)});
    }
    // The rows are released before the base fixture is torn down.
    void TearDown() override {
        formulas_.reset();
        recharges_.reset();
        RewardTabTest::TearDown();
    }
    static uint32_t now() { return static_cast<uint32_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec()); }
    struct Cards {
        uint32_t monthdeadline = 0, monthrewardstate = 0, lifetimeflag = 0;
    };
    void setCards(const Cards& c) {
        // Changes a copy of the world and writes it back, so whatever else the server holds is
        // kept. The lifetime reward is reset to unclaimed each time.
        SocialWorld w = server_.social().world();
        w.monthDeadline = c.monthdeadline;
        w.monthRewardState = c.monthrewardstate;
        w.lifetimeFlag = c.lifetimeflag;
        w.lifetimeRewardState = 0;
        server_.social().setWorld(w);
    }
    YuekaLayer* openCard() {
        const size_t before = sent(513);
        YuekaLayer* tab = YuekaLayer::create(false);
        if (tab == nullptr) return nullptr;
        scene_->addChild(tab);
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(pump([&] { return tab->isLoaded(); }, 30000));
        EXPECT_EQ(sent(513), before + 1);
        return tab;
    }
    static bool shown(YuekaLayer* tab, const char* name) { return tab->node(name) != nullptr && tab->node(name)->isVisible(); }
    static std::string label(YuekaLayer* tab, const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(tab->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
    std::unique_ptr<TableRows<tagFormulaConstantSet>> formulas_;
    std::unique_ptr<TableRows<tagVIPRechargeSet>> recharges_;
};

TEST_F(MonthlyCard, DaysLeftCountTheStartedDay) {
    struct Case {
        long long left;
        const char* days;
        bool active;
    };
    // The label is the whole days left plus one: 86401 and 86400 seconds give 1 + 1 = 2, 86399
    // gives 0 + 1 = 1. At 0 the card has run out, and the label shows the 30 days of row 29 that a
    // purchase would bring.
    for (const Case& c : {Case{86401, "2", true}, Case{86400, "2", true}, Case{86399, "1", true}, Case{0, "30", false}}) {
        SCOPED_TRACE(c.left);
        Cards cards;
        cards.monthdeadline = static_cast<uint32_t>(now() + c.left);
        setCards(cards);
        YuekaLayer* tab = openCard();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(label(tab, "time"), c.days);
        EXPECT_EQ(shown(tab, "tab1"), c.active);
        EXPECT_EQ(shown(tab, "tab1_1"), !c.active);
        EXPECT_EQ(shown(tab, "LabelBuy"), !c.active);
        EXPECT_EQ(shown(tab, "LabelReceive1"), c.active);
        tab->removeFromParent();
    }
}

TEST_F(MonthlyCard, ShowsTheDiamondsAndTheChannelsLastPrices) {
    setCards({});
    YuekaLayer* tab = openCard();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(label(tab, "diamond_num1"), "100");
    EXPECT_EQ(label(tab, "yueka_diamond2"), "100");
    EXPECT_EQ(label(tab, "diamond_num2"), "50");
    EXPECT_EQ(label(tab, "yueka_money"), "25元");
    EXPECT_EQ(label(tab, "zs_money"), "128元");
    EXPECT_EQ(label(tab, "zs_diamond1"), "1280");
}

// Claimed today: the mark shows and the button is off; a claim of the lifetime card plays the
// notice and shows it claimed.
TEST_F(MonthlyCard, ClaimsTheOwnedCardsReward) {
    // The tips need a node to show on before notice() can read the claim's text.
    fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    Cards cards;
    cards.monthdeadline = now() + 5 * 86400;
    cards.monthrewardstate = 1;
    cards.lifetimeflag = 1;
    setCards(cards);
    YuekaLayer* tab = openCard();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(shown(tab, "LabelHaveRec1"));
    auto* month = dynamic_cast<cocos2d::extension::ControlButton*>(tab->node("btnYK"));
    ASSERT_NE(month, nullptr);
    EXPECT_FALSE(month->isEnabled());
    // Both buttons are tapped after this count. The month button is off, so only the lifetime
    // claim may add to it.
    const size_t claims = sent(515);
    tapNode(month);
    tapNode(tab->node("btnZS"));
    ASSERT_TRUE(pump([&] { return shown(tab, "LabelHaveRec2"); }, 30000));
    EXPECT_EQ(sent(515), claims + 1);
    EXPECT_EQ(notice(), "领取成功");
    EXPECT_FALSE(dynamic_cast<cocos2d::extension::ControlButton*>(tab->node("btnZS"))->isEnabled());
}

// A claim gives the card's diamonds: a second tap before the answer sends no second claim.
TEST_F(MonthlyCard, ASecondTapBeforeTheAnswerSendsNoSecondClaim) {
    Cards cards;
    cards.monthdeadline = now() + 5 * 86400;
    cards.lifetimeflag = 1;
    setCards(cards);
    YuekaLayer* tab = openCard();
    ASSERT_NE(tab, nullptr);
    const size_t claims = sent(515);
    tapNode(tab->node("btnZS"));
    tapNode(tab->node("btnZS"));
    flushed();
    EXPECT_EQ(sent(515), claims + 1);
}

// Without the card its button leads to the recharge view; a recharge result asks for the
// state again, which now holds the card.
TEST_F(MonthlyCard, ARechargeResultShowsTheBoughtCard) {
    openWindow();
    setCards({});
    YuekaLayer* tab = openCard();
    ASSERT_NE(tab, nullptr);
    tapNode(tab->node("btnYK"));
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(43, false));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(townVipShows(), "recharge");
    // The server gets the new state before the notice is pushed, so the request that the notice
    // sets off is answered with the card.
    Cards cards;
    cards.monthdeadline = now() + 86400 * 30;
    setCards(cards);
    const size_t asks = sent(513);
    ASSERT_TRUE(server_.pushNotice(187));
    ASSERT_TRUE(pump([&] { return shown(tab, "tab1"); }, 30000));
    EXPECT_EQ(sent(513), asks + 1);
}

// A tab created with true still sends its 513, but the answer doesn't reach it: isLoaded stays
// false after the exchange and five more frames.
TEST_F(MonthlyCard, TheSecondFamilyAsksButHearsNothing) {
    Cards cards;
    cards.lifetimeflag = 1;
    setCards(cards);
    const size_t before = sent(513);
    YuekaLayer* tab = YuekaLayer::create(true);
    ASSERT_NE(tab, nullptr);
    scene_->addChild(tab);
    ASSERT_TRUE(pump([&] { return sent(513) > before; }, 30000));
    flushed();
    frames(5);
    EXPECT_FALSE(tab->isLoaded());
}

// Without the cards' formula rows the layout's texts stay, and the tab goes on.
TEST_F(MonthlyCard, WithoutTheCardRowsTheLayoutTextsStay) {
    // Reset first: a plain assignment would build the new rows while the old ones still stand and
    // destroy the old ones last.
    formulas_.reset();
    formulas_ = std::make_unique<TableRows<tagFormulaConstantSet>>(
        fightNS::GameConfigData::getInstance()->m_FormulaConstant, std::vector<tagFormulaConstantSet>{card(29, 100.0f, 30.0f)});
    setCards({});
    YuekaLayer* tab = openCard();
    ASSERT_NE(tab, nullptr);
    // Row 29 is present and only row 30 is missing, yet the monthly card's texts stay as well.
    EXPECT_EQ(label(tab, "diamond_num1"), "0");
    EXPECT_EQ(label(tab, "time"), "0");
}
