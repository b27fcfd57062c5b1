// The wing star-up (town 165) over the local game server: the part shown by the row's flags, the
// gains, one move's checks in their order with the diamond confirmation, the answers, and the
// run of stars, one request after each star's timeline on the frame clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WingFixture.h"
#include "WingUpgradeAnswer.pb.h"
#include "WingUpgradeRequest.pb.h"
#include "comm/TEventHandle.h"
#include "engine/Label.h"
#include "game/BagItems.h"
#include "game/HeldRequests.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/personal/wing/WingEvolutionUiMVC.h"
#include "modules/tower/ui/personal/wing/WingStrengthenUiMVC.h"
#include "modules/tower/ui/personal/wing/wingPhyUIMVC.h"

namespace {

using namespace wingtest;
using fightNS::WingStrengthenUiMediator;

// The two feather ids tie three things together: what a wing row asks for, what the test bag holds
// and what the item table prices. All feathers cost 15 diamonds, so one missing feather is
// expected as 15 and a run lacking six as 90.
constexpr int kStarFeather = 70101, kStepFeather = 70102, kPrice = 15;

// Alpha's step 0 from star 7: two star feathers, 100 gold and 5 energy a star, life 100 + 10 a
// star; its star 10 is the step-up (three step feathers, 200 gold, level 20); step 1 at star 0
// adds attack. Gamma's only row grows no further.
std::vector<tagWingSet> starRows() {
    // A row carries the cost of leaving its own star, and the gain is the difference to the next
    // row. At star 7 the life is 100 + 10 * 7 = 170, the row for star 8 holds 180, so the screen
    // shows +10.
    std::vector<tagWingSet> rows;
    for (int star = 7; star <= 9; ++star) {
        tagWingSet r = wingRow(kAlpha, star, 0, "Alpha", {{1, 100 + 10 * star}});
        r.starItem = kStarFeather;
        r.itemCount = 2;
        r.gold = 100;
        r.power = 5;
        r.powerMax = 40;
        rows.push_back(r);
    }
    // This row sets stepItem and leaves starItem alone, and it is the only Alpha step 0 row here
    // with a level. Its life of 200 continues the line from star 9 (190).
    tagWingSet top = wingRow(kAlpha, 10, 0, "Alpha", {{1, 200}});
    top.stepMark = 1;
    top.stepItem = kStepFeather;
    top.itemCount = 3;
    top.gold = 200;
    top.power = 5;
    top.level = 20;
    rows.push_back(top);
    // A step-up lands on star 0 of the next step, so this row is what star 10 is compared with:
    // 300 - 200 gives +100 life, and attack appears for the first time with 5.
    rows.push_back(wingRow(kAlpha, 0, 1, "Alpha", {{1, 300}, {2, 5}}));
    rows.push_back(wingRow(kAlpha, 1, 1, "Alpha", {{1, 310}, {2, 5}}));
    rows.push_back(evolutionPoint());
    rows.push_back(wingRow(kGamma, 0, 0, "Gamma", {{1, 40}}));
    return rows;
}

// Fixture for the star-up screen. SetUp fills the tables and gives the player enough for several
// moves; a test then overrides single attributes, calls openStarUp, presses buttons by selector
// name and reads labels, dialogs and the requests the local server received. Attributes must be
// set before the press that depends on them.
class WingStarUp : public WingListTest {
protected:
    void SetUp() override {
        WingListTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the tables are touched.
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        // rows_ shares ownership of the table rows, which keeps them alive after SetUp returns.
        rows_.push_back(std::make_shared<TableRows<tagWingSet, ResMultiMapTempete>>(t.m_WingSet, starRows()));
        std::vector<tagItemAttrSet> items;
        for (int id : {kStarFeather, kStepFeather, kFeather}) {
            tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
            r.buyPrice = kPrice;
            std::strncpy(r.name, "Feather", sizeof r.name - 1);
            items.push_back(r);
        }
        setRows(t.m_ItemAttrSet, items);
        // Each text is distinct, so a test can tell from the notice or title which branch ran.
        // Text 85 starts with a blank because it is joined to a number, as in "90 diamonds", and
        // 518 is a format that takes the price.
        setRows(t.m_Chinese, {textRow(18, "short of gold"), textRow(19, "short of diamonds"), textRow(49, "level low"),
                              textRow(68, "star raised"), textRow(85, " diamonds"), textRow(382, "energy full"),
                              textRow(443, "buy"), textRow(517, "star feathers"), textRow(518, "costs %d diamonds"),
                              textRow(521, "energy low"), textRow(522, "step raised"), textRow(533, "step feathers")});
        // Defaults that pass the checks: level 30 is above the step's 20, 20 energy covers four
        // moves of 5, 1000 gold covers the star and step prices, and 200 diamonds cover the 90 of
        // a full run.
        setAttr(fightNS::ATTR_LEVEL, 30);
        setAttr(fightNS::ATTR_WING_POWER, 20);
        setAttr(fightNS::ATTR_GOLD, 1000);
        setAttr(fightNS::ATTR_DIAMOND, 200);
    }
    // Opens the wing list and goes on to the star-up screen through its button, as a player would.
    // The wings and items are served first so the screens open on them; an empty item list skips
    // serveItems. A failure gives nullptr, so callers wrap the call in ASSERT_NE before using up_.
    WingStrengthenUiMediator* openStarUp(const std::vector<Wing>& owned, std::vector<HoldingsWorld::Item> items = {}) {
        serveWings(owned);
        if (!items.empty()) serveItems(items);
        if (open() == nullptr) return nullptr;
        press("onWingStrengthen");
        // With false the lookup does not create the screen, which is why the same call can also
        // prove that a popup stayed closed.
        up_ = dynamic_cast<WingStrengthenUiMediator*>(townScreens()->getMediator(WingStrengthenUiMediator::kTownScreen, false));
        EXPECT_NE(up_, nullptr);
        return up_;
    }
    std::string on(const char* name) { return labelText(up_->node(name)); }
    bool visible(const char* name) {
        cocos2d::Node* n = up_->node(name);
        return n != nullptr && n->isVisible();
    }
    // Counts the lit stars without checking that they are consecutive. A node that is missing
    // counts as unlit.
    int starsShown() {
        int n = 0;
        for (int i = 1; i <= 10; ++i) n += visible(("yellow" + std::to_string(i)).c_str()) ? 1 : 0;
        return n;
    }
    // Joins all six attribute rows into one string of name, current value and gain, such as "HP
    // 170 +10;". Rows with an empty name are skipped, so a surplus or leftover row makes the
    // comparison fail.
    std::string gains() {
        std::string out;
        for (int i = 1; i <= 6; ++i) {
            const std::string k = std::to_string(i);
            const std::string n = on(("attrDec" + k).c_str());
            if (!n.empty()) out += n + " " + on(("attrNum" + k).c_str()) + " " + on(("attrNum" + k + "_1").c_str()) + ";";
        }
        return out;
    }
    void upPress(const char* selector) { PopupServer::press(up_->getView(), selector); }
    // Gives nullptr when no dialog is open, which tests use to prove that nothing asked for
    // confirmation.
    fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
    std::string dialogText(const char* name) {
        auto* d = dialog();
        return d && d->getView() ? labelText(d->getView()->getRegisterNodeByName(name)) : "<none>";
    }
    // Reads costdiamond from the star-up request at the given index, counted from 0. The expected
    // values are numbers of missing feathers, not diamonds: 1 when one of two is missing, 2 when
    // both are.
    uint32_t costOfStarUp(size_t index) { return sentAt<WingUpgradeRequest>(153, index).costdiamond(); }

