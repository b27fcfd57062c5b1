#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DecomposeAllTipsMediator.h"
#include "modules/common/RecordingLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/common/Slot.h"
#include "modules/tower/ui/personal/personalEquip/MaterialOriginUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/SelectEquipOnSelfUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/StrengthenEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "TipsFixture.h"
#include "../tower/TownTestSupport.h"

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

// A tip of `kind` with every button it can have, `button` pressed.
void pressTipButton(cocos2d::Node* parent, int kind, TipBtnType button) {
    TipsNode tips(parent, false);
    tips.canDecompose = tips.canUse = true;
    tips.createBtn(kind, true);
    fightNS::TipsButton* b = tips.buttons.at(button);
    ASSERT_NE(b->getDelegate(), nullptr);
    b->getDelegate()->onDown();
}

struct ActionCase {
    const char* name;
    int kind;
    TipBtnType button;
    std::map<unsigned, Calls> calls;  // by screen number
};

class TipActions : public TipsTest, public ::testing::WithParamInterface<ActionCase> {};

// The screens that are still recorded: the life grid.
TEST_P(TipActions, EachButtonCallsItsScreensInOrder) {
    const ActionCase& c = GetParam();
    TableRows<tagUISet> ui(t.m_UISet, {tableRow<tagUISet>(7)});
    screens()->getMediator(74, true);
    pressTipButton(parent_, c.kind, c.button);
    for (const auto& s : c.calls) {
        SCOPED_TRACE(s.first);
        auto* screen = dynamic_cast<RecordingLayerMediator*>(screens()->getMediator(s.first, false));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->calls(), s.second);
    }
    EXPECT_EQ(screens()->getMediator(2, false), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TipActions, ::testing::Values(
    ActionCase{"stoneEquip", 4, TipBtnEquip, {{24, {"onEquipMingGeBtn()", "closeTip()"}}}},
    ActionCase{"stoneLock", 4, TipBtnLock, {{24, {"onLockBtn()"}}}},
    ActionCase{"stoneUnload", 5, TipBtnUnload, {{24, {"onUnLoadMingGeBtn()", "closeTip()"}}}},
    ActionCase{"stoneDevour", 5, TipBtnDevour, {{24, {"onTunShiBtn()"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WorkshopTipCase {
    const char* name;
    int kind;
    int source;  // 0 worn, 1 bag
};
class WorkshopTipActions : public TipsTest, public ::testing::WithParamInterface<WorkshopTipCase> {};

// The strengthen button opens the workshop over the character panel on the panel's selection
// (5), on its side, with the strengthening tool, and closes the panel's tip.
TEST_P(WorkshopTipActions, TheStrengthenButtonOpensTheWorkshopOnThePanelsSelection) {
    const WorkshopTipCase& c = GetParam();
    TableRows<tagUISet> ui(t.m_UISet, {tableRow<tagUISet>(7)});
    auto* panel = TowerMediatorManager::screen<PersonalEuipUIMediator>(2);
    panel->registerTarget(parent_);
    panel->m_selected = 5;
    screens()->getMediator(74, true);
    pressTipButton(parent_, c.kind, TipBtnStrengthen);
    auto* workshop = dynamic_cast<fightNS::EquipStrengthenUIMediator*>(screens()->getMediator(18, false));
    ASSERT_NE(workshop, nullptr);
    EXPECT_EQ(workshop->getCurSelectBagOrSelf(), c.source);
    EXPECT_EQ(workshop->getCurIndex(), 5);
    EXPECT_EQ(workshop->getStrengthenType(), 1);
    if (c.source == 1) {
        ASSERT_NE(workshop->bagCell(5), nullptr);
        EXPECT_TRUE(workshop->bagCell(5)->m_mediator->m_lightSprite->isVisible());
    } else {
        auto* picker = dynamic_cast<fightNS::SelectEquipOnSelfUIMediator*>(screens()->getMediator(20, false));
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->curSelect(), 5);
    }
    EXPECT_EQ(screens()->getMediator(74, false), nullptr) << "the panel's tip closed";
}

INSTANTIATE_TEST_SUITE_P(Sides, WorkshopTipActions, ::testing::Values(
    WorkshopTipCase{"bagPiece", 2, 1}, WorkshopTipCase{"wornPiece", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// What a bag or panel button did, as the real screens show it.
enum class Effect { UseSent, UseAllOpen, SaleDialog, DecomposeAllEquipment, DecomposeAllJewels, LevelNotice,
                    JewelLevelNotice, None };

struct BagActionCase {
    const char* name;
    int kind;
    TipBtnType button;
    int bagMode;
    Effect effect;
    bool tipClosed;  // the tip layer let go after the button
};

// The bag holds item 70001 (a gift pack), piece 10001 and jewel 60001, each at display index 0
// and selected; the piece and the jewel need level 99, the player is below it.
class BagTipActions : public TipsTest, public ::testing::WithParamInterface<BagActionCase> {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        fightNS::BagItems* bags = fightNS::GameServerData::getInstance()->getBagItems();
        fightNS::ItemBase item;
        item.id = 70001;
        item.count = 2;
        bags->AddBagItem(item);
        fightNS::EquipInfo piece;
        piece.id = 10001;
        bags->AddEquipItem(piece);
        fightNS::JewelyBase jewel;
        jewel.id = 60001;
        bags->AddJewelyItem(jewel);
    }
    void TearDown() override {
        fightNS::BagItems* bags = fightNS::GameServerData::getInstance()->getBagItems();
        bags->ClearBagItem();
        bags->ClearEquipItem();
        bags->ClearJewelyItem();
        TipsTest::TearDown();
    }
    static tagItemAttrSet gift() {
        tagItemAttrSet r = named<tagItemAttrSet>(70001, "Gift");
        r.kind = 3;
        r.useRule = 2;
        return r;
    }
    static tagEquipAttrSet sword() {
        tagEquipAttrSet r = named<tagEquipAttrSet>(10001, "Sword");
        r.level = 99;
        return r;
    }
    static tagJewelryAttrSet ring() {
        tagJewelryAttrSet r = named<tagJewelryAttrSet>(60001, "Ring");
        r.level = 99;
        return r;
    }
    TableRows<tagItemAttrSet> items_{t.m_ItemAttrSet, {gift()}};
    TableRows<tagEquipAttrSet> equips_{t.m_EquipAttrSet, {sword()}};
    TableRows<tagJewelryAttrSet> jewels_{t.m_JewelrySet, {ring()}};
    TableRows<tagChinese> texts_{t.m_Chinese, {towntest::text(27, "level low"), towntest::text(49, "jewel level low")}};
};

TEST_P(BagTipActions, EachButtonActsOnTheBagsSelection) {
    const BagActionCase& c = GetParam();
    auto* bag = TowerMediatorManager::screen<PersonalBagUIMediator>(4);
    ASSERT_NE(bag, nullptr);
    TowerMediatorManager::screen<PersonalEuipUIMediator>(2);
    bag->m_mode = c.bagMode;
    bag->registerTarget(parent_);
    bag->m_selectedIndex = 0;
    screens()->getMediator(74, true);
    pressTipButton(parent_, c.kind, c.button);
    auto* all = dynamic_cast<fightNS::DecomposeAllTipsMediator*>(screens()->getMediator(196, false));
    switch (c.effect) {
        case Effect::UseSent: EXPECT_EQ(bag->useOut(), 70001); break;
        case Effect::UseAllOpen: EXPECT_TRUE(bag->m_useAll); break;
        case Effect::SaleDialog: EXPECT_NE(screens()->getMediator(42, false), nullptr); break;
        case Effect::DecomposeAllEquipment:
            ASSERT_NE(all, nullptr);
            EXPECT_EQ(all->getType(), 3);
            break;
        case Effect::DecomposeAllJewels:
            ASSERT_NE(all, nullptr);
            EXPECT_EQ(all->getType(), 10);
            break;
        case Effect::LevelNotice: EXPECT_EQ(towntest::notice(), "level low"); break;
        case Effect::JewelLevelNotice: EXPECT_EQ(towntest::notice(), "jewel level low"); break;
        case Effect::None: break;
    }
    if (c.effect != Effect::UseSent) {
        EXPECT_EQ(bag->useOut(), 0);
    }
    if (c.effect != Effect::SaleDialog) {
        EXPECT_EQ(screens()->getMediator(42, false), nullptr);
    }
    EXPECT_EQ(screens()->getMediator(74, false) == nullptr, c.tipClosed);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BagTipActions, ::testing::Values(
    BagActionCase{"wear", 2, TipBtnWear, 2, Effect::LevelNotice, false},
    BagActionCase{"use", 3, TipBtnUse, 2, Effect::UseSent, true},
    BagActionCase{"useAllBesideThePanel", 3, TipBtnUseAll, 2, Effect::UseAllOpen, true},
    BagActionCase{"useAllAlone", 3, TipBtnUseAll, 0, Effect::UseAllOpen, false},
    BagActionCase{"decompose", 2, TipBtnDecompose, 2, Effect::SaleDialog, true},
    BagActionCase{"decomposeAll", 3, TipBtnDecomposeAll, 0, Effect::DecomposeAllEquipment, false},
    BagActionCase{"jewelDecompose", 8, TipBtnDecompose, 2, Effect::SaleDialog, true},
    BagActionCase{"jewelDecomposeAll", 8, TipBtnDecomposeAll, 0, Effect::DecomposeAllJewels, false},
    BagActionCase{"jewelWear", 8, TipBtnWear, 2, Effect::JewelLevelNotice, true},
    BagActionCase{"jewelUnload", 7, TipBtnUnload, 2, Effect::None, true}),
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
