// The hunting-draw purchase (town 99): visible from creation, 354 asks for today's count (259);
// the price by tier of ten purchases, the draws raised 30 % per ten diamonds of the price, the
// ten-at-once sums across tiers, the shortage that only hides the screen, and 654 after every
// answer to a purchase.
#include "ExchangeFixture.h"

#include "modules/tower/ui/shop/DiamondToLieMingMediator.h"
#include "../../common/LocalPosts.h"

namespace {

using exchangetest::me;
using exchangetest::textOf;
using exchangetest::town;
using fightNS::DiamondToLieMingMediator;

// The draws before any raise. With 100 each step of 30 % adds exactly 30, so expected values can
// be read off the price.
constexpr int kBase = 100;
// Tier prices 25, 9, 30, ... chosen so that the draws are easy to work by hand.
constexpr int kTierPrice[10] = {25, 9, 30, 40, 50, 60, 70, 80, 95, 100};

// Sets up the purchase with tier prices and a base number of draws. Tests put the purchases made
// and the results in world_.hunts and open the screen through openAt().
class DiamondToLieMing : public exchangetest::ExchangeScreen {
protected:
    DiamondToLieMing() : ExchangeScreen(99, 354, {260, 262}) {}
    void SetUp() override {
        ExchangeScreen::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        std::vector<tagVIPResetSet> prices;
        for (int n = 1; n <= 10; ++n) {
            // Row n is the price of a whole tier of ten purchases here, not of the n-th purchase
            // as on the dragon soul screen.
            tagVIPResetSet r = tableRow<tagVIPResetSet>(n);
            r.fateCoinExchangePrice = kTierPrice[n - 1];
            prices.push_back(r);
        }
        put(t->m_VIPResetSet, prices);
        tagClickGoldSet level = tableRow<tagClickGoldSet>(12);
        level.fateCoin = kBase;
        put(t->m_ClickGoldSet, {level});
    }
    DiamondToLieMingMediator* openAt(uint32_t made) {
        world_.hunts.made = made;
        open();
        return screen();
    }
    // Null only after a release. A hidden screen is still found, which the shortage test relies
    // on.
    static DiamondToLieMingMediator* screen() { return dynamic_cast<DiamondToLieMingMediator*>(town()->getMediator(99, false)); }
};

// A plain TEST, as tierOf() is static and needs neither a screen nor a server.
TEST(DiamondToLieMingTiers, TenPurchasesATierUpToTheTenth) {
    // The tenth purchase still belongs to tier 1 and the eleventh opens tier 2. From 91 on the
    // tier stays at 10, so 500 does not run past the last price row.
    const struct {
        int n, tier;
    } cases[] = {{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {90, 9}, {91, 10}, {500, 10}};
    for (const auto& c : cases) EXPECT_EQ(DiamondToLieMingMediator::tierOf(c.n), c.tier) << c.n;
}

TEST_F(DiamondToLieMing, ItShowsAtOnceAndTheCountBringsPriceAndDraws) {
    CMediator* s = town()->getMediator(99, true);
    s->registerTarget(scene_);
    EXPECT_TRUE(screen()->isVisiable()) << "visible before any answer";
    // Makes room for a new screen, so the cases below do not start from the one that never asked
    // for its count.
    town()->releaseMediator(99);
    frames(30);
    // The next purchase decides the tier. 10 made lead to the 11th in tier 2 at 9 diamonds, 20
    // made to the 21st in tier 3 at 30: 100 x (1 + 0.3 x 3) = 190. 95 made lead to tier 10: 100 x
    // (1 + 0.3 x 10) = 400.
    const struct {
        uint32_t made;
        int price, draws;
    } cases[] = {{0, 25, 160},   // 100 x (1 + 0.3 x 2)
                 {10, 9, 100},   // 9 / 10 is 0: the base
                 {19, 9, 100}, {20, 30, 190}, {95, 100, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        DiamondToLieMingMediator* m = openAt(c.made);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(textOf(m->node("label5")), std::to_string(c.price));
        EXPECT_EQ(textOf(m->node("label7")), std::to_string(c.draws));
        EXPECT_FALSE(m->node("detail")->isVisible());
    }
    if (render()) savePicture("hunting_draws");
}

TEST_F(DiamondToLieMing, DrawsAreCutAfterTheRaise) {
    tagClickGoldSet level = tableRow<tagClickGoldSet>(12);
    // A base that does not divide evenly, so a fraction is left over: the price of 25 gives two
    // raises.
    level.fateCoin = 7;
    put(fightNS::GameConfigData::getInstance()->m_ClickGoldSet, {level});
    DiamondToLieMingMediator* m = openAt(0);
    EXPECT_EQ(textOf(m->node("label7")), "11");  // 7 x 1.6 = 11.2
}

TEST_F(DiamondToLieMing, TenAtOnceSumsTheNextTenAcrossTiers) {
    // Each of the next ten is priced by its own tier. After 85 made, five cost 95 and five cost
    // 100, together 975 diamonds. 95 / 10 is cut to 9 raises, which gives 370 draws, and 100 gives
    // 400, together 3850.
    const struct {
        uint32_t made;
        uint32_t diamonds, draws;
    } cases[] = {{0, 250, 1600},                            // ten of tier 1
                 {10, 90, 1000},                            // ten of tier 2
                 {85, 5 * 95 + 5 * 100, 5 * 370 + 5 * 400}};  // 86 to 90 tier 9, 91 to 95 tier 10
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        DiamondToLieMingMediator* m = openAt(c.made);
        press(m->getView(), "onBuyGold10TimesClick");
        EXPECT_EQ(m->controller()->getDiamondSum(), c.diamonds);
        EXPECT_EQ(m->controller()->getDrawSum(), c.draws);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(textOf(dialog()->getView()->getRegisterNodeByName("dia_num")), "x" + std::to_string(c.diamonds));
        EXPECT_EQ(textOf(dialog()->getView()->getRegisterNodeByName("hunt_num")), "x" + std::to_string(c.draws));
        // Cancelling closes the dialog and must not send anything, which the count of 261 after
        // the loop confirms.
        dialog()->getView()->getDispatcher()->dispatchEventWith("onCancelClick");
        EXPECT_EQ(dialog(), nullptr);
    }
    flushed();
    EXPECT_EQ(sent(261), 0u);
}

TEST_F(DiamondToLieMing, ConfirmedTenAreSentAndLockFiveSeconds) {
    DiamondToLieMingMediator* m = openAt(0);
    press(m->getView(), "onBuyGold10TimesClick");
    ASSERT_NE(dialog(), nullptr);
    const int before = answers_;
    // Taken before the confirmation, since the five seconds run from there and not from the
    // answer.
    const uint64_t start = clock_.now();
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(dialog(), nullptr);
    waitAnswer(before);
    EXPECT_EQ(exchangeCounts(261), std::vector<uint32_t>{10});
    // At 4999 ms the answer has long been in, so only the lock for ten purchases can keep the
    // controller from being ready.
    clock_.set(start + 4999);
    frame(0);
    EXPECT_FALSE(m->controller()->isReady());
    clock_.set(start + 5000);
    frame(0);
    EXPECT_TRUE(m->controller()->isReady());
}

TEST_F(DiamondToLieMing, ShortOfDiamondsItHidesAndStaysRegistered) {
    // In tier 1 one purchase costs 25 and ten cost 250, so each purse is a single diamond short.
    const struct {
        const char* button;
        int diamonds;
    } cases[] = {{"onBuyGold1TimeClick", 24}, {"onBuyGold10TimesClick", 249}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        DiamondToLieMingMediator* m = openAt(0);
        me()->setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
        press(m->getView(), c.button);
        EXPECT_NE(town()->getMediator(94, false), nullptr) << "the diamond prompt";
        // The same object as before, so m may still be used. On the gold and dragon soul screens
        // the prompt releases the screen instead.
        ASSERT_EQ(screen(), m) << "still registered";
        frames(30);
        EXPECT_FALSE(m->isVisiable());
        // Otherwise the next case could find this prompt and pass without causing one itself.
        town()->releaseMediator(94);
    }
    flushed();
    EXPECT_EQ(sent(261), 0u);
    me()->setAttr(fightNS::ATTR_DIAMOND, 25);  // equal is enough
    // The screen is still hidden from the last case, and the purchase must go through
    // nevertheless.
    press(screen()->getView(), "onBuyGold1TimeClick");
    flushed();
    EXPECT_EQ(sent(261), 1u);
}

TEST_F(DiamondToLieMing, EveryPurchaseAnswerPosts654AndFillsTheRows) {
    world_.hunts.exchanges = {{1, 25, 160}, {3, 25, 480}, {1, 25, 160}, {1, 25, 160}};
    DiamondToLieMingMediator* m = openAt(0);
    // Set up after opening, so the count is asked for once more below to show that its answer
    // posts nothing.
    LocalPosts posts({654});
    int before = answers_;
    TMessage::getInstance()->sendMsg(354);
    waitAnswer(before);
    EXPECT_TRUE(posts.of(654).empty()) << "not after the count";
    before = answers_;
    press(m->getView(), "onBuyGold1TimeClick");
    waitAnswer(before);
    EXPECT_EQ(posts.of(654).size(), 1u);
    // Only the first of the four prepared results is used, 160 draws with multiplier 1, for which
    // no "x1" is shown.
    EXPECT_EQ(textOf(m->rowNode("coin_num%d", 1)), "160");
    EXPECT_FALSE(m->rowNode("fight_num%d", 1)->isVisible());
    // Handed directly to the controller to get four rows at once. Being no server message, it adds
    // nothing to the 654 posts counted here.
    m->controller()->initData(exchangetest::countAnswer(4, {{1, 25, 160}, {3, 25, 4800}, {1, 25, 160}, {1, 25, 160}}));
    EXPECT_EQ(textOf(m->rowNode("coin_num%d", 2)), "4800") << "no thousands separator";
    EXPECT_EQ(textOf(m->rowNode("fight_num%d", 2)), "x3");
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(m->rowNode("node%d", row)->isVisible(), row <= 4) << row;

    world_.hunts.exchangeResult = 9;
    // The screen is already open and openAt() is not called again, so the changed world has to be
    // handed to the server here.
    server_.shop().setWorld(world_);
    // Gets past the half-second lock of the purchase above; otherwise the next press would be
    // swallowed and no answer would come.
    clock_.set(clock_.now() + 500);
    frame(0);
    before = answers_;
    press(m->getView(), "onBuyGold1TimeClick");
    waitAnswer(before);
    // One post from the successful purchase and one from the refused one.
    EXPECT_EQ(posts.of(654).size(), 2u) << "a refused purchase too";
}

}  // namespace
