// The wing evolution (town 166) over the local game server: the best wing against the next one,
// the needs coloured by what is reached, the checks of the evolve button in their order, the
// diamond confirmation, and the evolved wing worn at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WingFixture.h"
#include "WingTakeonRequest.pb.h"
#include "WingUpgradeRequest.pb.h"
#include "engine/Label.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/personal/wing/WingEvolutionUiMVC.h"

namespace {

using namespace wingtest;
using fightNS::WingEvolutionUiMediator;

// Drives the evolution screen through the wing list and judges it by its labels, its notice and
// the requests the local server received. openEvolution loads the wings, opens the list, presses
// its evolution button and keeps the screen in evo_, which the reading helpers and evolve then
// use, so it has to come first in a test. The wing rows come from the base fixture, while SetUp
// adds the material's price and a player who passes the evolve checks. At 15 diamonds a feather,
// the two that Alpha's evolution asks for cost 30.
constexpr int kFeatherPrice = 15;

class WingEvolution : public WingListTest {
protected:
    // The base runs first because it sets gold to 5000 and loads its own texts; the values here
    // have to come after it to hold.
    void SetUp() override {
        WingListTest::SetUp();
        // A fatal failure in the base's SetUp leaves only that function, so it is asked for here
        // before the tables are touched.
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        tagItemAttrSet feather = tableRow<tagItemAttrSet>(kFeather);
        feather.buyPrice = kFeatherPrice;
        std::strncpy(feather.name, "Feather", sizeof feather.name - 1);
        setRows(t.m_ItemAttrSet, {feather});
        setRows(t.m_Chinese, {textRow(18, "short of gold"), textRow(19, "short of diamonds"), textRow(49, "level low"),
                              textRow(443, "buy"), textRow(518, "costs %d diamonds"), textRow(520, "reach step %d star %d"),
                              textRow(521, "energy low"), textRow(523, "evolved"), textRow(532, "buy feathers")});
        // Level 30 and energy 10 lie above Alpha's needs of 20 and 5, gold 500 meets its price
        // exactly and 100 diamonds cover the 30 for feathers, so a test changes just the value it
        // is about.
        setAttr(fightNS::ATTR_LEVEL, 30);
        setAttr(fightNS::ATTR_WING_POWER, 10);
        setAttr(fightNS::ATTR_GOLD, 500);
        setAttr(fightNS::ATTR_DIAMOND, 100);
    }
    // The list as the panel opens it with these wings, then the evolution as the list's button does.
    WingEvolutionUiMediator* openEvolution(const std::vector<Wing>& owned, std::vector<HoldingsWorld::Item> items = {}) {
        serveWings(owned);
        // With no items given the server's holdings stay as they are; nothing is cleared.
        if (!items.empty()) serveItems(items);
        if (open() == nullptr) return nullptr;
        press("onWingEvolution");
        // The false argument looks the screen up without creating it, so null means that the
        // button did not open it.
        evo_ = dynamic_cast<WingEvolutionUiMediator*>(townScreens()->getMediator(WingEvolutionUiMediator::kTownScreen, false));
        EXPECT_NE(evo_, nullptr);
        return evo_;
    }
    std::string on(const char* name) { return labelText(evo_->node(name)); }
    // This exact colour marks a need as reached; a missing node reads as not reached.
    bool green(const char* name) {
        cocos2d::Node* n = evo_->node(name);
        return n != nullptr && n->getColor() == cocos2d::Color3B(0, 255, 42);
    }
    // Reads the node's own flag; a hidden parent does not change the result.
    bool visible(const char* name) {
        cocos2d::Node* n = evo_->node(name);
        return n != nullptr && n->isVisible();
    }
    // Joins the rows that have a name as "name now gain;". The labels ATK, 20 and +10 give "ATK 20
    // +10;", and a screen without gains gives an empty string.
    std::string gains() {
        std::string out;
        for (int i = 1; i <= 6; ++i) {
            const std::string k = std::to_string(i);
            const std::string n = on(("attrDec" + k).c_str());
            if (!n.empty()) out += n + " " + on(("attrNum" + k).c_str()) + " " + on(("attrNum" + k + "_1").c_str()) + ";";
        }
        return out;
    }
    // The base's own press works on the list's view, so the qualified one is needed to reach the
    // evolution's view.
    void evolve() { PopupServer::press(evo_->getView(), "onJinhuaClick"); }

