// The diamonds-to-dragon-soul purchase (town 171): 372 asks for today's count (585) and the
// answer shows what is left of the VIP allowance, the price of the next purchase (the tenth row
// from then on) and the soul it gives; the buy checks, the lock, rows with the dragon icon, and a
// purchase moving diamonds and soul through the server's purse.
#include "ExchangeFixture.h"

#include "engine/Sprite.h"
#include "modules/common/IconManager.h"
#include "modules/tower/ui/shop/DiamondToDragonSoulMediator.h"

namespace {

using exchangetest::me;
using exchangetest::textOf;
using exchangetest::town;
using fightNS::DiamondToDragonSoulMediator;

// The n-th purchase of the day costs 20 + n diamonds.
int priceOf(int n) { return 20 + n; }

// Every test shares the table rows put in place by SetUp. A test first fills world_.souls with
// what the server is to answer, then opens the screen with openAt() and presses its buttons by
// selector name.
class DiamondToDragonSoul : public exchangetest::ExchangeScreen {
protected:
    DiamondToDragonSoul() : ExchangeScreen(171, 372, {586, 588}) {}
    void SetUp() override {
        ExchangeScreen::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before more is built on it.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        tagVIPSet vip = tableRow<tagVIPSet>(0);
        // The 12 in every "( x/12 )" text below comes from this value.
        vip.soulExchangeTimes = 12;
        put(t->m_VIPSet, {vip});
        std::vector<tagVIPResetSet> prices;
        // Rows 1 to 10 cost 21 to 30 diamonds. There is no eleventh row, so later purchases have
        // to stay at the tenth price.
        for (int n = 1; n <= 10; ++n) {
            tagVIPResetSet r = tableRow<tagVIPResetSet>(n);
            r.soulExchangePrice = priceOf(n);
            prices.push_back(r);
        }
        put(t->m_VIPResetSet, prices);
        // The screen is expected to show 50 for this 50.7, so the fraction is cut off and not
        // rounded up.
        put(t->m_FormulaConstant, {exchangetest::formulaRow(34, 2, 50.7f)});
    }
    DiamondToDragonSoulMediator* openAt(uint32_t made) {
        // The count must be in world_ before open(), which asks the server for it.
        world_.souls.made = made;
        open();
        return screen();
    }
    // Gives null once the screen has been released, so callers look it up again after a press that
    // may close it.
    static DiamondToDragonSoulMediator* screen() { return dynamic_cast<DiamondToDragonSoulMediator*>(town()->getMediator(171, false)); }
};

TEST_F(DiamondToDragonSoul, TheCountShowsWhatIsLeftAndTheNextPrice) {
    // The price belongs to the purchase after those made: 2 made leave 12 - 2 = 10, and the third
    // costs 23. With 11 made the twelfth has no row of its own and shows the tenth price, 30.
    const struct {
        uint32_t made;
        const char* left;
        int price;
    } cases[] = {{2, "( 10/12 )", priceOf(3)}, {8, "( 4/12 )", priceOf(9)}, {9, "( 3/12 )", priceOf(10)}, {11, "( 1/12 )", priceOf(10)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        DiamondToDragonSoulMediator* s = openAt(c.made);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isVisiable());
        EXPECT_EQ(textOf(s->node("label1")), c.left);
        EXPECT_EQ(textOf(s->node("label5")), std::to_string(c.price));
        EXPECT_EQ(textOf(s->node("label7")), "50");
        EXPECT_FALSE(s->node("detail")->isVisible());
        EXPECT_EQ(s->node("tenBtn"), nullptr) << "no ten at once";
        if (c.made == 2 && render()) savePicture("dragon_soul_exchange");
        // Releasing the screen makes the next case start with a new one and not with the labels of
        // the last count.
        town()->releaseAll();
        frames(30);
    }
    // Four cases, four requests: opening the screen asks for the count exactly once.
    EXPECT_EQ(sent(585), 4u);
}

TEST_F(DiamondToDragonSoul, WithoutAPriceRowItStaysHidden) {
    // Three purchases made call for row 4, but only row 1 exists. The screen is registered and yet
    // never becomes visible.
    put(fightNS::GameConfigData::getInstance()->m_VIPResetSet, {tableRow<tagVIPResetSet>(1)});
    DiamondToDragonSoulMediator* s = openAt(3);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isVisiable());
    const size_t before = sent(587);
    // The selector reaches the view although nothing is visible, so the screen itself has to
    // refuse the purchase.
    press(s->getView(), "onBuyGold1TimeClick");
    flushed();
    EXPECT_EQ(sent(587), before);
}

