/*
 * Opens the compounding screen over its own small set of gems and recipes and checks its groups,
 * rows and recipe labels, then presses its two compound buttons and looks at the requests they
 * send as message 42. The item table ties a gem to its recipe, and the bag's count of the recipe's
 * input decides how many compounds a row allows. Gold, diamonds and a silent server have to be set
 * before a button is pressed, as the press checks the amounts and sends at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EquipComposeRequest.pb.h"
#include "GemFixture.h"
#include "ListBagAnswer.pb.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/personal/personalEquip/MakeGemUIMediator.h"

using fightNS::MakeGemUIMediator;

namespace {

// Gems with recipes: 84001 and 84002 (group 0), 84150 (group 1), 84950 (group 9, no tab) and
// 85000 (group 0, after the 840xx ones); 84003 has no recipe. Recipe k takes `count` of its
// input and costs 100 gold and 10 diamonds; recipe 5's input count is 0.
class MakeGem : public GemPanel {
protected:
    // The base set-up has to run first: it fills the same item and text tables with the gem
    // panel's rows, which would otherwise replace the ones made here.
    void SetUp() override {
        GemPanel::SetUp();
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        // composeId names the recipe that uses this gem as its input; 0 means none, which keeps
        // 84003 out of the groups although it is a product.
        auto gem = [](int id, const char* name, int quality, int composeId) {
            tagItemAttrSet r = itemRow(id, name, 0);
            r.quality = quality;
            r.composeId = composeId;
            std::snprintf(r.icon, sizeof(r.icon), "gem_stone_%d.png", quality > 0 ? quality : 1);
            return r;
        };
        setRows(t.m_ItemAttrSet, {gem(84001, "Blue", 1, 1), gem(84002, "Purple", 2, 2), gem(84003, "Orange", 3, 0),
                                  gem(84150, "Odd", 1, 3), gem(84950, "Far", 1, 4), gem(85000, "Last", 4, 5)});
        auto recipe = [](int id, int input, int count, int output) {
            tagEquipComposeSet c = tableRow<tagEquipComposeSet>(id);
            c.gold = 100;
            c.diamond = 10;
            c.material1Id = input;
            c.material1Count = count;
            c.productId = output;
            return c;
        };
        setRows(t.m_EquipComposeSet, {recipe(1, 84001, 3, 84002), recipe(2, 84002, 3, 84003), recipe(3, 84150, 2, 84002),
                                      recipe(4, 84950, 2, 84002), recipe(5, 84001, 0, 84002)});
        setRows(t.m_Chinese, {textRow(549, "makes %s"), textRow(35, "too few"), textRow(18, "gold low"),
                              textRow(19, "diamonds low"), textRow(550, "composed")});
    }
    // `blue` is how many of gem 84001 the bag holds. With 0 no bag is served at all.
    MakeGemUIMediator* openWithGems(uint32_t blue) {
        if (blue > 0) serveItems({{0, 84001, blue}});
        auto* s = dynamic_cast<MakeGemUIMediator*>(townScreens()->getMediator(175, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        s->setvisible(true);
        frame();
        return s;
    }
    // A missing cell gives a text no label has, so the comparison fails with a readable message
    // and no null pointer is followed.
    static std::string cellText(cocos2d::extension::TableViewCell* cell, const char* name) {
        return cell != nullptr ? labelText(cell->getChildByName(name)) : "<no cell>";
    }
    static std::string label(MakeGemUIMediator* s, const char* name) { return labelText(s->node(name)); }
};

TEST_F(MakeGem, GroupsFollowTheHundredsDigitInAscendingIds) {
    MakeGemUIMediator* s = openWithGems(0);
    ASSERT_NE(s, nullptr);
    // The group is id / 100 % 10: 84150 gives 1, 84950 gives 9 and 85000 gives 0, so it comes
    // after the two 840xx gems. Group 9 is kept even though no tab leads to it.
    const std::map<int, std::vector<int>> expected = {{0, {84001, 84002, 85000}}, {1, {84150}}, {9, {84950}}};
    EXPECT_EQ(s->groups(), expected);
}

// The row shows whole compounds, 7 / 3 = 2 for the first gem. The last recipe uses the same gem
// with an input count of 0, which has to give 0 and not a division by zero.
TEST_F(MakeGem, RowsShowNameAndCompoundsAllowedWithTheBandOnEvenRows) {
    MakeGemUIMediator* s = openWithGems(7);
    ASSERT_NE(s, nullptr);
    cocos2d::extension::TableView* t = s->table();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(s->numberOfCellsInTableView(t), 3);
    EXPECT_EQ(s->tableCellSizeForIndex(t, 0).height, 39);
    EXPECT_EQ(cellText(t->cellAtIndex(0), "name"), "Blue");
    EXPECT_EQ(cellText(t->cellAtIndex(0), "count"), "makes 2") << "7 of 3 a compound";
    EXPECT_EQ(cellText(t->cellAtIndex(1), "count"), "makes 0");
    EXPECT_EQ(cellText(t->cellAtIndex(2), "count"), "makes 0") << "an input count of 0 makes none";
    EXPECT_TRUE(t->cellAtIndex(0)->getChildByName("lvtiao")->isVisible());
    EXPECT_FALSE(t->cellAtIndex(1)->getChildByName("lvtiao")->isVisible());
    EXPECT_TRUE(t->cellAtIndex(2)->getChildByName("lvtiao")->isVisible());
    // Row 0 is selected: its recipe, coloured by quality, and the frame on its cell.
    EXPECT_EQ(label(s, "label2"), "Blue");
    EXPECT_EQ(s->node("label2")->getColor(), cocos2d::Color3B(0, 246, 255));
    EXPECT_EQ(label(s, "label3"), "Purple");
    EXPECT_EQ(s->node("label3")->getColor(), cocos2d::Color3B(220, 58, 255));
    // Held against needed, in green because 7 covers 3; the touched-row test sees the same label
    // in red at 0/3.
    EXPECT_EQ(label(s, "label5"), "7/3");
    EXPECT_EQ(s->node("label5")->getColor(), cocos2d::Color3B(0, 255, 42));
    EXPECT_EQ(s->selectionFrame()->getParent(), t->cellAtIndex(0));
    EXPECT_EQ(s->selectionFrame()->getContentSize().width, 470);
}

TEST_F(MakeGem, ATouchedRowMovesTheFrameAndATabChangeSelectsRowZero) {
    MakeGemUIMediator* s = openWithGems(2);
    ASSERT_NE(s, nullptr);
    cocos2d::extension::TableView* t = s->table();
    // The touch goes straight to the table's callback, so the test does not depend on where the
    // cell is on the screen.
    s->tableCellTouched(t, t->cellAtIndex(1));
    EXPECT_EQ(s->selectedRow(), 1);
    EXPECT_EQ(s->selectionFrame()->getParent(), t->cellAtIndex(1));
    EXPECT_EQ(label(s, "label2"), "Purple");
    EXPECT_EQ(label(s, "label5"), "0/3");
    EXPECT_EQ(s->node("label5")->getColor(), cocos2d::Color3B(255, 0, 0));
    const cocos2d::Vec2 tab = centreOf(s->node("gemSp2"));
    tap(tab.x, tab.y);
    EXPECT_EQ(s->selectedTab(), 1);
    // Row 1 was selected before, but the new group holds a single gem, so keeping the row would
    // point past its end.
    EXPECT_EQ(s->selectedRow(), 0);
    EXPECT_EQ(s->selectionFrame()->getParent(), t->cellAtIndex(0));
    EXPECT_EQ(label(s, "label2"), "Odd");
    EXPECT_TRUE(shown(s->node("Light2")));
    EXPECT_FALSE(shown(s->node("Light1")));
}

TEST_F(MakeGem, AnEmptyGroupShowsNoRecipeAndItsButtonsSendNothing) {
    // Nine gems would pay for compounds of 84001, so only the empty group can be what stops the
    // buttons.
    MakeGemUIMediator* s = openWithGems(9);
    ASSERT_NE(s, nullptr);
    s->onSelectGem(3);
    EXPECT_EQ(s->numberOfCellsInTableView(s->table()), 0);
    EXPECT_EQ(label(s, "label2"), "");
    EXPECT_FALSE(shown(s->node("baoshi_icon1")));
    press(s->getView(), "onHechen1Click");
    press(s->getView(), "onHechen2Click");
    flushed();
    EXPECT_EQ(sentCount(42), 0u);
}

struct CompoundCase {
    const char* name;
    uint32_t blue;
    int gold, diamonds;
    // An empty text means that no notice is expected.
    const char* notice;
    unsigned prompt;  // 0: none
    bool sent;
};

class CompoundChecks : public MakeGem, public ::testing::WithParamInterface<CompoundCase> {};

TEST_P(CompoundChecks, CoverOneCompoundAndEqualAmountsPass) {
    const CompoundCase& c = GetParam();
    setAttr(fightNS::ATTR_GOLD, c.gold);
    setAttr(fightNS::ATTR_DIAMOND, c.diamonds);
    MakeGemUIMediator* s = openWithGems(c.blue);
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onHechen2Click");
    EXPECT_EQ(noticeText(), c.notice);
    // Both prompts are looked up in every case, so a wrong or second prompt fails as well as a
    // missing one.
    for (unsigned prompt : {95u, 94u}) EXPECT_EQ(townScreens()->getMediator(prompt, false) != nullptr, prompt == c.prompt) << prompt;
    flushed();
    ASSERT_EQ(sentCount(42), c.sent ? 1u : 0u);
    if (c.sent) {
        const auto r = sentAt<EquipComposeRequest>(42, 0);
        EXPECT_EQ(r.compose_id(), 1u);
        // This button asks for all compounds at once, even when the gems cover just one; the other
        // button sends 0 here.
        EXPECT_EQ(r.all(), 1u);
    }
}

// The cases fix the order of the checks. tooFewFirst lacks gems, gold and diamonds but gets only
// the notice; goldNext lacks gold and diamonds but gets only the gold prompt. The last case holds
// exactly 3 gems, 100 gold and 10 diamonds and passes.
INSTANTIATE_TEST_SUITE_P(Compound, CompoundChecks, ::testing::Values(
    CompoundCase{"tooFewFirst", 2, 0, 0, "too few", 0, false},
    CompoundCase{"goldNext", 3, 99, 0, "", 95, false},
    CompoundCase{"diamondsLast", 3, 100, 9, "", 94, false},
    CompoundCase{"exactlyEnough", 3, 100, 10, "", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

class CompoundTaps : public MakeGem, public ::testing::WithParamInterface<const char*> {};

// A compound takes the gems: a second tap before the answer sends nothing.
TEST_P(CompoundTaps, ASecondTapBeforeTheAnswerSendsNoSecondCompound) {
    setAttr(fightNS::ATTR_GOLD, 100);
    setAttr(fightNS::ATTR_DIAMOND, 10);
    // With no answer coming, the first compound is still open when the second tap arrives.
    server_.setSilentFrom(42);
    MakeGemUIMediator* s = openWithGems(3);
    ASSERT_NE(s, nullptr);
    press(s->getView(), GetParam());
    press(s->getView(), GetParam());
    flushed();
    EXPECT_EQ(sentCount(42), 1u);
}

// Skipping two characters drops the "on", so the first test's name ends in Hechen1Click.
INSTANTIATE_TEST_SUITE_P(Buttons, CompoundTaps, ::testing::Values("onHechen1Click", "onHechen2Click"),
                         [](const auto& info) { return std::string(info.param + 2); });

TEST_F(MakeGem, OneCompoundSendsAllZeroAndItsAnswerAsksForTheBagWithANotice) {
    MakeGemUIMediator* s = openWithGems(3);
    ASSERT_NE(s, nullptr);
    // Serving the gems and opening the screen may already have asked for bags; only requests after
    // this count belong to the compound's answer.
    const size_t bags = bagRequestsFrom(0).size();
    press(s->getView(), "onHechen1Click");
    const auto r = sentAt<EquipComposeRequest>(42, 0);
    EXPECT_EQ(r.compose_id(), 1u);
    EXPECT_EQ(r.all(), 0u);
    ASSERT_TRUE(pump([&] { return noticeText() == "composed"; })) << "no notice";
    ASSERT_TRUE(pump([&] { return !bagRequestsFrom(bags).empty(); }));
    EXPECT_EQ(bagRequestsFrom(bags).front(), 1u);
}

// Unlike a tab change, a new bag keeps the selected row. Row 2 is chosen because a reset to row 0
// would then show. Its recipe takes 84001 with a count of 0, hence "9/0", while row 0 goes up to 9
// / 3 = 3 compounds.
TEST_F(MakeGem, ABagAnswerReloadsTheCountsAndKeepsTheRow) {
    MakeGemUIMediator* s = openWithGems(3);
    ASSERT_NE(s, nullptr);
    cocos2d::extension::TableView* t = s->table();
    s->tableCellTouched(t, t->cellAtIndex(2));
    serveItems({{0, 84001, 9}});
    frame();
    EXPECT_EQ(s->selectedRow(), 2);
    EXPECT_EQ(s->selectionFrame()->getParent(), t->cellAtIndex(2));
    EXPECT_EQ(cellText(t->cellAtIndex(0), "count"), "makes 3");
    EXPECT_EQ(label(s, "label5"), "9/0");
}

TEST_F(MakeGem, ItsCloseReleasesIt) {
    MakeGemUIMediator* s = openWithGems(0);
    ASSERT_NE(s, nullptr);
    const cocos2d::Vec2 at = centreOf(s->node("close"));
    tap(at.x, at.y);
    // Looking it up without creating it gives null only if the screen was released; a screen that
    // was merely hidden would still be found.
    EXPECT_EQ(townScreens()->getMediator(175, false), nullptr);
}

}  // namespace