    // Belongs to the screen manager: after releaseAll it must not be used until openEvolution sets
    // it again.
    WingEvolutionUiMediator* evo_ = nullptr;
};

// The current name is that of the star 10, step 5 row and the next one that of Beta's star 0 row.
// One feather of two is held, yet the price label counts both: 2 * 15 = 30. HP, which Beta's first
// row lacks, is not among the gains.
TEST_F(WingEvolution, AWingAtItsPointShowsTheNextWingAndWhatItTakes) {
    ASSERT_NE(openEvolution({{kAlpha, 0, 10, 5}}, {{0, kFeather, 1}}), nullptr);
    EXPECT_FALSE(opened_->isVisiable());
    EXPECT_TRUE(visible("node1"));
    EXPECT_FALSE(visible("node2"));
    EXPECT_EQ(on("txtWingName1"), "a105");
    EXPECT_EQ(on("txtWingName2"), "b00");
    EXPECT_EQ(on("jieNum"), "5");
    EXPECT_EQ(on("xingNum"), "10");
    EXPECT_TRUE(green("jieNum"));
    EXPECT_TRUE(green("xingNum"));
    EXPECT_EQ(on("money"), "500");
    EXPECT_EQ(on("label18"), "20");
    EXPECT_TRUE(green("label18"));
    EXPECT_EQ(on("icon_num"), "1/2");
    EXPECT_FALSE(green("icon_num"));
    EXPECT_EQ(on("label12"), std::to_string(2 * kFeatherPrice));
    // Beta's first row against Alpha's point: attack 20 now, 30 there; type 70 is left out.
    EXPECT_EQ(gains(), "ATK 20 +10;");
}

TEST_F(WingEvolution, StepAndStarTurnGreenOnlyWhenBothAreReached) {
    struct Level {
        int star, step;
        bool green;
    };
    // At 10/4 the star is reached and at 9/5 the step, but neither label turns green: the two
    // share one condition.
    for (const Level& l : {Level{10, 5, true}, Level{10, 4, false}, Level{9, 5, false}, Level{0, 0, false}}) {
        ASSERT_NE(openEvolution({{kAlpha, 0, static_cast<uint32_t>(l.star), static_cast<uint32_t>(l.step)}}), nullptr);
        EXPECT_EQ(green("jieNum"), l.green) << l.star << "/" << l.step;
        EXPECT_EQ(green("xingNum"), l.green) << l.star << "/" << l.step;
        // Closes the list and the evolution so that the next level is read from newly opened
        // screens.
        townScreens()->releaseAll();
    }
}

// Gamma has the highest id in the table and no evolution point, so the costs fall back to zero and
// the gains stay empty.
TEST_F(WingEvolution, TheLastWingShowsNoNextWing) {
    ASSERT_NE(openEvolution({{kGamma, 0, 0, 0}}), nullptr);
    EXPECT_TRUE(visible("node2"));
    EXPECT_FALSE(visible("node1"));
    EXPECT_FALSE(visible("renwu_node2"));
    EXPECT_FALSE(visible("txtWingName2"));
    EXPECT_EQ(on("money"), "x0");
    EXPECT_EQ(on("label12"), "0");
    EXPECT_EQ(on("txtWingName1"), "c00");
    EXPECT_EQ(gains(), "");
}

// One state of the player and the wing, with what a single press of the evolve button must lead
// to.
struct EvolveCase {
    const char* name;
    uint32_t star, step;
    int gold, energy, level, feathers;
    // Empty when no notice is expected.
    const char* notice;
    bool goldPrompt;
    int sentWith;  // costdiamond of the 583 sent; -1 none
    bool dialog;
};

class WingEvolves : public WingEvolution, public ::testing::WithParamInterface<EvolveCase> {};

// The order is gold, evolution point, energy, level, material; the first need that fails decides
// the outcome and nothing is sent.
TEST_P(WingEvolves, TheChecksComeInTheirOrder) {
    const EvolveCase& c = GetParam();
    setAttr(fightNS::ATTR_GOLD, c.gold);
    setAttr(fightNS::ATTR_WING_POWER, c.energy);
    setAttr(fightNS::ATTR_LEVEL, c.level);
    std::vector<HoldingsWorld::Item> items;
    if (c.feathers > 0) items.push_back({0, kFeather, static_cast<uint32_t>(c.feathers)});
    ASSERT_NE(openEvolution({{kAlpha, 0, c.star, c.step}}, items), nullptr);
    evolve();
    flushed();
    EXPECT_EQ(noticeText(), c.notice);
    EXPECT_EQ(townScreens()->getMediator(fightNS::GoldRechargeMediator::kTownScreen, false) != nullptr, c.goldPrompt);
    // Fatal on purpose: the request at index 0 is read below and must exist.
    ASSERT_EQ(sentCount(583), c.sentWith < 0 ? 0u : 1u);
    if (c.sentWith >= 0) {
        const WingUpgradeRequest r = sentAt<WingUpgradeRequest>(583, 0);
        // The request names the wing that evolves, not the one it becomes.
        EXPECT_EQ(r.id(), static_cast<uint32_t>(kAlpha));
        EXPECT_EQ(r.more(), 0u);
        EXPECT_EQ(r.costdiamond(), static_cast<uint32_t>(c.sentWith));
    }
    EXPECT_EQ(townScreens()->getMediator(42, false) != nullptr, c.dialog);
}

// The gold price is that of the wing's present row: 600 at star 1, step 0, and 500 at the
// evolution point. 599 therefore fails and 600 passes on to the next check. Energy 5, level 20 and
// two feathers are just enough, while 4, 19 and one feather each fall short by one.
INSTANTIATE_TEST_SUITE_P(
    Checks, WingEvolves,
    ::testing::Values(
        // Gold comes first, even for a wing short of its point.
        EvolveCase{"GoldBeforeThePoint", 1, 0, 599, 10, 30, 2, "", true, -1, false},
        EvolveCase{"ShortOfThePoint", 1, 0, 600, 10, 30, 2, "reach step 5 star 10", false, -1, false},
        EvolveCase{"ShortOfEnergy", 10, 5, 500, 4, 30, 2, "energy low", false, -1, false},
        EvolveCase{"LevelTooLow", 10, 5, 500, 5, 19, 2, "level low", false, -1, false},
        EvolveCase{"MaterialHeld", 10, 5, 500, 5, 20, 2, "", false, 0, false},
        EvolveCase{"MaterialShort", 10, 5, 500, 5, 20, 1, "", false, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WingEvolution, TheConfirmationAsksTheMissingMaterialsPriceAndEqualDiamondsAreEnough) {
    // 30 diamonds equal the price and 29 are one short.
    for (int diamonds : {2 * kFeatherPrice, 2 * kFeatherPrice - 1}) {
        setAttr(fightNS::ATTR_DIAMOND, diamonds);
        // Serving Alpha again gives the second round the same starting wing, whatever the first
        // upgrade did.
        ASSERT_NE(openEvolution({{kAlpha, 0, 10, 5}}), nullptr);
        // Requests of the first round stay counted, so the second is measured from here.
        const size_t before = sentCount(583);
        evolve();
        auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->getView(), nullptr);
        EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("text1")), "buy feathers");
        EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("text2")), "costs 30 diamonds");
        PopupServer::press(dialog->getView(), "onCertainClick");
        flushed();
        EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
        const bool enough = diamonds >= 2 * kFeatherPrice;
        EXPECT_EQ(sentCount(583), before + (enough ? 1 : 0)) << diamonds;
        if (enough) {
            // 1 tells the server to take diamonds for the missing material; with the material held
            // it is 0.
            EXPECT_EQ(sentAt<WingUpgradeRequest>(583, before).costdiamond(), 1u);
        }
        EXPECT_EQ(townScreens()->getMediator(fightNS::DiamondRechargeMediator::kTownScreen, false) != nullptr, !enough);
        townScreens()->releaseAll();
    }
}

