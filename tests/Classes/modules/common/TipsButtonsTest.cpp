#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "modules/common/RecordingLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/ui/personal/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/PersonalEuipUIMediator.h"
#include "TipsFixture.h"

using fightNS::TipBtnType;
using fightNS::TipsNode;
using Calls = std::vector<std::string>;

namespace {

struct SetCase {
    const char* name;
    int kind;
    bool decompose, use, locked, useAll, strengthenOpen;
    std::vector<TipBtnType> shown;  // lowest first
};

class TipButtonSets : public TipsTest, public ::testing::WithParamInterface<SetCase> {
protected:
    // Screen function 7 (strengthen) opens with no conditions when its row is there.
    static std::vector<tagUISet> uiRows(bool open) {
        if (!open) return {};
        return {tableRow<tagUISet>(7)};
    }
};

// The widest line ends at 200, the panel is 250 wide and 300 high; every button picture is
// 90 wide: R = 290, the overhang 290 + 10 - 250 = 50, the frame 325 x 300, the rule 245.
TEST_P(TipButtonSets, EachKindShowsItsButtonsInAColumnRightOfTheWidestLine) {
    const SetCase& c = GetParam();
    TableRows<tagUISet> ui(t.m_UISet, uiRows(c.strengthenOpen));
    TipsNode panel(parent_, false);
    panel.textRight = 200;
    panel.panelWidth = 250;
    panel.curY = 300;
    panel.canDecompose = c.decompose;
    panel.canUse = c.use;
    panel.isLocked = c.locked;
    panel.background->setContentSize(cocos2d::Size(250, 300));
    panel.contentLayer->setContentSize(cocos2d::Size(250, 300));
    panel.cutOffRule->setContentSize(cocos2d::Size(185, 2));
    panel.createBtn(c.kind, c.useAll);

    ASSERT_EQ(panel.shownButtons.size(), c.shown.size());
    for (size_t i = 0; i < c.shown.size(); ++i) {
        SCOPED_TRACE(i);
        fightNS::TipsButton* b = panel.shownButtons[i];
        EXPECT_EQ(b, panel.buttons.at(c.shown[i]));
        EXPECT_EQ(b->getParent(), panel.uiNode);
        EXPECT_NE(b->getDelegate(), nullptr);
        EXPECT_FLOAT_EQ(b->getPositionX(), 200);
        EXPECT_FLOAT_EQ(b->getPositionY(), 25 + 55 * static_cast<float>(i));
    }
    const bool any = !c.shown.empty();
    EXPECT_EQ(panel.buttonOverhang, any ? 50 : 0);
    EXPECT_FLOAT_EQ(panel.background->getContentSize().width, any ? 325 : 250);
    EXPECT_FLOAT_EQ(panel.contentLayer->getContentSize().width, any ? 325 : 250);
    EXPECT_FLOAT_EQ(panel.contentLayer->getContentSize().height, 300);
    EXPECT_FLOAT_EQ(panel.cutOffRule->getContentSize().width, any ? 245 : 185);
}

using namespace fightNS;
INSTANTIATE_TEST_SUITE_P(Kinds, TipButtonSets, ::testing::Values(
    SetCase{"henchmansPiece", 0, false, false, false, false, false, {TipBtnUnload}},
    SetCase{"wornPieceStrengthenClosed", 1, false, false, false, false, false, {TipBtnUnload}},
    SetCase{"wornPieceStrengthenOpen", 1, false, false, false, false, true, {TipBtnUnload, TipBtnStrengthen}},
    SetCase{"bagPieceEverything", 2, true, false, false, false, true,
            {TipBtnDecompose, TipBtnDecomposeAll, TipBtnStrengthen, TipBtnWear}},
    SetCase{"bagPieceWearAlone", 2, false, false, false, false, false, {TipBtnWear}},
    SetCase{"itemUseAndDecompose", 3, true, true, false, true, false,
            {TipBtnUse, TipBtnUseAll, TipBtnDecompose, TipBtnDecomposeAll}},
    SetCase{"itemUseWithoutUseAll", 3, false, true, false, false, false, {TipBtnUse}},
    SetCase{"itemNeitherKeepsItsSize", 3, false, false, false, true, true, {}},
    SetCase{"lockedStone", 4, false, false, true, false, false, {TipBtnEquip, TipBtnUnlock}},
    SetCase{"unlockedStone", 4, false, false, false, false, false, {TipBtnEquip, TipBtnLock}},
    SetCase{"stoneInTheGrid", 5, false, false, false, false, false, {TipBtnUnload, TipBtnDevour}},
    SetCase{"preview", 6, true, true, true, true, true, {}},
    SetCase{"wornJewel", 7, false, false, false, false, false, {TipBtnUnload}},
    SetCase{"bagJewel", 8, false, false, false, false, false, {TipBtnDecompose, TipBtnDecomposeAll, TipBtnWear}},
    SetCase{"unknownKind", 9, true, true, true, true, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ActionCase {
    const char* name;
    int kind;
    TipBtnType button;
    int bagMode;
    std::map<unsigned, Calls> calls;  // by screen number
};

class TipActions : public TipsTest, public ::testing::WithParamInterface<ActionCase> {};

// The character panel keeps selection 5 and is registered over the test's node.
TEST_P(TipActions, EachButtonCallsItsScreensInOrder) {
    const ActionCase& c = GetParam();
    TableRows<tagUISet> ui(t.m_UISet, {tableRow<tagUISet>(7)});
    auto* bag = TowerMediatorManager::screen<PersonalBagUIMediator>(4);
    bag->m_mode = c.bagMode;
    bool panelMade = false;
    for (const auto& s : c.calls) panelMade = panelMade || s.first == 2;
    if (panelMade || c.button == TipBtnStrengthen) {
        auto* panel = TowerMediatorManager::screen<PersonalEuipUIMediator>(2);
        panel->registerTarget(parent_);
        panel->m_selected = 5;
    }
    TipsNode tips(parent_, false);
    tips.canDecompose = tips.canUse = true;
    tips.createBtn(c.kind, true);
    fightNS::TipsButton* b = tips.buttons.at(c.button);
    ASSERT_NE(b->getDelegate(), nullptr);
    b->getDelegate()->onDown();
    for (const auto& s : c.calls) {
        SCOPED_TRACE(s.first);
        auto* screen = dynamic_cast<RecordingLayerMediator*>(screens()->getMediator(s.first, false));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->calls(), s.second);
    }
    if (!panelMade && c.button != TipBtnStrengthen) {
        EXPECT_EQ(screens()->getMediator(2, false), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, TipActions, ::testing::Values(
    ActionCase{"wear", 2, TipBtnWear, 2, {{4, {"equipWear()"}}}},
    ActionCase{"use", 3, TipBtnUse, 2, {{4, {"itemUse()"}}}},
    ActionCase{"useAllBesideThePanel", 3, TipBtnUseAll, 2, {{4, {"itemUseAll()"}}, {2, {"closeTip()"}}}},
    ActionCase{"useAllAlone", 3, TipBtnUseAll, 0, {{4, {"itemUseAll()"}}}},
    ActionCase{"decompose", 2, TipBtnDecompose, 2, {{4, {"equipFenjie()"}}, {2, {"closeTip()"}}}},
    ActionCase{"decomposeAll", 3, TipBtnDecomposeAll, 0, {{4, {"equipFenjieAll()"}}}},
    ActionCase{"jewelDecompose", 8, TipBtnDecompose, 2, {{4, {"jewerlyFenJie()"}}, {2, {"closeTip()"}}}},
    ActionCase{"jewelDecomposeAll", 8, TipBtnDecomposeAll, 0, {{4, {"jewerlyFenJieAll()"}}}},
    ActionCase{"jewelWear", 8, TipBtnWear, 2, {{4, {"jewelyWear()"}}, {2, {"closeTip()"}}}},
    ActionCase{"jewelUnload", 7, TipBtnUnload, 2, {{2, {"requestUnloadJewely()", "closeTip()"}}}},
    ActionCase{"stoneEquip", 4, TipBtnEquip, 0, {{24, {"onEquipMingGeBtn()", "closeTip()"}}}},
    ActionCase{"stoneLock", 4, TipBtnLock, 0, {{24, {"onLockBtn()"}}}},
    ActionCase{"stoneUnload", 5, TipBtnUnload, 0, {{24, {"onUnLoadMingGeBtn()", "closeTip()"}}}},
    ActionCase{"stoneDevour", 5, TipBtnDevour, 0, {{24, {"onTunShiBtn()"}}}},
    ActionCase{"strengthenBagPiece", 2, TipBtnStrengthen, 0,
               {{18, {"addBagNode()", "addStrengthenNode()", "setStrengthenType(1)", "setIndex(5)",
                      "setCurSelectBagOrSelf(1)", "setHighLightByIndexAndType(5, 1)"}},
                {2, {"closeTip()"}}}},
    ActionCase{"strengthenWornPiece", 1, TipBtnStrengthen, 0,
               {{18, {"addSelfEquipSlotNode()", "addStrengthenNode()", "setStrengthenType(1)", "setIndex(5)",
                      "setCurSelectBagOrSelf(0)", "setHighLightByIndexAndType(5, 0)"}},
                {2, {"closeTip()"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TipsTest, TheWorkshopOpenedFromATipTakesTheCharacterPanelsNode) {
    TableRows<tagUISet> ui(t.m_UISet, {tableRow<tagUISet>(7)});
    TowerMediatorManager::screen<PersonalEuipUIMediator>(2)->registerTarget(parent_);
    TipsNode tips(parent_, false);
    tips.createBtn(1, false);
    tips.buttons.at(TipBtnStrengthen)->getDelegate()->onDown();
    EXPECT_EQ(screens()->getMediator(18, false)->getTarget(), parent_);
}

TEST_F(TipsTest, AHenchmansPieceUnloadsNothingAndALockedStoneUnlocksThroughTheSameToggle) {
    TipsNode tips(parent_, false);
    tips.createBtn(0, false);
    tips.buttons.at(TipBtnUnload)->getDelegate()->onDown();
    EXPECT_EQ(screens()->count(), 0u);
    TipsNode stone(parent_, false);
    stone.isLocked = true;
    stone.createBtn(4, false);
    stone.buttons.at(TipBtnUnlock)->getDelegate()->onDown();
    EXPECT_EQ(TowerMediatorManager::screen<fightNS::RecordingLayerMediator>(24)->calls(), Calls{"onLockBtn()"});
}

}  // namespace
