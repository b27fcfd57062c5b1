// The reward popup (town 75, battle 45) over its sample layout: what each fill puts in which
// cell, the list's size and scroll, the VIP marks, the "move" timeline, closing, and the cells'
// pictures and touches through TouchInjector.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "KitSounds.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/Slot.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::CommonRewardTipMediator;

// Works for row structs whose name is a char array, since sizeof has to give the array's length
// and not a pointer's. strncpy copies at most that length minus one, so the array's last byte
// stays as tableRow left it, and a shorter name is filled up with zeros.
template <class T>
T named(int id, const char* name, int quality) {
    T r = tableRow<T>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.quality = quality;
    return r;
}
// The quality set here decides the colour of the name and the frame that the tests expect: the
// Potion's 1 gives blue.
tagItemAttrSet item(int id, const char* name, int quality, const char* icon) {
    tagItemAttrSet r = named<tagItemAttrSet>(id, name, quality);
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    return r;
}
tagEquipAttrSet equip(int id, const char* name, int quality, const char* icon) {
    tagEquipAttrSet r = named<tagEquipAttrSet>(id, name, quality);
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    r.job = 5;
    return r;
}
// The level matters as much as the id: a cell gets its stone from the level 1 record, so a row
// built with level 2 alone stands for a stone the popup can't show.
tagMinggeSet stone(int id, int level, const char* name, int quality, const char* icon) {
    tagMinggeSet r = named<tagMinggeSet>(id, name, quality);
    r.level = level;
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    return r;
}
tagChinese text(int id, const char* s) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, s, sizeof(r.text) - 1);
    return r;
}

// A missing label turns into a text no test expects, so the comparison fails with a readable
// message and no null pointer is followed.
std::string str(cocos2d::Label* label) { return label ? label->getString() : "<none>"; }

// Sample art: the cells' pictures "equip_sword.png" (180, 180, 200) and "item_potion.png"
// (200, 40, 40), 40 x 40 at the cell's lower left; the quality frames "FramePurple.png"
// (150, 0, 150) and "FrameBlue.png" (0, 0, 200) cover the 64 x 64 cell; the VIP mark
// "reward_vip.png" (250, 60, 140). The view is 500 x 500.
class RewardPopup : public ScreenTest {
protected:
    // The town flag and the table rows are in place before the popup opens and before a test fills
    // it. The popup is opened but not filled here, so each test starts from cells without a
    // reward.
    void SetUp() override {
        ScreenTest::SetUp();
        fightNS::GameServerData::getInstance()->inTown = true;
        auto& t = *fightNS::GameConfigData::getInstance();
        // The currency cells take their names from these two texts. The item rows for 83300 and
        // 87300 are named "Coins" and "Gems" on purpose: a cell showing "Gold" proves that the
        // text table was read.
        texts_ = std::make_unique<TableRows<tagChinese>>(t.m_Chinese,
                                                         std::vector<tagChinese>{text(84, "Gold"), text(85, "Diamond")});
        items_ = std::make_unique<TableRows<tagItemAttrSet>>(
            t.m_ItemAttrSet, std::vector<tagItemAttrSet>{item(83300, "Coins", 0, "item_scroll.png"),
                                                         item(87300, "Gems", 4, "item_gem.png"),
                                                         item(70010, "Potion", 1, "item_potion.png")});
        equips_ = std::make_unique<TableRows<tagEquipAttrSet>>(
            t.m_EquipAttrSet, std::vector<tagEquipAttrSet>{equip(10001, "Sword", 2, "equip_sword.png")});
        // 8101 has a level 1 record and 8102 has only a level 2 one, which gives the tests a stone
        // that shows and a stone that is known by id but keeps its cell empty. This table is a
        // multimap, hence the second template argument.
        stones_ = std::make_unique<TableRows<tagMinggeSet, ResMultiMapTempete>>(
            t.m_MinggeSet, std::vector<tagMinggeSet>{stone(8101, 1, "Red stone", 3, "stone_red"),
                                                     stone(8102, 2, "Only level two", 1, "stone_red")});
        parent_ = cocos2d::Node::create();
        scene_->addChild(parent_);
        popup_ = open(fightNS::TowerMediatorManager::getInstance(), 75);
    }
    // The screens go first, while the scene and the rows they were built on still exist; the rows
    // go last, in the reverse order of their creation. The town flag lives in a singleton that
    // outlasts the test, so it is set back for the tests that follow a battle case.
    void TearDown() override {
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        fightNS::GameServerData::getInstance()->inTown = true;
        ScreenTest::TearDown();
        stones_.reset();
        equips_.reset();
        items_.reset();
        texts_.reset();
    }
    // Asks the factory for the screen and creates it when needed. A screen that already has a
    // target keeps it, so a second call doesn't attach it again. The check is an EXPECT because
    // GoogleTest's ASSERT macros need a function returning void; callers that go on to use the
    // result must check it for null themselves.
    CommonRewardTipMediator* open(MediatorManager* factory, unsigned int number) {
        auto* popup = dynamic_cast<CommonRewardTipMediator*>(factory->getMediator(number, true));
        EXPECT_NE(popup, nullptr);
        if (popup && !popup->getTarget()) popup->registerTarget(parent_);
        return popup;
    }
    // Reads the first n cells whether they are filled or not. Asking for one more than was filled
    // shows where the fill stopped, as an unused cell of a fresh popup gives 0.
    std::vector<int> idsOfCells(int n) const {
        std::vector<int> ids;
        for (int c = 0; c < n; ++c) ids.push_back(popup_->getItemId(c));
        return ids;
    }
    // Counts over all cells and not up to the first hidden one, so a stray visible row further
    // down would also change the result.
    int visibleRows() const {
        int n = 0;
        for (int c = 0; c < CommonRewardTipMediator::kCells; ++c) n += popup_->getRow(c)->isVisible() ? 1 : 0;
        return n;
    }
    // World point at (x, y) of the cell's 64 x 64 sprite, from its lower left corner.
    cocos2d::Vec2 inCell(int cell, float x, float y) const {
        // The conversion takes in the list's scroll offset and the row's place at this moment.
        // Tests that tap or read pixels therefore let the "move" timeline run out first and
        // compute the point afterwards.
        return popup_->getSlot(cell)->m_mediator->m_baseNode->convertToWorldSpace(cocos2d::Vec2(x, y));
    }
    // Takes the popup as an argument because the battle tests press the button of a second popup
    // while popup_ still points to the town's.
    void tapSure(CommonRewardTipMediator* popup) {
        const cocos2d::Vec2 at = centreOf(popup->getView()->getRegisterNodeByName("sureBtn"));
        tap(at.x, at.y);
    }
    // Compare the result with the STR macros: they look at the characters, not the address, and
    // accept a null pointer.
    const char* running() const { return popup_->getListContent()->getAnimationManager()->getRunningSequenceName(); }