TEST_F(DiamondToDragonSoul, BuyingNeedsAPurchaseLeftAndThePrice) {
    // In noneLeft 10000 diamonds rule out a shortage, so only the used-up allowance can stop the
    // press. The fifth purchase costs 25: 25 diamonds buy it, 24 bring the prompt.
    const struct {
        const char* name;
        uint32_t made;
        int diamonds;
        bool sends, tip, prompt;
    } cases[] = {{"noneLeft", 12, 10000, false, true, false},
                 {"equalDiamonds", 4, priceOf(5), true, false, false},
                 {"shortByOne", 4, priceOf(5) - 1, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openAt(c.made);
        // Set after the screen is open, so the check has to go by the purse at the moment of the
        // press.
        me()->setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
        const size_t before = sent(587);
        press(screen()->getView(), "onBuyGold1TimeClick");
        flushed();
        EXPECT_EQ(sent(587), before + (c.sends ? 1 : 0));
        if (c.tip) {
            EXPECT_EQ(screen()->controller()->getTipKind(), 6);
            EXPECT_NE(dialog(), nullptr) << "the VIP tip";
        }
        if (c.prompt) {
            EXPECT_NE(town()->getMediator(94, false), nullptr) << "the diamond prompt";
            // From here on screen() is null and must not be dereferenced in this case.
            EXPECT_EQ(screen(), nullptr) << "the purchase gives way to it";
        }
        town()->releaseAll();
        frames(30);
    }
    // Over all three cases only equalDiamonds may send, and it asks for a single purchase.
    EXPECT_EQ(exchangeCounts(587), std::vector<uint32_t>{1});
}

TEST_F(DiamondToDragonSoul, APurchaseLocksTheButtonForHalfASecond) {
    DiamondToDragonSoulMediator* s = openAt(0);
    const size_t before = sent(587);
    // Read before the press, because the lock is measured from the press and not from the answer.
    const uint64_t start = clock_.now();
    const int answered = answers_;
    press(s->getView(), "onBuyGold1TimeClick");
    // Once the purchase is answered only the lock holds the button.
    waitAnswerClockStill(answered);
    ASSERT_FALSE(HasFatalFailure());
    // One millisecond before the lock ends the button is still shut, and the press made now has to
    // be dropped.
    clock_.set(start + 499);
    frame(0);
    EXPECT_FALSE(s->controller()->isReady());
    press(s->getView(), "onBuyGold1TimeClick");
    clock_.set(start + 500);
    frame(0);
    EXPECT_TRUE(s->controller()->isReady());
    flushed();
    // Counts the first press alone: the one at 499 ms was neither sent nor kept back until the
    // lock opened.
    EXPECT_EQ(sent(587), before + 1);
}

TEST_F(DiamondToDragonSoul, ResultRowsShowTheDragonIconAndThePurseMoves) {
    // The values are the multiplier, the diamonds spent and the soul gained, as the row texts
    // below show.
    world_.souls.exchanges = {{2, 21, 1500}};
    // This is a copy, so the changed purse counts only after setWorld() hands it back.
    PlayerWorld w = server_.playerWorld().world();
    w.attrs[fightNS::ATTR_DIAMOND] = 1000;
    w.attrs[fightNS::ATTR_DRAGON_SOUL] = 5;
    server_.playerWorld().setWorld(w);
    DiamondToDragonSoulMediator* s = openAt(0);
    const int before = answers_;
    press(s->getView(), "onBuyGold1TimeClick");
    waitAnswer(before);
    // 1000 - 21 = 979 diamonds and 5 + 1500 = 1505 soul. The 1500 already contains the multiplier
    // 2 and is not doubled again. The purse is waited for on its own, as the exchange answer alone
    // does not prove that it has moved.
    ASSERT_TRUE(pump([] { return me()->getDiamond() == 979 && me()->getDragonSoul() == 1505; }, 30000))
        << me()->getDiamond() << " diamonds, " << me()->getDragonSoul() << " soul";
    // Looked up again after the wait, so that a screen released meanwhile fails the assert instead
    // of being used through an old pointer.
    s = screen();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->node("detail")->isVisible());
    EXPECT_EQ(textOf(s->rowNode("dia_num%d", 1)), "21");
    EXPECT_EQ(textOf(s->rowNode("coin_num%d", 1)), "1,500");
    EXPECT_EQ(textOf(s->rowNode("fight_num%d", 1)), "x2");
    auto* icon = dynamic_cast<cocos2d::Sprite*>(s->rowNode("coin%d", 1));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isFrameDisplayed(fightNS::IconManager::getInstance()->getSpriteFrameByName("DragonIcon.png")));
    EXPECT_EQ(textOf(s->node("label1")), "( 11/12 )");
}

TEST_F(DiamondToDragonSoul, ARefusedAnswerChangesNothingAndTheCloseBoxReleasesIt) {
    // Any refused purchase must leave the count alone: 2 made before and after, so still 10 left.
    world_.souls.exchangeResult = 3;
    DiamondToDragonSoulMediator* s = openAt(2);
    const int before = answers_;
    press(s->getView(), "onBuyGold1TimeClick");
    waitAnswer(before);
    EXPECT_EQ(textOf(s->node("label1")), "( 10/12 )");
    const cocos2d::Node* close = s->node("close");
    // Touch points are given in world coordinates, while the node's position is relative to its
    // parent.
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    began(at.x, at.y);
    // The box reaches 65 points to each side, so 66 is just outside and the press does not close
    // the screen.
    ended(at.x + 66, at.y);
    ASSERT_NE(screen(), nullptr) << "ended off the box";
    // Both points lie exactly on an edge, 35 up and 65 to the left, and still count as inside.
    // They need not be the same point.
    began(at.x, at.y + 35);
    ended(at.x - 65, at.y);
    EXPECT_EQ(screen(), nullptr);
}

}  // namespace
