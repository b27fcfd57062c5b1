// The wing list (town 164) over the local game server: the wing it shows first and after the
// list answer, the owned and unowned views, browsing, the red points, activation with its gold
// check, wearing and taking off with local 341, the way to the other wing screens and the close
// box; the energy purchase popup (town 170) with its limit, price and checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WingFixture.h"
#include "CommonAnswer.pb.h"
#include "PropBuyRequest.pb.h"
#include "WingTakeoffRequest.pb.h"
#include "WingTakeonRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "game/WingDataManage.h"
#include "inc/GUILayer.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/personal/wing/WingShowUiMVC.h"
#include "modules/tower/ui/personal/wing/wingPhyUIMVC.h"
#include "modules/tower/ui/personal/wing/WingEvolutionUiMVC.h"
#include "modules/tower/ui/personal/wing/WingStrengthenUiMVC.h"
#include "support/RequestReports.h"

namespace {

using namespace wingtest;
using fightNS::wingPhyUIMediator;

using WingList = WingListTest;

// Runs the wing list and the energy popup against the local server, setting the player's
// attributes and the served wings first and then reading labels, visibility and sent requests.
// open creates the list and waits for its first answer, so what a test reads afterwards is the
// view after that answer; the text shown before it is kept apart. Buttons are pressed by selector,
// and pump runs the loop until an answer has taken effect. The popup tests add their own limits
// and prices, and a purchase needs the list to be open as well.
TEST_F(WingList, ShowsTheActivationWingUntilTheListAnswerThenTheFirstOwned) {
    serveWings({{kGamma, 0, 0, 0}, {kAlpha, 0, 1, 0}});
    WingShowUiMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(shownBeforeAnswer_, "Beta");
    // The price comes from formula row 31, which names Beta and 1000 gold.
    EXPECT_EQ(text("activeGold"), "x1000");
    // Nothing worn: the answer's first record; an owned wing shows its own level.
    EXPECT_EQ(s->currentWingId(), kGamma);
    // The name is taken from the star 1, step 1 row, which Gamma does not have.
    EXPECT_EQ(text("txtWingName"), "");
    // The capacity weighs HP by 1.5: 40 * 1.5 = 60.
    EXPECT_EQ(attrs(), "HP=40;fc 60");
    EXPECT_TRUE(shown("button_node1"));
    EXPECT_TRUE(shown("Wear"));
    EXPECT_FALSE(shown("Xiexia"));
    EXPECT_EQ(sentCount(145), 1u);
}

// Alpha is second in the answer but is the wing the role wears, and that goes before the order of
// the list.
TEST_F(WingList, ShowsTheWornWingAtItsOwnLevel) {
    setAttr(fightNS::ATTR_WING_ID, kAlpha);
    serveWings({{kGamma, 0, 0, 0}, {kAlpha, 1, 1, 0}});
    WingShowUiMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->currentWingId(), kAlpha);
    EXPECT_EQ(text("txtWingName"), "Alpha");  // the (id, 1, 1) row whatever the level
    // The attributes follow the owned level, star 1 and step 0: 120 * 1.5 = 180. The row that
    // gives the name holds 300 HP and is not used for them.
    EXPECT_EQ(attrs(), "HP=120;fc 180");
    EXPECT_TRUE(shown("Xiexia"));
    EXPECT_FALSE(shown("Wear"));
    EXPECT_FALSE(shown("button_node2"));
}

TEST_F(WingList, AnEmptyOrRefusedListAnswerLeavesTheActivationWing) {
    for (uint32_t result : {0u, 4u}) {
        // Result 4 comes with a wing in its list, which shows that a refused answer's wings are
        // not taken over.
        serveWings(result == 0 ? std::vector<Wing>{} : std::vector<Wing>{{kAlpha, 1, 0, 0}}, result);
        WingShowUiMediator* s = open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->currentWingId(), kBeta) << result;
        EXPECT_EQ(text("txtWingName"), "Beta");
        EXPECT_TRUE(shown("makeLive"));
        EXPECT_TRUE(shown("button_node2"));
        EXPECT_FALSE(shown("button_node1"));
        // The next round needs a new list screen, as the view before the answer is part of what is
        // tested.
        townScreens()->releaseMediator(WingShowUiMediator::kTownScreen);
    }
}

// A walk through the list by arrow presses, in order, and the view it must end on.
struct BrowseCase {
    const char* name;
    std::vector<const char*> presses;
    int wing;
    const char* attrs;
    bool unownedButtons;  // the activation part shows
};