    // The equipment tips weigh the piece's capacity by formula row 1.
    TableRows<tagFormulaConstantSet> formula_{fightNS::GameConfigData::getInstance()->m_FormulaConstant,
                                              {tableRow<tagFormulaConstantSet>(1)}};
    // Held by pointer so that SetUp can build the rows and TearDown can drop them at a chosen
    // moment. The formula row above needs no such order and lives as long as the fixture.
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagItemAttrSet>> items_;
    std::unique_ptr<TableRows<tagEquipAttrSet>> equips_;
    std::unique_ptr<TableRows<tagMinggeSet, ResMultiMapTempete>> stones_;
    cocos2d::Node* parent_ = nullptr;
    CommonRewardTipMediator* popup_ = nullptr;
};

// Looks at the popup as SetUp leaves it, before any fill: the cells, their labels and their marks
// all exist from the start, and a fill only has to change them.
TEST_F(RewardPopup, BuildsTwentyCellsOfTypeTwentyNineOverItsLayout) {
    ASSERT_NE(popup_->getView(), nullptr);
    EXPECT_EQ(popup_->getView()->getParent(), parent_);
    ASSERT_NE(popup_->getListContent(), nullptr);  // the list's content is the layout's own node
    EXPECT_EQ(popup_->getRowsNode()->getParent(), popup_->getListContent());
    for (int c = 0; c < CommonRewardTipMediator::kCells; ++c) {
        EXPECT_EQ(popup_->getSlot(c)->m_mediator->m_slotType, 29);
        EXPECT_EQ(popup_->getSlot(c)->m_mediator->m_index, c);
        EXPECT_EQ(popup_->getRow(c)->getTag(), c);
        ASSERT_NE(popup_->getNameLabel(c), nullptr);
        ASSERT_NE(popup_->getCountLabel(c), nullptr);
        ASSERT_NE(popup_->getVipMark(c), nullptr);
    }
    EXPECT_EQ(popup_->getTipsParent()->getParent(), popup_->getView());
    // The top of the 1980-point list shows in the 500-point view.
    EXPECT_FLOAT_EQ(popup_->getList()->getContentOffset().y, 500 - 1980);
}

