/*
 * Tests the buttons of the item tips, from which ones a tip shows to what a press sets off in the
 * real screens. The first suite calls createBtn on a bare TipsNode and measures the column and the
 * widened panel. The others press a button through its delegate and then look at the screens the
 * manager holds, by id, or at the requests the local server received. Player, bags and tables come
 * from shared singletons, so the fixtures that fill the bags empty them again in TearDown. Screen
 * 74, the tips layer, often has to be made before the press, or its closing could not be seen.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "MinggeInstallRequest.pb.h"
#include "MinggeLockerRequest.pb.h"
#include "MinggeMergeRequest.pb.h"
#include "MinggeUninstallRequest.pb.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DecomposeAllTipsMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/common/Slot.h"
#include "modules/tower/ui/personal/personalEquip/MaterialOriginUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/SelectEquipOnSelfUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/StrengthenEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "TipsFixture.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "../tower/TownTestSupport.h"

using fightNS::TipBtnType;
using fightNS::TipsNode;

namespace {

// One tip to build and the buttons expected on it. The position in shown matters: entry i is
// expected in row i, counted from the bottom.
struct SetCase {
    const char* name;
    int kind;
    // The first three go onto the panel before createBtn, useAll is its second argument, and
    // strengthenOpen decides whether the screen function table has row 7.
    bool decompose, use, locked, useAll, strengthenOpen;
    std::vector<TipBtnType> shown;  // lowest first
};

class TipButtonSets : public TipsTest, public ::testing::WithParamInterface<SetCase> {
protected:
    // Screen function 7 (strengthen) opens with no conditions when its row is there.
    static std::vector<tagUISet> uiRows(bool open) {
        // Without the row the function counts as closed and the strengthen button stays away, as
        // the two wornPiece cases show.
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
    // createBtn is called without the rest of the tip being built, so the sizes it widens are set
    // by hand. From here the frame grows by 75 to 325 and the rule by 60 to 245.
    panel.background->setContentSize(cocos2d::Size(250, 300));
    panel.contentLayer->setContentSize(cocos2d::Size(250, 300));
    panel.cutOffRule->setContentSize(cocos2d::Size(185, 2));
    panel.createBtn(c.kind, c.useAll);

    // Fatal on purpose, because the loop indexes shownButtons by the expected size.
    ASSERT_EQ(panel.shownButtons.size(), c.shown.size());
    for (size_t i = 0; i < c.shown.size(); ++i) {
        SCOPED_TRACE(i);
        fightNS::TipsButton* b = panel.shownButtons[i];
        // shownButtons and the buttons map must hold the same object, since the later tests press
        // through the map.
        EXPECT_EQ(b, panel.buttons.at(c.shown[i]));
        EXPECT_EQ(b->getParent(), panel.uiNode);
        EXPECT_NE(b->getDelegate(), nullptr);
        EXPECT_FLOAT_EQ(b->getPositionX(), 200);
        // Rows are 55 apart starting at 25, so four buttons stand at 25, 80, 135 and 190.
        EXPECT_FLOAT_EQ(b->getPositionY(), 25 + 55 * static_cast<float>(i));
    }
    // A tip without buttons must keep the very sizes it was given, with no overhang.
    const bool any = !c.shown.empty();
    EXPECT_EQ(panel.buttonOverhang, any ? 50 : 0);
    EXPECT_FLOAT_EQ(panel.background->getContentSize().width, any ? 325 : 250);
    EXPECT_FLOAT_EQ(panel.contentLayer->getContentSize().width, any ? 325 : 250);
    EXPECT_FLOAT_EQ(panel.contentLayer->getContentSize().height, 300);
    EXPECT_FLOAT_EQ(panel.cutOffRule->getContentSize().width, any ? 245 : 185);
}

using namespace fightNS;
// Some rules behind the sets: DecomposeAll comes along whenever Decompose does; UseAll needs
// canUse as well, so itemNeitherKeepsItsSize stays empty although useAll is on; a bag jewel can be
// decomposed without the canDecompose flag; a stone shows either Lock or Unlock. Kinds 6 and 9
// have every flag on and still show nothing.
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
    // This tip is a local object and not the content of screen 74, so callers that check the tips
    // layer make that screen themselves. It lives until the press has returned. A button the kind
    // does not have makes at() throw, which gtest reports as a failure.
    TipsNode tips(parent, false);
    tips.canDecompose = tips.canUse = true;
    tips.createBtn(kind, true);
    fightNS::TipsButton* b = tips.buttons.at(button);
    ASSERT_NE(b->getDelegate(), nullptr);
    b->getDelegate()->onDown();
}

// A stone tip's button as the life grid carries it out over the local server: the request it
// sends with its places (none when a dialog asks first), the confirmation it opens, and the
// tips screen let go.
struct ActionCase {
    // One press and the single request it must lead to. The request is compared as a list of
    // numbers, which lets four different message types share one test body.
    const char* name;
    bool worn;  // the tip opened on body slot 0, else on bag place 0
    TipBtnType button;
    uint16_t request;
    // Turns the request's body into numbers, in the same order as expected.
    std::vector<uint32_t> (*fields)(const std::string& body);
    std::vector<uint32_t> expected;
    bool confirmFirst;  // the devour dialog comes before the request
};

// The message type cannot be deduced from the body, so each caller names it.
template <class R>
R parsed(const std::string& body) {
    R r;
    r.ParseFromString(body);
    return r;
}
std::vector<uint32_t> installFields(const std::string& b) {
    const auto r = parsed<MinggeInstallRequest>(b);
    return {r.src_pos(), r.dst_pos()};
}
std::vector<uint32_t> uninstallFields(const std::string& b) {
    const auto r = parsed<MinggeUninstallRequest>(b);
    return {r.src_pos(), r.dst_pos()};
}
std::vector<uint32_t> lockFields(const std::string& b) { return {parsed<MinggeLockerRequest>(b).pos()}; }
// Destination first, then source, then the bag types in the same order. The devour case's {0, 255,
// 6, 5} therefore reads: into place 0 of bag 6, from 255 in bag 5.
std::vector<uint32_t> mergeFields(const std::string& b) {
    const auto r = parsed<MinggeMergeRequest>(b);
    return {r.dst_pos(), r.src_pos(), r.dst_bagtype(), r.src_bagtype()};
}

// Level and equipLevel of 1 stay below the 10 that SetUp gives the player, so no level stands in
// the way of wearing the stone. The icon is the id written out, for example "8210".
tagMinggeSet stoneRow(int id, int kind, const char* name) {
    tagMinggeSet r = tableRow<tagMinggeSet>(id);
    r.level = 1;
    r.quality = 1;
    r.type = kind;
    r.equipLevel = 1;
    r.devourExp = 10;
    std::snprintf(r.name, sizeof r.name, "%s", name);
    std::snprintf(r.icon, sizeof r.icon, "%d", id);
    return r;
}
// An open level of 1 is met by the player's 10.
tagMinggeEquipPosSet openSlot(int id) {
    tagMinggeEquipPosSet r = tableRow<tagMinggeEquipPosSet>(id);
    r.openLevel = 1;
    return r;
}

// The server holds stone 8210 at bag place 0 and stone 8310 (another kind) worn in body slot
// 0; every body slot is open to the player.
class TipActions : public OverLocalServer<TipsTest>, public ::testing::WithParamInterface<ActionCase> {
protected:
    void SetUp() override {
        OverLocalServer<TipsTest>::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so it has to be checked
        // here before the server is used.
        if (HasFatalFailure()) return;
        // The player is shared with other tests, so the old value is kept for TearDown.
        savedLevel_ = me()->getAttr(41);
        me()->setAttr(41, 10);
        // Bag 5 holds the loose stones and bag 6 the worn ones. The world has to be in place
        // before the grid is shown and its bags are awaited.
        HoldingsWorld w = server_.holdings().world();
        w.bags[5].stones = {{0, 8210, 1, 0, 0}};
        w.bags[6].stones = {{0, 8310, 1, 0, 0}};
        server_.holdings().setWorld(w);
        grid_ = fightNS::TowerMediatorManager::screen<fightNS::LifeGridUIMediator>(24);
        ASSERT_NE(grid_, nullptr);
        grid_->registerTarget(parent_);
        // Hidden first, so that the next call is a change from hidden to shown.
        grid_->setVisiable(false);
        grid_->setVisiable(true);
        // Both bags have to arrive. The worn list can have entries for empty slots, whose id is 0,
        // so its size alone does not prove that the stone is there.
        ASSERT_TRUE(pump([] { return stones()->getMingges().size() == 1 && stones()->getUsedMingges().size() > 0 &&
                                     stones()->getUsedMingges()[0].id != 0; }, 30000))
            << "the grid's bags did not come";
        flushed();
        frames(5);
    }
    // The stones sit in the shared bag data and would otherwise still be there for the next test.
    void TearDown() override {
        stones()->ClearMinggeItem();
        stones()->ClearUsedMinggeItem();
        me()->setAttr(41, savedLevel_);
        OverLocalServer<TipsTest>::TearDown();
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    static fightNS::BagItems* stones() { return fightNS::GameServerData::getInstance()->getBagItems(); }
    // Null both for a dialog never made and for one that is hidden, so callers need only one
    // check.
    fightNS::CommonTipsWindowMediator* dialog() {
        auto* d = dynamic_cast<fightNS::CommonTipsWindowMediator*>(screens()->getMediator(42, false));
        return d && d->isVisiable() ? d : nullptr;
    }
    // Adds up every stone operation the tests know, including 129, which no case expects. A total
    // of 1 thus shows that the button sent its own request and no other.
    size_t operations() { return sent(117) + sent(119) + sent(121) + sent(123) + sent(129); }

    using StoneRows = HolderRows<ResMultiMapTempete<tagMinggeSet>, tagMinggeSet>;
    using SlotRows = HolderRows<ResMapTempete<tagMinggeEquipPosSet>, tagMinggeEquipPosSet>;
    // These rows are members and so are in the tables before SetUp opens the grid that needs them.
    StoneRows stoneRows_{t.m_MinggeSet, {stoneRow(8210, 2, "Blue"), stoneRow(8310, 3, "Purple")}};
    SlotRows slotRows_{t.m_MinggeEquipPosSet, {openSlot(1), openSlot(2), openSlot(3), openSlot(4), openSlot(5),
                                               openSlot(6), openSlot(7), openSlot(8)}};
    TableRows<tagChinese> texts_{t.m_Chinese, {towntest::text(133, "devour all?")}};
    fightNS::LifeGridUIMediator* grid_ = nullptr;
    double savedLevel_ = 0;
};

// A tap on the stone opens its tip; its button goes through the grid to the server.
TEST_P(TipActions, EachButtonCallsItsScreensInOrder) {
    const ActionCase& c = GetParam();
    // The stone is at index 0 on either side, so the case only chooses the side.
    cocos2d::Node* slot = (c.worn ? grid_->getBodySlots() : grid_->getBagSlots())[0]->m_mediator->m_baseNode;
    const cocos2d::Vec2 at = centreOf(slot);
    began(at.x, at.y);
    ended(at.x, at.y);
    fightNS::TipsNode* tip = grid_->currentTip();
    ASSERT_NE(tip, nullptr) << "no tip on the stone";
    // Checked before at(), which would throw on a missing button. The visibility check follows
    // because being in the map does not mean being shown.
    ASSERT_EQ(tip->buttons.count(c.button), 1u);
    ASSERT_TRUE(tip->buttons.at(c.button)->isVisible());
    tip->buttons.at(c.button)->getDelegate()->onDown();
    EXPECT_EQ(screens()->getMediator(74, false), nullptr) << "the tips screen stays";
    // Devouring asks first: nothing may have reached the server before the dialog is confirmed,
    // and the flush makes sure that a request sent too early is seen.
    if (c.confirmFirst) {
        flushed();
        EXPECT_EQ(operations(), 0u);
        fightNS::CommonTipsWindowMediator* d = dialog();
        ASSERT_NE(d, nullptr);
        auto* desc = dynamic_cast<cocos2d::Label*>(d->getView()->getRegisterNodeByName("desc"));
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(desc->getString(), "devour all?");
        d->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    }
    flushed();
    EXPECT_EQ(operations(), 1u);
    const auto got = server_.receivedWithId(c.request);
    // operations() has already ruled out other ids; this makes sure that the one request has the
    // case's id.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(c.fields(got.back().body), c.expected);
    // The stone's way through the life grid must not bring up the character panel.
    EXPECT_EQ(screens()->getMediator(2, false), nullptr);
}

// Place 0 is taken on both sides, so equipping goes from bag place 0 to body slot 1 and unloading
// from body slot 0 to bag place 1. Locking sends only the stone's own place.
INSTANTIATE_TEST_SUITE_P(Buttons, TipActions, ::testing::Values(
    // Into the first empty body slot.
    ActionCase{"stoneEquip", false, TipBtnEquip, 117, installFields, {0, 1}, false},
    ActionCase{"stoneLock", false, TipBtnLock, 123, lockFields, {0}, false},
    // Into the bag's first free place.
    ActionCase{"stoneUnload", true, TipBtnUnload, 119, uninstallFields, {0, 1}, false},
    // Every unlocked bag stone (255) into the worn one.
    ActionCase{"stoneDevour", true, TipBtnDevour, 121, mergeFields, {0, 255, 6, 5}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The tip's kind decides the side the workshop opens on: kind 2 leads to the bag (1), kind 1 to
// the worn pieces (0).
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
    // Without row 7 the tip would have no strengthen button to press.
    TableRows<tagUISet> ui(t.m_UISet, {tableRow<tagUISet>(7)});
    auto* panel = TowerMediatorManager::screen<PersonalEuipUIMediator>(2);
    panel->registerTarget(parent_);
    // An index other than 0 shows that the selection was carried over and is not just the first
    // cell.
    panel->m_selected = 5;
    // Made beforehand so that its closing can be seen at the end.
    screens()->getMediator(74, true);
    pressTipButton(parent_, c.kind, TipBtnStrengthen);
    auto* workshop = dynamic_cast<fightNS::EquipStrengthenUIMediator*>(screens()->getMediator(18, false));
    ASSERT_NE(workshop, nullptr);
    EXPECT_EQ(workshop->getCurSelectBagOrSelf(), c.source);
    EXPECT_EQ(workshop->getCurIndex(), 5);
    EXPECT_EQ(workshop->getStrengthenType(), 1);
    // Each side shows its selection elsewhere: the bag lights its cell in the workshop, the worn
    // pieces use a picker screen of their own, 20.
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

// The tip's kind picks the bag the button works on, while bagMode is written straight into the bag
// screen.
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
    // One entry goes into each of the three bags, so index 0 is valid whichever of them a button
    // turns to.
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
    // The bags are shared, and a leftover entry would move the next test's item away from index 0.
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
    // Level 99 is out of the player's reach, so a press on Wear ends in the level notice and not
    // in a worn piece.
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
    // Only made, not given a target: the character panel has to be known to the manager while the
    // button acts.
    TowerMediatorManager::screen<PersonalEuipUIMediator>(2);
    bag->m_mode = c.bagMode;
    bag->registerTarget(parent_);
    // Picks the single entry of the bag in question.
    bag->m_selectedIndex = 0;
    // tipClosed can be judged only if the layer exists before the press.
    screens()->getMediator(74, true);
    pressTipButton(parent_, c.kind, c.button);
    // Null in most cases, so only the two DecomposeAll effects require it.
    auto* all = dynamic_cast<fightNS::DecomposeAllTipsMediator*>(screens()->getMediator(196, false));
    switch (c.effect) {
        case Effect::UseSent: EXPECT_EQ(bag->useOut(), 70001); break;
        case Effect::UseAllOpen: EXPECT_TRUE(bag->m_useAll); break;
        case Effect::SaleDialog: EXPECT_NE(screens()->getMediator(42, false), nullptr); break;
        case Effect::DecomposeAllEquipment:
            // Equipment and jewels share this screen and differ only in its type, 3 against 10.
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
    // The effects exclude each other: a press that should not use anything must leave useOut at 0,
    // and below, only a sale may open dialog 42.
    if (c.effect != Effect::UseSent) {
        EXPECT_EQ(bag->useOut(), 0);
    }
    if (c.effect != Effect::SaleDialog) {
        EXPECT_EQ(screens()->getMediator(42, false), nullptr);
    }
    // Compares two truth values, so a tip that closes when it should stay fails just like one that
    // stays when it should close.
    EXPECT_EQ(screens()->getMediator(74, false) == nullptr, c.tipClosed);
}

// The mode can decide what happens to the tip: UseAll closes it in mode 2 and leaves it in mode 0.
// A refused Wear differs by kind, since the equipment tip stays beside its notice while the jewel
// tip closes.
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
    // The panel needs its target before the press, because the workshop is expected on that same
    // node.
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
    // No screen at all may have been made, so this half has to run before screen 74 is created
    // below.
    EXPECT_EQ(screens()->count(), 0u);
    TipsNode stone(parent_, false);
    // Set before createBtn, which chooses between Lock and Unlock by it.
    stone.isLocked = true;
    stone.createBtn(4, false);
    ASSERT_NE(screens()->getMediator(74, true), nullptr);  // the tips screen the stone's tip lives in
    stone.buttons.at(TipBtnUnlock)->getDelegate()->onDown();
    // The life grid's lock toggle ran: it closes the tips screen after its request.
    EXPECT_NE(TowerMediatorManager::screen<fightNS::LifeGridUIMediator>(24), nullptr);
    EXPECT_EQ(screens()->getMediator(74, false), nullptr);
}

}  // namespace