TEST_F(WingEvolution, TheEvolvedWingIsShownListedAndWorn) {
    // Listens from before the press, so that the news cannot be missed.
    WingNews news;
    ASSERT_NE(openEvolution({{kAlpha, 0, 10, 5}}, {{0, kFeather, 2}}), nullptr);
    // Opening the list has already asked for it once, so a further request shows as a higher
    // count.
    const size_t lists = sentCount(145);
    evolve();
    // The news of a worn wing ends the chain of upgrade and wear request, so waiting for it covers
    // the steps checked below.
    ASSERT_TRUE(pump([&] { return !news.ids.empty(); })) << "the evolved wing was not worn";
    EXPECT_EQ(sentAt<WingTakeonRequest>(147, 0).id(), static_cast<uint32_t>(kBeta));
    EXPECT_GT(sentCount(145), lists);
    EXPECT_EQ(news.ids, std::vector<int>{kBeta});
    EXPECT_EQ(noticeText(), "evolved");
    // Beta is the last but one wing: Gamma is its next.
    EXPECT_EQ(on("txtWingName2"), "c00");
}

TEST_F(WingEvolution, TheMaterialTipIsTheEvolutionPointsMaterial) {
    ASSERT_NE(openEvolution({{kAlpha, 0, 10, 5}}), nullptr);
    evo_->creatWingMaterialTip(cocos2d::Vec2(300, 300));
    EXPECT_GT(evo_->tipHolder()->getChildrenCount(), 0u);
    townScreens()->releaseAll();
    // Gamma has no evolution point and so no material: the tip holder of the new screen stays
    // empty.
    ASSERT_NE(openEvolution({{kGamma, 0, 0, 0}}), nullptr);
    evo_->creatWingMaterialTip(cocos2d::Vec2(300, 300));
    EXPECT_EQ(evo_->tipHolder()->getChildrenCount(), 0u);
}

TEST_F(WingEvolution, TheCloseBoxReleasesTheWingScreens) {
    ASSERT_NE(openEvolution({{kAlpha, 0, 10, 5}}), nullptr);
    // A real touch at the box's centre, so the screen's touch handling is covered too. The list,
    // hidden behind the evolution, has to go as well.
    const cocos2d::Vec2 at = centreOf(evo_->node("close"));
    tap(at.x, at.y);
    for (unsigned id : {164u, 166u}) EXPECT_EQ(townScreens()->getMediator(id, false), nullptr) << id;
}

}  // namespace