// The arguments are the ids, their counts, the gold and the diamonds. Gold above zero takes cell 0
// and moves the items down by one, so the Sword, first in the list, lands in cell 1. Diamonds of
// zero take no cell.
TEST_F(RewardPopup, GoldFirstThenEachItemWithItsNameColourAndCount) {
    popup_->loadId({10001, 70010, 8101}, {1, 3, 2}, 500, 0);
    // The fifth id is 0 because gold and three items fill cells 0 to 3.
    EXPECT_EQ(idsOfCells(5), (std::vector<int>{83300, 10001, 70010, 8101, 0}));
    EXPECT_EQ(str(popup_->getNameLabel(0)), "Gold");
    EXPECT_EQ(popup_->getNameLabel(0)->getColor(), cocos2d::Color3B(255, 255, 255));
    EXPECT_EQ(str(popup_->getCountLabel(0)), "x500");
    EXPECT_EQ(str(popup_->getNameLabel(1)), "Sword");
    // The colour follows the row's quality: 2 for the Sword gives purple, 1 for the Potion gives
    // blue.
    EXPECT_EQ(popup_->getNameLabel(1)->getColor(), cocos2d::Color3B(246, 0, 255));  // purple text
    EXPECT_EQ(str(popup_->getCountLabel(1)), "x1");
    EXPECT_EQ(str(popup_->getNameLabel(2)), "Potion");
    EXPECT_EQ(popup_->getNameLabel(2)->getColor(), cocos2d::Color3B(0, 246, 255));  // blue text
    EXPECT_EQ(str(popup_->getCountLabel(2)), "x3");
    EXPECT_EQ(str(popup_->getNameLabel(3)), "Red stone");
    EXPECT_EQ(popup_->getNameLabel(3)->getColor(), cocos2d::Color3B(255, 145, 0));  // a stone's orange
    // A filled slot has its own cell number as its index. An empty one has -1, so this also shows
    // that the stone found its record.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(popup_->getSlot(c)->m_mediator->m_index, c) << c;
    // The stone turns: its picture is an animated sprite on the cell's icon.
    cocos2d::Sprite* icon = popup_->getSlot(3)->m_mediator->m_iconSprite;
    EXPECT_NE(icon->getParent(), nullptr);
    // An ASSERT, because the next line reads the first child and would fail on an empty list.
    ASSERT_EQ(icon->getChildrenCount(), 1u);
    EXPECT_EQ(icon->getChildren().at(0)->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(visibleRows(), 4);
}

// Fixes which argument is which: 7 is the gold and 9 the diamonds, yet the diamonds come out in
// cell 0. The item then starts at cell 2.
TEST_F(RewardPopup, DiamondsComeBeforeGold) {
    popup_->loadId({70010}, {1}, 7, 9);
    EXPECT_EQ(idsOfCells(3), (std::vector<int>{87300, 83300, 70010}));
    EXPECT_EQ(str(popup_->getNameLabel(0)), "Diamond");
    EXPECT_EQ(str(popup_->getCountLabel(0)), "x9");
    EXPECT_EQ(str(popup_->getCountLabel(1)), "x7");
}

struct CountCase {
    const char* name;
    int count;
    const char* shown;
};
// Each value runs as a test of its own, with the full SetUp of RewardPopup, so no count sees what
// an earlier one left behind.
class RewardCounts : public RewardPopup, public ::testing::WithParamInterface<CountCase> {};

// Up to and including 100000 the count is shown in full. Above that it is divided by 10000 with
// the remainder dropped and "w" added: 100001 / 10000 = 10 gives "x10w", 250000 gives "x25w". With
// no gold or diamonds the item sits in cell 0.
TEST_P(RewardCounts, AboveOneHundredThousandInTensOfThousands) {
    popup_->loadId({70010}, {GetParam().count}, 0, 0);
    EXPECT_EQ(str(popup_->getCountLabel(0)), GetParam().shown);
}

// GoogleTest builds the test's name from this text, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Counts, RewardCounts,
                         ::testing::Values(CountCase{"below", 99999, "x99999"}, CountCase{"limit", 100000, "x100000"},
                                           CountCase{"justAbove", 100001, "x10w"}, CountCase{"quarterMillion", 250000, "x25w"}),
                         [](const auto& info) { return std::string(info.param.name); });