    // Set anew by each openStarUp. After releaseAll the screen has to be opened again before up_
    // is used.
    WingStrengthenUiMediator* up_ = nullptr;
};

TEST_F(WingStarUp, AStarUpRowShowsTheNextStarItsMaterialAndTheGains) {
    ASSERT_NE(openStarUp({{kAlpha, 0, 7, 0}}, {{0, kStarFeather, 1}}), nullptr);
    EXPECT_TRUE(up_->isVisiable());
    // The list screen is hidden, not released, while the star-up screen is in front.
    EXPECT_FALSE(opened_->isVisiable());
    EXPECT_TRUE(visible("shengxing_node"));
    EXPECT_FALSE(visible("shengjie_node"));
    EXPECT_FALSE(visible("jinhua"));
    EXPECT_EQ(on("jieLb"), "0");
    EXPECT_EQ(on("curXing"), "7");
    EXPECT_EQ(on("curStarInfo2"), "8");
    EXPECT_EQ(starsShown(), 7);
    EXPECT_EQ(on("icon_num"), "1/2");
    EXPECT_EQ(on("money"), "100");
    EXPECT_EQ(on("phy"), "20/40");
    EXPECT_EQ(gains(), "HP 170 +10;");
}

// The comparison crosses from step 0 star 10 to step 1 star 0. Attack has no value in the current
// row, so it has to read 0 with +5 instead of being left out.
TEST_F(WingStarUp, TheTopOfAStepShowsTheStepUpAndNewAttributesShowZero) {
    ASSERT_NE(openStarUp({{kAlpha, 0, 10, 0}}), nullptr);
    EXPECT_FALSE(visible("shengxing_node"));
    EXPECT_TRUE(visible("shengjie_node"));
    EXPECT_EQ(on("curStep1"), "0");
    EXPECT_EQ(on("curStep2"), "1");
    EXPECT_EQ(on("label15"), "20");
    EXPECT_EQ(on("icon_num"), "0/3");
    EXPECT_EQ(gains(), "HP 200 +100;ATK 0 +5;");
}

TEST_F(WingStarUp, TheEvolutionPointAndTheFinalLevelLeadToTheEvolution) {
    // Two different reasons for the same screen: Alpha stands at the evolution point, while Gamma
    // has a single row and so no next level.
    for (Wing w : {Wing{kAlpha, 0, 10, 5}, Wing{kGamma, 0, 0, 0}}) {
        ASSERT_NE(openStarUp({w}), nullptr);
        EXPECT_TRUE(visible("jinhua")) << w.id;
        EXPECT_FALSE(visible("materialNode")) << w.id;
        upPress("onShengxingClick");
        auto* evo = dynamic_cast<fightNS::WingEvolutionUiMediator*>(townScreens()->getMediator(166, false));
        ASSERT_NE(evo, nullptr) << w.id;
        EXPECT_TRUE(evo->isVisiable());
        // The star-up screen still exists here and is only hidden behind the evolution; releaseAll
        // then clears both for the next wing.
        EXPECT_FALSE(up_->isVisiable());
        townScreens()->releaseAll();
    }
}

// One row of the check table: the player's state before the press, then everything the press may
// cause. Columns that expect nothing are checked too, so a move that shows a notice and also sends
// a request fails.
struct MoveCase {
    const char* name;
    uint32_t star;  // 7: a star, 10: the step
    int energy, gold, level, feathers;
    const char* notice;
    bool energyPopup, goldPrompt;
    uint16_t sent;  // 153 or 581 with costdiamond 0; 0 none
    const char* dialogTitle;
};

class WingMoves : public WingStarUp, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(WingMoves, OneMoveChecksEnergyGoldLevelThenTheMaterial) {
    const MoveCase& c = GetParam();
    setAttr(fightNS::ATTR_WING_POWER, c.energy);
    setAttr(fightNS::ATTR_GOLD, c.gold);
    setAttr(fightNS::ATTR_LEVEL, c.level);
    std::vector<HoldingsWorld::Item> items;
    // The bag gets the feather that fits the move, since a star and a step use different items.
    if (c.feathers > 0) items.push_back({0, static_cast<uint32_t>(c.star == 10 ? kStepFeather : kStarFeather),
                                         static_cast<uint32_t>(c.feathers)});
    ASSERT_NE(openStarUp({{kAlpha, 0, c.star, 0}}, items), nullptr);
    upPress("onShengxingClick");
    flushed();
    EXPECT_EQ(noticeText(), c.notice);
    EXPECT_EQ(townScreens()->getMediator(fightNS::wingPhyUIMediator::kTownScreen, false) != nullptr, c.energyPopup);
    EXPECT_EQ(townScreens()->getMediator(fightNS::GoldRechargeMediator::kTownScreen, false) != nullptr, c.goldPrompt);
    EXPECT_EQ(sentCount(153), c.sent == 153 ? 1u : 0u);
    EXPECT_EQ(sentCount(581), c.sent == 581 ? 1u : 0u);
    // These moves are paid wholly from the bag, so the request must not ask to buy anything. The
    // step request 581 is read with the same message type as 153.
    if (c.sent != 0) {
        EXPECT_EQ(sentAt<WingUpgradeRequest>(c.sent, 0).costdiamond(), 0u);
    }
    EXPECT_EQ(dialogText("text1"), c.dialogTitle);
}

// Where the order matters a row fails two checks at once: 4 energy with 0 gold must report energy,
// and 199 gold at level 1 must report gold. Exact amounts must pass: 5 energy, 100 or 200 gold,
// level 20. StarFromTheBag runs at level 1 because a plain star has no level condition.
INSTANTIATE_TEST_SUITE_P(
    Orders, WingMoves,
    ::testing::Values(
        // Energy comes before gold, gold before the step's level, all before the material.
        MoveCase{"StarShortOfEnergy", 7, 4, 0, 30, 2, "energy low", true, false, 0, "<none>"},
        MoveCase{"StarShortOfGold", 7, 5, 99, 30, 2, "", false, true, 0, "<none>"},
        MoveCase{"StarFromTheBag", 7, 5, 100, 1, 2, "", false, false, 153, "<none>"},
        MoveCase{"StarShortOfMaterial", 7, 5, 100, 30, 1, "", false, false, 0, "star feathers"},
        MoveCase{"StepShortOfGold", 10, 5, 199, 1, 3, "", false, true, 0, "<none>"},
        MoveCase{"StepLevelTooLow", 10, 5, 200, 19, 3, "level low", false, false, 0, "<none>"},
        MoveCase{"StepFromTheBag", 10, 5, 200, 20, 3, "", false, false, 581, "<none>"},
        MoveCase{"StepShortOfMaterial", 10, 5, 200, 20, 1, "", false, false, 0, "step feathers"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WingStarUp, TheConfirmationPricesTheMissingMaterialAndEqualDiamondsAreEnough) {
    // One of the two feathers is in the bag, so one is bought for 15. With 15 diamonds the request
    // goes out; with 14 the recharge window opens instead.
    for (int diamonds : {kPrice, kPrice - 1}) {
        setAttr(fightNS::ATTR_DIAMOND, diamonds);
        ASSERT_NE(openStarUp({{kAlpha, 0, 7, 0}}, {{0, kStarFeather, 1}}), nullptr);
        // The count runs on across both rounds, so each round compares with its own starting
        // value.
        const size_t before = sentCount(153);
        upPress("onShengxingClick");
        EXPECT_EQ(dialogText("text2"), "costs 15 diamonds");
        PopupServer::press(dialog()->getView(), "onCertainClick");
        flushed();
        const bool enough = diamonds >= kPrice;
        ASSERT_EQ(sentCount(153), before + (enough ? 1 : 0)) << diamonds;
        if (enough) {
            EXPECT_EQ(costOfStarUp(before), 1u);
        }
        EXPECT_EQ(townScreens()->getMediator(fightNS::DiamondRechargeMediator::kTownScreen, false) != nullptr, !enough);
        townScreens()->releaseAll();
    }
}

// Follows one successful star through the bag, the labels, the effect and the stored wing data.
// The client itself takes the two feathers from the bag, 5 - 2 = 3, when the answer arrives.
TEST_F(WingStarUp, ARaisedStarLowersTheBagPlaysTheStarAndUpdatesTheList) {
    ASSERT_NE(openStarUp({{kAlpha, 0, 7, 0}}, {{0, kStarFeather, 5}}), nullptr);
    fightNS::BagItems* items = fightNS::GameServerData::getInstance()->getBagItems();
    const size_t bagAsks = sentCount(26);
    // The bag stays as the client left it: the server's list would put the count back.
    server_.holdings().setMode(26, AnswerMode::Withhold);
    upPress("onShengxingClick");
    ASSERT_TRUE(pump([&] { return noticeText() == "star raised"; })) << "no star-up answer";
    EXPECT_EQ(items->getNumByTypeAndID(kStarFeather, 1), 3);
    EXPECT_EQ(on("curXing"), "8");
    EXPECT_EQ(starsShown(), 8);
    EXPECT_TRUE(visible("star_effect"));
    EXPECT_EQ(wings()->getTheWingDataById(kAlpha).starLevel, 8);
    flushed();
    // The client still asks for the bag list after the star, although that request stays
    // unanswered here.
    EXPECT_GT(sentCount(26), bagAsks);
    // The same answer again takes no second material.
    struct Heard {
        // Counts deliveries of message 154. Without it an unchanged bag could just mean that the
        // repeated answer had not arrived yet.
        int count = 0;
        void on(TEvent*) { ++count; }
    } heard;
    TEventHandle<Heard> handle(&heard, &Heard::on);
    tool_->listenMsg(154, handle);
    WingUpgradeAnswer again;
    again.set_result(0);
    again.set_id(static_cast<uint32_t>(kAlpha));
    again.set_star(8);
    ASSERT_TRUE(server_.sendMessage(154, again));
    const bool arrived = pump([&] { return heard.count == 1; });
    // The listener goes before the ASSERT, which leaves the test on failure and would otherwise
    // leave a registered handle to local objects that are gone.
    tool_->removeMsg(154, handle);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(items->getNumByTypeAndID(kStarFeather, 1), 3);
    // The timeline's end hides the star again.
    frames(40);
    EXPECT_FALSE(visible("star_effect"));
}

// Plays the report that a request will get no answer, using the newest ticket held for that id.
// The struct lives on the stack, so the pointer is valid only during the call.
void reportNoAnswer(int id) {
    fightNS::HeldRequests::NoAnswer failed{id, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(id)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &failed);
}

// A star-up spends feathers and gold: a second tap before the answer sends nothing, and the
// answer opens the button again.
TEST_F(WingStarUp, ASecondTapBeforeTheAnswerSendsNoSecondStarUp) {
    ASSERT_NE(openStarUp({{kAlpha, 0, 7, 0}}, {{0, kStarFeather, 6}}), nullptr);
    // With the server silent on 153 the button stays shut until the test sends the answer by hand.
    // Withholding the bag list as well makes the 4 below the client's own count, 6 - 2.
    server_.holdings().setMode(153, AnswerMode::Withhold);
    server_.holdings().setMode(26, AnswerMode::Withhold);
    upPress("onShengxingClick");
    upPress("onShengxingClick");
    flushed();
    EXPECT_EQ(sentCount(153), 1u);
    WingUpgradeAnswer answer;
    answer.set_result(0);
    answer.set_id(static_cast<uint32_t>(kAlpha));
    answer.set_star(8);
    ASSERT_TRUE(server_.sendMessage(154, answer));
    ASSERT_TRUE(pump([&] { return on("curXing") == "8"; })) << "no star-up answer";
    EXPECT_EQ(fightNS::GameServerData::getInstance()->getBagItems()->getNumByTypeAndID(kStarFeather, 1), 4);
    // Lets the star's timeline run out before the third tap. The four feathers left pay for star
    // 8, so that tap is not stopped for lack of material.
    frames(40);
    upPress("onShengxingClick");
    flushed();
    EXPECT_EQ(sentCount(153), 2u);
}

// Six feathers pay for two moves of either kind, two each for a star and three each for the step.
// A blocked second tap is therefore due to the open request and not to an empty bag.
struct SpendCase {
    const char* name;
    uint32_t star;  // the move the screen shows: 7 a star, 10 the step
    uint32_t feather, count;
    uint16_t request;
};

class WingSpendingTaps : public WingStarUp, public ::testing::WithParamInterface<SpendCase> {};

// Only the request's own report after a drop opens the button; another request's leaves it shut.
TEST_P(WingSpendingTaps, SendOnceUntilTheRequestsOwnReport) {
    const SpendCase& c = GetParam();
    ASSERT_NE(openStarUp({{kAlpha, 0, c.star, 0}}, {{0, c.feather, c.count}}), nullptr);
    server_.holdings().setMode(c.request, AnswerMode::Withhold);
    upPress("onShengxingClick");
    upPress("onShengxingClick");
    flushed();
    EXPECT_EQ(sentCount(c.request), 1u);
    // 23 is neither of the tested requests, so this report must change nothing.
    reportNoAnswer(23);
    upPress("onShengxingClick");
    flushed();
    EXPECT_EQ(sentCount(c.request), 1u);
    reportNoAnswer(c.request);
    upPress("onShengxingClick");
    flushed();
    EXPECT_EQ(sentCount(c.request), 2u);
}

INSTANTIATE_TEST_SUITE_P(Moves, WingSpendingTaps,
                         ::testing::Values(SpendCase{"StarUp", 7, kStarFeather, 6, 153},
                                           SpendCase{"StepUp", 10, kStepFeather, 6, 581}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WingStarUp, ARaisedStepShowsTheNewStepWithoutTheStar) {
    // Exactly the three feathers the step needs, so no purchase dialog comes between the press and
    // the request.
    ASSERT_NE(openStarUp({{kAlpha, 0, 10, 0}}, {{0, kStepFeather, 3}}), nullptr);
    upPress("onShengxingClick");
    ASSERT_TRUE(pump([&] { return noticeText() == "step raised"; })) << "no step-up answer";
    EXPECT_EQ(on("jieLb"), "1");
    EXPECT_EQ(on("curXing"), "0");
    EXPECT_FALSE(visible("star_effect"));
    EXPECT_EQ(wings()->getTheWingDataById(kAlpha).evolutionLevel, 1);
}

// The bag is empty, so each star of the run buys both its feathers. The run ends at star 10 and
// does not go on into the step-up, which costs other material.
TEST_F(WingStarUp, ARunWithDiamondsSendsOneStarAfterEachTimeline) {
    ASSERT_NE(openStarUp({{kAlpha, 0, 7, 0}}), nullptr);
    upPress("onLianxuClick");
    // Stars 7, 8 and 9: six feathers, 3 x 2 x 15 diamonds.
    EXPECT_EQ(dialogText("materialNum"), "Featherx6");
    EXPECT_EQ(dialogText("diamondNum"), "90 diamonds");
    EXPECT_EQ(dialogText("diamondTims"), "3");
    PopupServer::press(dialog()->getView(), "onDiamondUp");
    // The buttons go off as soon as the run is confirmed and must stay off between stars, or a tap
    // could slip in a move of its own.
    EXPECT_FALSE(up_->buttonsEnabled());
    // Each round checks one link of the chain: request n goes out, its answer shows star 7 + n, no
    // further request follows, and then 40 frames finish the timeline that releases the next one.
    for (size_t n = 1; n <= 3; ++n) {
        ASSERT_TRUE(pump([&] { return sentCount(153) >= n; })) << n;
        EXPECT_EQ(costOfStarUp(n - 1), 2u);
        ASSERT_TRUE(pump([&] { return on("curXing") == std::to_string(7 + n); })) << n;
        // The next request waits for the star's timeline.
        flushed();
        EXPECT_EQ(sentCount(153), n);
        EXPECT_FALSE(up_->buttonsEnabled());
        frames(40);
    }
    // Star 10 is reached, so the last timeline must not lead to a fourth request.
    flushed();
    EXPECT_EQ(sentCount(153), 3u);
    EXPECT_TRUE(up_->buttonsEnabled());
    EXPECT_TRUE(visible("shengjie_node"));
}

// A run needs material for all its stars up front. Five feathers would pay for stars 7 and 8, but
// the three stars need six, so not even the first is sent.
TEST_F(WingStarUp, ARunShortOfMaterialSendsNothingAndAtStarTenNothingOpens) {
    ASSERT_NE(openStarUp({{kAlpha, 0, 7, 0}}, {{0, kStarFeather, 5}}), nullptr);
    upPress("onLianxuClick");
    PopupServer::press(dialog()->getView(), "onMaterialUp");
    flushed();
    EXPECT_EQ(noticeText(), "star feathers");
    EXPECT_EQ(sentCount(153), 0u);
    EXPECT_TRUE(up_->buttonsEnabled());
    townScreens()->releaseAll();
    // At star 10 there is no star left in this step, so the run button opens no dialog.
    ASSERT_NE(openStarUp({{kAlpha, 0, 10, 0}}), nullptr);
    upPress("onLianxuClick");
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(WingStarUp, ARefusedStarEndsTheRunAndGivesTheButtonsBack) {
    ASSERT_NE(openStarUp({{kAlpha, 0, 7, 0}}), nullptr);
    upPress("onLianxuClick");
    // Served again with 3 only after the screen and dialog are open, so the refusal hits the run's
    // first request and not the loading of the list.
    serveWings({{kAlpha, 0, 7, 0}}, 3);
    PopupServer::press(dialog()->getView(), "onDiamondUp");
    ASSERT_TRUE(pump([&] { return up_->buttonsEnabled(); })) << "the run kept its buttons off";
    // Gives a run that wrongly went on the time to send a second request before the count is
    // checked.
    frames(40);
    flushed();
    EXPECT_EQ(sentCount(153), 1u);
    EXPECT_EQ(on("curXing"), "7");
}

TEST_F(WingStarUp, TheEnergyBoxOpensThePurchaseBelowTheCapOnly) {
    // The purchase cap is 50, apart from the 40 that the wing's row shows as the maximum on the
    // label. 49 is the last value that opens the popup, and 50 gives the notice instead.
    for (int energy : {49, 50}) {
        setAttr(fightNS::ATTR_WING_POWER, energy);
        ASSERT_NE(openStarUp({{kAlpha, 0, 7, 0}}), nullptr);
        upPress("onPhyBuy");
        const bool below = energy < 50;
        auto* popup = townScreens()->getMediator(fightNS::wingPhyUIMediator::kTownScreen, false);
        EXPECT_EQ(popup != nullptr, below) << energy;
        if (popup != nullptr) {
            // The popup has to point at this screen's midNode, not merely be open.
            EXPECT_EQ(popup->getTarget(), up_->node("midNode"));
        }
        EXPECT_EQ(noticeText(), below ? "" : "energy full");
        townScreens()->releaseAll();
    }
}

}  // namespace