class WingBrowsing : public WingList, public ::testing::WithParamInterface<BrowseCase> {};

// No wing is owned here, so the part for owned wings stays hidden throughout and the activation
// part shows on Beta alone.
TEST_P(WingBrowsing, ArrowsStopAtTheEndsAndUnownedWingsShowTheirFirstLevel) {
    const BrowseCase& c = GetParam();
    WingShowUiMediator* s = open();
    ASSERT_NE(s, nullptr);
    for (const char* p : c.presses) press(p);
    EXPECT_EQ(s->currentWingId(), c.wing);
    EXPECT_EQ(attrs(), c.attrs);
    EXPECT_EQ(shown("button_node2"), c.unownedButtons);
    EXPECT_FALSE(shown("button_node1"));
}

// The capacities follow from the weights 1.5 for HP and 2 for ATK: Alpha 100 * 1.5 + 10 * 2 = 170,
// Beta 30 * 2 = 60, Gamma 40 * 1.5 = 60. Three presses are more than the one step to either end,
// so the extra ones must leave the view where it is.
INSTANTIATE_TEST_SUITE_P(
    Moves, WingBrowsing,
    ::testing::Values(
        // The attribute type 70 is left out of the rows and the capacity.
        BrowseCase{"ActivationWing", {}, kBeta, "ATK=30;fc 60", true},
        BrowseCase{"LeftToTheFirst", {"onLeftClick"}, kAlpha, "HP=100;ATK=10;fc 170", false},
        BrowseCase{"LeftStopsAtTheFirst", {"onLeftClick", "onLeftClick", "onLeftClick"}, kAlpha, "HP=100;ATK=10;fc 170",
                   false},
        BrowseCase{"RightStopsAtTheLast", {"onRightClick", "onRightClick", "onRightClick"}, kGamma, "HP=40;fc 60", false},
        BrowseCase{"BackToTheActivationWing", {"onRightClick", "onLeftClick"}, kBeta, "ATK=30;fc 60", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct RedCase {
    const char* name;
    int gold;
    bool owned;
    bool red1;
};

class WingRedPoints : public WingList, public ::testing::WithParamInterface<RedCase> {};

// The gold is set before the list opens, and the points are then worked out again by hand so that
// the result does not hang on when the screen does it.
TEST_P(WingRedPoints, TheActivationPointNeedsNoWingAndTheGold) {
    const RedCase& c = GetParam();
    setAttr(fightNS::ATTR_GOLD, c.gold);
    if (c.owned) serveWings({{kAlpha, 0, 0, 0}});
    ASSERT_NE(open(), nullptr);
    opened_->upDateTheRed();
    EXPECT_EQ(shown("red1"), c.red1);
    // No row of a wing level holds its material: nothing can grow.
    EXPECT_FALSE(shown("red2"));
    EXPECT_FALSE(shown("red3"));
}

// 1000 gold is just enough and 999 is not. In the last case the owned wing is Alpha, not the
// activation wing, and the point still goes out.
INSTANTIATE_TEST_SUITE_P(Points, WingRedPoints,
                         ::testing::Values(RedCase{"NoWingAndEnoughGold", 1000, false, true},
                                           RedCase{"NoWingShortOfGold", 999, false, false},
                                           RedCase{"OwnedWing", 5000, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WingList, ActivatingShortOfGoldOpensTheGoldPromptAndSendsNothing) {
    // One short of the price of 1000.
    setAttr(fightNS::ATTR_GOLD, 999);
    ASSERT_NE(open(), nullptr);
    press("onMakeliveClick");
    flushed();
    EXPECT_EQ(sentCount(579), 0u);
    EXPECT_NE(townScreens()->getMediator(fightNS::GoldRechargeMediator::kTownScreen, false), nullptr);
}

// An activation costs gold: a second tap before the answer sends nothing.
TEST_F(WingList, ASecondActivationBeforeTheAnswerSendsNothing) {
    setAttr(fightNS::ATTR_GOLD, 1000);
    // The server leaves the activation unanswered, so the first request is still open when the
    // second tap comes.
    server_.setSilentFrom(579);
    ASSERT_NE(open(), nullptr);
    press("onMakeliveClick");
    press("onMakeliveClick");
    flushed();
    EXPECT_EQ(sentCount(579), 1u);
}

TEST_F(WingList, ActivatingWithTheExactGoldOwnsTheWingAtStarZeroNotWorn) {
    setAttr(fightNS::ATTR_GOLD, 1000);
    WingShowUiMediator* s = open();
    ASSERT_NE(s, nullptr);
    press("onMakeliveClick");
    // Waits on the wing data rather than the request count, since the wing is owned once the
    // answer has been handled.
    ASSERT_TRUE(pump([&] { return wings()->isHaveThisWing(kBeta); })) << "no activation answer";
    EXPECT_EQ(sentCount(579), 1u);
    const fightNS::wingData owned = wings()->getTheWingDataById(kBeta);
    EXPECT_EQ(owned.starLevel, 0);
    EXPECT_EQ(owned.evolutionLevel, 0);
    // State 0 is an owned wing that is not worn.
    EXPECT_EQ(owned.state, 0);
    EXPECT_EQ(noticeText(), "wing activated");
    EXPECT_TRUE(shown("button_node1"));
    EXPECT_TRUE(shown("Wear"));
    EXPECT_FALSE(shown("makeLive"));
    EXPECT_FALSE(shown("red1"));
    // The same answer again lists the wing once.
    struct Heard {
        int count = 0;
        void on(TEvent*) { ++count; }
    } heard;
    // A repeated answer changes nothing that could be waited for, so its arrival is counted by a
    // listener of the test's own.
    TEventHandle<Heard> handle(&heard, &Heard::on);
    tool_->listenMsg(580, handle);
    CommonAnswer again;
    again.set_result(0);
    ASSERT_TRUE(server_.sendMessage(580, again));
    const bool arrived = pump([&] { return heard.count == 1; });
    // Removed before the assertion, which may leave the test: the handle and its counter are
    // locals and must not stay registered.
    tool_->removeMsg(580, handle);
    ASSERT_TRUE(arrived);
    // Counts the records with Beta's id, as a lookup by id would not reveal a double entry.
    size_t listed = 0;
    for (const fightNS::wingData& w : wings()->getWings()) listed += w.id == kBeta ? 1 : 0;
    EXPECT_EQ(listed, 1u);
}

// One handler serves both buttons: it sends 147 while the wing is not worn and 149 while it is.
TEST_F(WingList, WearingAndTakingOffTellTheBattleReceiverAndRedraw) {
    serveWings({{kAlpha, 0, 0, 0}});
    WingNews news;
    WingShowUiMediator* s = open();
    ASSERT_NE(s, nullptr);
    press("onWearClick");
    ASSERT_TRUE(pump([&] { return news.ids.size() == 1; })) << "no wear answer";
    EXPECT_EQ(sentAt<WingTakeonRequest>(147, 0).id(), static_cast<uint32_t>(kAlpha));
    EXPECT_EQ(news.ids, std::vector<int>{kAlpha});
    // The server's own record came first: the role wears the wing as the receiver redraws.
    EXPECT_EQ(news.roleWings, std::vector<int>{kAlpha});
    EXPECT_TRUE(wings()->getTheWingState(kAlpha));
    EXPECT_TRUE(shown("Xiexia"));
    EXPECT_FALSE(shown("Wear"));
    waitLists(2);  // the list is asked for again
    // One request from opening the list and one after the wing was put on.
    EXPECT_EQ(sentCount(145), 2u);

    press("onWearClick");
    ASSERT_TRUE(pump([&] { return news.ids.size() == 2; })) << "no take-off answer";
    EXPECT_EQ(sentAt<WingTakeoffRequest>(149, 0).id(), static_cast<uint32_t>(kAlpha));
    // The request names the wing taken off, while the news carries 0 for no wing.
    EXPECT_EQ(news.ids.back(), 0);
    EXPECT_EQ(news.roleWings.back(), 0);
    EXPECT_FALSE(wings()->getTheWingState(kAlpha));
    EXPECT_TRUE(shown("Wear"));
}

TEST_F(WingList, ARefusedWearChangesNothing) {
    serveWings({{kAlpha, 0, 0, 0}});
    WingNews news;
    ASSERT_NE(open(), nullptr);
    // The refusal is set after the list has opened, because the same result would also refuse the
    // list answer.
    serveWings({{kAlpha, 0, 0, 0}}, 3);
    press("onWearClick");
    // A refused wear has no visible effect to wait for. The request is awaited first, then some
    // frames give the answer time to be handled before the state is read.
    ASSERT_TRUE(pump([&] { return sentCount(147) == 1; }));
    flushed();
    frames(5);
    EXPECT_TRUE(news.ids.empty());
    EXPECT_FALSE(wings()->getTheWingState(kAlpha));
    EXPECT_TRUE(shown("Wear"));
}

// Both buttons are stopped by the same notice, and the list stays in view because no other screen
// takes its place.
TEST_F(WingList, TheOtherWingScreensNeedAWing) {
    ASSERT_NE(open(), nullptr);
    press("onWingStrengthen");
    press("onWingEvolution");
    EXPECT_EQ(noticeText(), "no wing yet");
    EXPECT_EQ(townScreens()->getMediator(fightNS::WingStrengthenUiMediator::kTownScreen, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(fightNS::WingEvolutionUiMediator::kTownScreen, false), nullptr);
    EXPECT_TRUE(opened_->isVisiable());
}

TEST_F(WingList, WithAWingTheStarUpScreenShowsAndTheListHides) {
    serveWings({{kAlpha, 0, 0, 0}});
    ASSERT_NE(open(), nullptr);
    press("onWingStrengthen");
    auto* starUp = dynamic_cast<fightNS::WingStrengthenUiMediator*>(
        townScreens()->getMediator(fightNS::WingStrengthenUiMediator::kTownScreen, false));
    ASSERT_NE(starUp, nullptr);
    EXPECT_TRUE(starUp->isVisiable());
    // The star-up screen hangs on the same target as the list it covers.
    EXPECT_EQ(starUp->getTarget(), parent_);
    EXPECT_FALSE(opened_->isVisiable());
}

TEST_F(WingList, TheCloseBoxReleasesTheThreeWingScreens) {
    ASSERT_NE(open(), nullptr);
    // Created directly, since the list's buttons refuse to open them for a player without a wing.
    for (unsigned id : {165u, 166u}) townScreens()->getMediator(id, true)->registerTarget(parent_);
    cocos2d::Node* close = opened_->node("close");
    ASSERT_NE(close, nullptr);
    const cocos2d::Vec2 at = centreOf(close);
    // A touch elsewhere keeps them.
    tap(at.x - 200, at.y - 200);
    EXPECT_NE(townScreens()->getMediator(WingShowUiMediator::kTownScreen, false), nullptr);
    tap(at.x, at.y);
    for (unsigned id : {164u, 165u, 166u}) EXPECT_EQ(townScreens()->getMediator(id, false), nullptr) << id;
}

// The energy purchase.

struct EnergyCase {
    const char* name;
    // The player's energy, purchases already made, VIP level and diamonds when the button is
    // pressed.
    int energy, made, vip, diamonds;
    // False runs the case with empty limit and price tables.
    bool withRows;
    const char* notice;
    bool sends;
    bool closes;
    bool diamondPrompt;
};

// Shared by the popup suites. The limit and price rows are loaded by each test, not in SetUp, so
// that one case can run without them.
class EnergyPopup : public WingList {
protected:
    void SetUp() override {
        WingList::SetUp();
        if (HasFatalFailure()) return;
        setRows(fightNS::GameConfigData::getInstance()->m_Chinese,
                {textRow(19, "short of diamonds"), textRow(356, "no purchase left"), textRow(382, "energy full")});
    }
    // VIP 0 buys twice, VIP 1 twelve times; the n-th purchase costs 7n + 3.
    void energyRows() {
        auto& t = *fightNS::GameConfigData::getInstance();
        tagVIPSet v0 = tableRow<tagVIPSet>(0), v1 = tableRow<tagVIPSet>(1);
        v0.wingPowerBuyTimes = 2;
        v1.wingPowerBuyTimes = 12;
        setRows(t.m_VIPSet, {v0, v1});
        std::vector<tagVIPResetSet> prices;
        // Row n prices the n-th purchase, from 10 in row 1 to 73 in row 10. VIP 1 may buy twelve
        // times, so its last two purchases have no row of their own.
        for (int n = 1; n <= 10; ++n) {
            tagVIPResetSet r = tableRow<tagVIPResetSet>(n);
            r.wingPowerPrice = 7 * n + 3;
            prices.push_back(r);
        }
        setRows(t.m_VIPResetSet, prices);
    }
    // Opens the popup alone; a test that wants the purchase to go out has to open the wing list
    // before.
    wingPhyUIMediator* openEnergy() {
        auto* p = dynamic_cast<wingPhyUIMediator*>(townScreens()->getMediator(wingPhyUIMediator::kTownScreen, true));
        EXPECT_NE(p, nullptr);
        if (p != nullptr) p->registerTarget(parent_);
        return p;
    }
    static bool energyOpen() { return townScreens()->getMediator(wingPhyUIMediator::kTownScreen, false) != nullptr; }
};

// The plain TEST_F tests on this class must not call GetParam, which has a value only in the
// TEST_P runs.
class WingEnergy : public EnergyPopup, public ::testing::WithParamInterface<EnergyCase> {};

// The price shown is that of the purchase after those made: 3 made reads row 4, 7 * 4 + 3 = 31,
// and 8 made reads row 9, 66. With 11 made row 12 would be next, and the last row's 73 is shown
// instead.
TEST_F(WingEnergy, ShowsPurchasesAgainstTheLimitAndTheNextPrice) {
    energyRows();
    struct Shown {
        int made, vip;
        const char* count;
        const char* price;
    };
    // From the ninth purchase on, row 10's price holds.
    for (const Shown& c : {Shown{0, 0, "0/2", "10"}, Shown{3, 1, "3/12", "31"}, Shown{8, 1, "8/12", "66"},
                           Shown{9, 1, "9/12", "73"}, Shown{11, 1, "11/12", "73"}}) {
        // Set before the popup opens, which is closed and opened again for each line of the table.
        setAttr(fightNS::ATTR_WING_POWER_BUY_TIMES, c.made);
        setAttr(fightNS::ATTR_VIP_LEVEL, c.vip);
        wingPhyUIMediator* p = openEnergy();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(labelText(p->getView()->getRegisterNodeByName("desc1")), c.count) << c.made;
        EXPECT_EQ(labelText(p->getView()->getRegisterNodeByName("diamond")), c.price) << c.made;
        wingPhyUIMediator::close();
    }
}

// Energy 50 equals the cap and 12 purchases equal VIP 1's limit, so both already stop the purchase
// and leave the popup open. With three made the price is 31: 31 diamonds buy, while 30 close the
// popup and open the diamond prompt. Without VIP rows nothing is sent and no notice appears.
TEST_P(WingEnergy, TheBuyButtonChecksTheCapTheLimitAndTheDiamondsInThatOrder) {
    const EnergyCase& c = GetParam();
    if (c.withRows) {
        energyRows();
    } else {
        auto& t = *fightNS::GameConfigData::getInstance();
        // Emptied on purpose, so that no rows from elsewhere provide a limit or a price.
        setRows(t.m_VIPSet, {});
        setRows(t.m_VIPResetSet, {});
    }
    setAttr(fightNS::ATTR_WING_POWER, c.energy);
    setAttr(fightNS::ATTR_WING_POWER_BUY_TIMES, c.made);
    setAttr(fightNS::ATTR_VIP_LEVEL, c.vip);
    setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    ASSERT_NE(open(), nullptr);  // the diamond prompt opens on the wing list's target
    wingPhyUIMediator* p = openEnergy();
    ASSERT_NE(p, nullptr);
    PopupServer::press(p->getView(), "onBuyClick");
    flushed();
    EXPECT_EQ(noticeText(), c.notice);
    // Fatal, because the request at index 0 is read next.
    ASSERT_EQ(sentCount(196), c.sends ? 1u : 0u);
    if (c.sends) {
        const PropBuyRequest r = sentAt<PropBuyRequest>(196, 0);
        EXPECT_EQ(r.id(), 2u);
        EXPECT_EQ(r.count(), 1u);
    }
    EXPECT_EQ(energyOpen(), !c.closes);
    EXPECT_EQ(townScreens()->getMediator(fightNS::DiamondRechargeMediator::kTownScreen, false) != nullptr,
              c.diamondPrompt);
}

// VIP 1, three purchases made: the next costs 31.
INSTANTIATE_TEST_SUITE_P(
    Purchases, WingEnergy,
    ::testing::Values(EnergyCase{"AtTheCap", 50, 3, 1, 999, true, "energy full", false, false, false},
                      EnergyCase{"AtTheLimit", 10, 12, 1, 999, true, "no purchase left", false, false, false},
                      EnergyCase{"ExactDiamonds", 49, 3, 1, 31, true, "", true, true, false},
                      EnergyCase{"ShortOfDiamonds", 49, 3, 1, 30, true, "", false, true, true},
                      EnergyCase{"NoVipRows", 10, 0, 1, 999, false, "", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// What comes between two purchases: the answer (197, result), a drop's report of a request (id).
struct BetweenPurchases {
    const char* name;
    int answerResult;  // -1: no answer
    int reportedId;    // 0: no report
    // 1 if the first purchase still blocks the third tap, 2 if it was released in between.
    size_t purchases;  // 196 sent after the third tap
};

class WingEnergyOut : public EnergyPopup, public ::testing::WithParamInterface<BetweenPurchases> {
protected:
    // The popup opened again, as the star-up screen opens it, and its buy button tapped.
    void buy() {
        // Opened anew for each tap, because a purchase that is sent closes the popup.
        wingPhyUIMediator* p = openEnergy();
        ASSERT_NE(p, nullptr);
        PopupServer::press(p->getView(), "onBuyClick");
        flushed();
    }
};

// The purchase spends diamonds and the popup closes as it sends: a purchase asked for again
// before the answer sends nothing, until its answer or its own report after a drop.
TEST_P(WingEnergyOut, APurchaseAskedForAgainBeforeItsAnswerSendsNothing) {
    const BetweenPurchases& c = GetParam();
    energyRows();
    setAttr(fightNS::ATTR_WING_POWER, 10);
    setAttr(fightNS::ATTR_WING_POWER_BUY_TIMES, 3);
    setAttr(fightNS::ATTR_VIP_LEVEL, 1);
    setAttr(fightNS::ATTR_DIAMOND, 999);
    ASSERT_NE(open(), nullptr);
    // The first purchase stays without an answer until the test sends one itself.
    server_.setSilentFrom(196);
    buy();
    EXPECT_FALSE(energyOpen());
    buy();
    // The second tap came from a newly opened popup, so the block outlives the popup that sent the
    // purchase.
    EXPECT_EQ(sentCount(196), 1u);
    if (c.answerResult >= 0) {
        CommonAnswer a;
        a.set_result(static_cast<uint32_t>(c.answerResult));
        // Returns once the answer has been heard, so the third tap meets the state after it.
        ASSERT_TRUE(answerHeard(server_, 197, a, [this](auto done) { return pump(done); })) << "no purchase answer";
    }
    if (c.reportedId != 0) reportNoAnswer(c.reportedId);
    buy();
    EXPECT_EQ(sentCount(196), c.purchases);
}

// A refusal releases the purchase just as a success does. A report frees it when it names 196; the
// one for 579 belongs to another request and leaves the block in place.
INSTANTIATE_TEST_SUITE_P(Between, WingEnergyOut,
                         ::testing::Values(BetweenPurchases{"Nothing", -1, 0, 1},
                                           BetweenPurchases{"AnotherRequestsReport", -1, 579, 1},
                                           BetweenPurchases{"TheAnswer", 0, 0, 2},
                                           BetweenPurchases{"ARefusal", 5, 0, 2},
                                           BetweenPurchases{"ItsReportAfterADrop", -1, 196, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wing list holds the purchase out; a popup without it buys nothing.
TEST_F(WingEnergy, WithoutTheWingListNothingIsBought) {
    energyRows();
    // Energy, VIP level and diamonds would all allow the purchase, which leaves the missing list
    // as the reason that nothing is sent.
    setAttr(fightNS::ATTR_WING_POWER, 10);
    setAttr(fightNS::ATTR_VIP_LEVEL, 1);
    setAttr(fightNS::ATTR_DIAMOND, 999);
    wingPhyUIMediator* p = openEnergy();
    ASSERT_NE(p, nullptr);
    PopupServer::press(p->getView(), "onBuyClick");
    flushed();
    EXPECT_EQ(sentCount(196), 0u);
    // The popup closes all the same, so an open or closed popup does not tell whether a purchase
    // went out.
    EXPECT_FALSE(energyOpen());
}

TEST_F(WingEnergy, ATouchOutsideTheFrameClosesItAndOneInsideDoesNot) {
    energyRows();
    wingPhyUIMediator* p = openEnergy();
    ASSERT_NE(p, nullptr);
    cocos2d::Node* bg = p->getView()->getRegisterNodeByName("bg");
    ASSERT_NE(bg, nullptr);
    // The centre of the background lies within the frame, while the point 20, 20 used below lies
    // outside it.
    const cocos2d::Vec2 inside = centreOf(bg);
    tap(inside.x, inside.y);
    EXPECT_TRUE(energyOpen());
    tap(20, 20);
    EXPECT_FALSE(energyOpen());
}

TEST_F(WingEnergy, TheCancelButtonCloses) {
    energyRows();
    wingPhyUIMediator* p = openEnergy();
    ASSERT_NE(p, nullptr);
    PopupServer::press(p->getView(), "onCancelClick");
    EXPECT_FALSE(energyOpen());
}

}  // namespace