// n cells in the 500-point view: the content's height, where the rows start and the offset
// that shows the top.
struct SizeCase {
    // Becomes part of the test's name.
    const char* name;
    int items;
    float contentHeight;
};
class RewardListSize : public RewardPopup, public ::testing::WithParamInterface<SizeCase> {};

// A row takes 99 points, at most 20 rows count, and the content is never lower than the view. Five
// rows need 495 and get 500, seven need 693, twenty need 1980, and twenty-five stop at 1980 too.
// The rows' node stands at the content's height, that is at its top edge, so it has to move with
// each new height. For the cases of height 500 the offset is 0.
TEST_P(RewardListSize, TheListFitsItsRowsAndShowsItsTop) {
    const SizeCase& c = GetParam();
    popup_->loadId(std::vector<int>(static_cast<size_t>(c.items), 70010), std::vector<int>(static_cast<size_t>(c.items), 1), 0,
                   0);
    EXPECT_FLOAT_EQ(popup_->getList()->getContentSize().height, c.contentHeight);
    EXPECT_FLOAT_EQ(popup_->getList()->getContentSize().width, 500);
    EXPECT_FLOAT_EQ(popup_->getRowsNode()->getPositionY(), c.contentHeight);
    EXPECT_FLOAT_EQ(popup_->getList()->getContentOffset().y, 500 - c.contentHeight);
    EXPECT_EQ(visibleRows(), c.items > 20 ? 20 : c.items);
}

// Covers both bounds: no rows and five rows stay at the view's height, while twenty and
// twenty-five share the largest one.
INSTANTIATE_TEST_SUITE_P(Rows, RewardListSize,
                         ::testing::Values(SizeCase{"none", 0, 500}, SizeCase{"five", 5, 500},
                                           SizeCase{"seven", 7, 693}, SizeCase{"twenty", 20, 1980},
                                           SizeCase{"twentyFive", 25, 1980}),
                         [](const auto& info) { return std::string(info.param.name); });

// With gold in cell 0, item i goes to cell i + 1. The 25 items and the gold make 26 entries for 20
// cells, so the items 0 to 18 fit and the rest are left out.
TEST_F(RewardPopup, MoreThanTwentyEntriesStopAtTheTwentiethCell) {
    std::vector<int> ids(25, 70010);
    ids[18] = 10001;  // cell 19 after the gold cell
    ids[19] = 10001;  // would be cell 20: dropped
    popup_->loadId(ids, std::vector<int>(25, 2), 5, 0);
    EXPECT_EQ(popup_->getItemId(19), 10001);
    EXPECT_EQ(popup_->getItemId(0), 83300);
    EXPECT_EQ(visibleRows(), 20);
}

// Unlike loadId, which takes one sum for each currency, loadId2 takes lists and doesn't add them
// up: two entries of 100 diamonds give two cells. The flags count cells, currency cells included,
// so the 1 at position 1 marks the second diamond cell and not an item.
TEST_F(RewardPopup, LoadIdTwoGivesOneCurrencyCellPerEntryAndTheFlaggedVipMarks) {
    std::vector<int> gold, diamonds{100, 100}, ids{70010}, counts{4}, flags{0, 1, 0};
    popup_->loadId2(gold, diamonds, ids, counts, &flags);
    EXPECT_EQ(idsOfCells(3), (std::vector<int>{87300, 87300, 70010}));
    EXPECT_FALSE(popup_->getVipMark(0)->isVisible());
    EXPECT_TRUE(popup_->getVipMark(1)->isVisible());
    EXPECT_FALSE(popup_->getVipMark(2)->isVisible());
    // A later fill does not take a mark away.
    popup_->loadId({70010}, {1}, 0, 0);
    // isVisible reads the mark's own flag and says nothing about the row around it. This fill uses
    // only cell 0, and the mark of cell 1 keeps the flag that loadId2 set.
    EXPECT_TRUE(popup_->getVipMark(1)->isVisible());
}

TEST_F(RewardPopup, EveryFillPlaysTheMoveTimeline) {
    popup_->loadId({70010}, {1}, 0, 0);
    EXPECT_STREQ(running(), "move");
    // Thirty steps of 0.02 s, 0.6 s in all, are longer than the timeline. Seeing it end first is
    // what makes the second check mean a new start.
    frames(30, 0.02f);
    EXPECT_STRNE(running(), "move");
    std::vector<int> none;
    // Empty lists and a null flag pointer are a valid fill, and it plays the timeline as well.
    popup_->loadId2(none, none, none, none, nullptr);
    EXPECT_STREQ(running(), "move");
}

// A stone is looked up by its id and level 1, and 8102 has no such record. The slot then keeps
// index -1 and its icon stays off the node tree, though the cell still remembers the id. The cell
// isn't given to the next entry: the Potion goes to cell 1 as usual.
TEST_F(RewardPopup, AFateStoneWithoutItsLevelOneRecordKeepsAnEmptyCell) {
    popup_->loadId({8102, 70010}, {1, 1}, 0, 0);
    EXPECT_EQ(popup_->getSlot(0)->m_mediator->m_index, -1);
    EXPECT_EQ(popup_->getSlot(0)->m_mediator->m_iconSprite->getParent(), nullptr);
    EXPECT_EQ(popup_->getItemId(0), 8102);
    EXPECT_EQ(popup_->getSlot(1)->m_mediator->m_index, 1);
}

// The tips layer (town 74) holds the panel a tap opened; null when none opened.
fightNS::TipsNode* openTips() {
    // The false asks for the layer without creating it, so the question itself can't open one. A
    // dynamic_cast of null gives null, so a closed layer needs no extra check.
    auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(74, false));
    return layer ? layer->getTips() : nullptr;
}

// Walks up the parents from the node itself, so a node also counts as below itself. It ends at the
// root, whose parent is null.
bool below(cocos2d::Node* node, cocos2d::Node* ancestor) {
    for (cocos2d::Node* n = node; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

// The panel must hang under the popup's own tips parent. Merely being open wouldn't show that it
// is placed with the popup that was tapped.
TEST_F(RewardPopup, ATapOnAFilledCellOpensItsTipsOverThePopup) {
    popup_->loadId({10001, 70010}, {1, 1}, 0, 0);
    // Lets the "move" timeline finish, so that the point computed next is still on the cell when
    // the tap arrives.
    frames(30, 0.02f);
    const cocos2d::Vec2 first = inCell(0, 32, 32);
    tap(first.x, first.y);
    fightNS::TipsNode* panel = openTips();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(below(panel->uiNode, popup_->getTipsParent()));
}

// Both cells are filled and would open their tips on a plain tap, so the result depends only on
// the touch beginning and ending on different cells.
TEST_F(RewardPopup, ATouchFromOneCellToAnotherOpensNothing) {
    popup_->loadId({10001, 70010}, {1, 1}, 0, 0);
    frames(30, 0.02f);
    const cocos2d::Vec2 first = inCell(0, 32, 32), second = inCell(1, 32, 32);
    began(first.x, first.y);
    ended(second.x, second.y);
    EXPECT_EQ(openTips(), nullptr);
}

struct NoTipsCase {
    const char* name;
    int id;
};
// Each id is loaded alone and tapped in cell 0, the place where the Sword does open its tips.
class RewardNoTips : public RewardPopup, public ::testing::WithParamInterface<NoTipsCase> {};

// Two different reasons end in the same result. 8102 is a stone whose cell stayed empty for want
// of a level 1 record; 101001 and 105002 lie outside the id ranges that have tips.
TEST_P(RewardNoTips, CellsOutsideTheTipRangesOrWithoutTheirStoneOpenNothing) {
    popup_->loadId({GetParam().id}, {1}, 0, 0);
    frames(30, 0.02f);
    const cocos2d::Vec2 at = inCell(0, 32, 32);
    tap(at.x, at.y);
    EXPECT_EQ(openTips(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ids, RewardNoTips,
                         ::testing::Values(NoTipsCase{"stoneWithoutLevelOne", 8102}, NoTipsCase{"henchman", 101001},
                                           NoTipsCase{"petItem", 105002}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the Sword, which opens its tips in the town popup, so the difference comes from the popup's
// being the battle one.
TEST_F(RewardPopup, TheBattlePopupShowsNoTips) {
    fightNS::GameServerData::getInstance()->inTown = false;
    // The town popup from SetUp is still open. It is hidden and takes no touches here, so that the
    // tap goes to the battle popup.
    popup_->getView()->setVisible(false);
    popup_->getView()->setTouchEnabled(false);
    CommonRewardTipMediator* battle = open(fightNS::BattleMediatorManager::getInstance(), 45);
    ASSERT_NE(battle, nullptr);
    battle->loadId({10001}, {1}, 0, 0);
    frames(30, 0.02f);
    // Computed by hand because inCell reads the cells of popup_, which is the town popup.
    const cocos2d::Vec2 at = battle->getSlot(0)->m_mediator->m_baseNode->convertToWorldSpace(cocos2d::Vec2(32, 32));
    tap(at.x, at.y);
    EXPECT_EQ(openTips(), nullptr);
}

TEST_F(RewardPopup, SureLetsTheOpenStageSelectionPickGiftsAndClosesWithTheSound) {
    KitSounds sounds(build_);
    auto* raid = dynamic_cast<fightNS::RaidMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(12, true));
    ASSERT_NE(raid, nullptr);
    raid->registerTarget(parent_);
    raid->getView()->setTouchEnabled(false);  // the map opened after the popup lies over it here
    // Starts from the opposite state, so that finding the chest enabled later can only come from
    // the press.
    raid->getRaidController()->setChestEnabled(false);
    GUILayer* view = popup_->getView();
    // Closing releases the mediator at once while the view still plays its closing animation. This
    // extra reference keeps the view alive to the end of the test, even after it has left its
    // parent; the release at the end gives it back.
    view->retain();
    tapSure(popup_);
    // Checked before any frame runs: the chest, the mediator and the sound are all dealt with
    // during the touch, and only the view takes longer.
    EXPECT_TRUE(raid->getRaidController()->isChestEnabled());
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(75, false), nullptr);
    EXPECT_EQ(sounds.started("fx/close"), 1);
    // The popup shrinks away: 1.05 after 0.06 s, then 0.9 and gone.
    cocos2d::Node* box = view->getChildren().at(0);
    frame(0.06f);
    EXPECT_NEAR(box->getScale(), 1.05f, 0.01f);
    // The second 0.06 s brings the shrinking to its end. The short frame after it leaves time for
    // the step that takes the view off its parent.
    frame(0.06f);
    frame(0.01f);
    EXPECT_EQ(view->getParent(), nullptr);
    // Comes after the last use of view and box, since this may free them both.
    view->release();
}

// No stage selection is open in this test, so the press has nothing to hand the gifts to and must
// manage without. The town popup from SetUp is still registered, which makes the check on number
// 75 meaningful.
TEST_F(RewardPopup, SureInABattleWithoutAStageSelectionOnlyClosesAndSounds) {
    KitSounds sounds(build_);
    fightNS::GameServerData::getInstance()->inTown = false;
    CommonRewardTipMediator* battle = open(fightNS::BattleMediatorManager::getInstance(), 45);
    ASSERT_NE(battle, nullptr);
    tapSure(battle);
    EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(45, false), nullptr);
    // The press must not create battle screen 13 along the way.
    EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(13, false), nullptr);
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(75, false), nullptr);  // both numbers go
    EXPECT_EQ(sounds.started("fx/close"), 1);
}

TEST_F(RewardPopup, CellsShowTheirPictureQualityFrameAndVipMark) {
    // Without drawing there are no pixels to read, so the test is reported as skipped and not as
    // passed.
    if (!drawing()) GTEST_SKIP() << "drawing is off";
    // With both currency lists empty, the Sword is in cell 0 and the Potion in cell 1; the flags
    // mark only the Potion.
    std::vector<int> gold, diamonds, ids{10001, 70010}, counts{1, 12}, flags{0, 1};
    popup_->loadId2(gold, diamonds, ids, counts, &flags);
    frames(30, 0.02f);
    ASSERT_TRUE(render());
    savePicture("reward_popup");
    // The pictures cover 0 to 40 of the cell, so (20, 20) is the middle of the Sword's. (56, 56)
    // lies beyond them but inside the 64 x 64 frame, so only the frame's colour can show there.
    const cocos2d::Vec2 sword = inCell(0, 20, 20), swordFrame = inCell(0, 56, 56);
    const cocos2d::Vec2 potionFrame = inCell(1, 56, 56);
    EXPECT_TRUE(near(pixel(static_cast<int>(sword.x), static_cast<int>(sword.y)), 180, 180, 200));
    EXPECT_TRUE(near(pixel(static_cast<int>(swordFrame.x), static_cast<int>(swordFrame.y)), 150, 0, 150));
    EXPECT_TRUE(near(pixel(static_cast<int>(potionFrame.x), static_cast<int>(potionFrame.y)), 0, 0, 200));
    // Converted from the mark's own node, so the point follows the mark wherever the layout puts
    // it in the cell.
    const cocos2d::Vec2 mark = popup_->getVipMark(1)->convertToWorldSpace(cocos2d::Vec2(20, 12));
    EXPECT_TRUE(near(pixel(static_cast<int>(mark.x), static_cast<int>(mark.y)), 250, 60, 140));
}

}  // namespace
