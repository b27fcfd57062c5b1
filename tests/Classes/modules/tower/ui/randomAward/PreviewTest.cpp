// The treasure hunt's prize preview over the sample layouts: which prizes each pool and kind
// shows, their order and places, the scroll content, the tabs' looks and the touches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "Classes/modules/common/PopupServerFixture.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/tower/ui/randomAward/PreviewController.h"
#include "modules/tower/ui/randomAward/PreviewManager.h"
#include "modules/tower/ui/randomAward/PreviewMediator.h"
#include "modules/tower/ui/randomAward/PreviewNode.h"

namespace {

using fightNS::PreviewController;
using fightNS::PreviewManager;
using fightNS::PreviewMediator;

// A prize row of the diamond pool. An item of 0 with a reward id stands for the equipment listed
// in that common reward row, and a show of 0 keeps the row out of the preview.
tagTenActivityDiamondSet diamondRow(int id, int item, int group, int reward = 0, int show = 1) {
    tagTenActivityDiamondSet r = tableRow<tagTenActivityDiamondSet>(id);
    r.rewardId = reward;
    r.itemId = item;
    r.grade = group;
    r.show = show;
    return r;
}
// A prize row of the gold pool, shown and without a reward row.
tagTenActivityGoldSet goldRow(int id, int item, int group) {
    tagTenActivityGoldSet r = tableRow<tagTenActivityGoldSet>(id);
    r.itemId = item;
    r.grade = group;
    r.show = 1;
    return r;
}
// A prize row that joins one of the pools by its pool number: in these tests the row of pool 1
// appears among the gold materials and that of pool 3 among the diamond ones.
tagTenActivitySpecialSet specialRow(int id, int pool, int item) {
    tagTenActivitySpecialSet r = tableRow<tagTenActivitySpecialSet>(id);
    r.pool = pool;
    r.itemId = item;
    r.grade = 10;
    r.show = 1;
    return r;
}
// The quality orders henchmen within one group, ahead of the order in which they were added.
tagMachaiExSet henchman(int id, int quality) {
    tagMachaiExSet r = tableRow<tagMachaiExSet>(id);
    r.quality = quality;
    return r;
}
// All items get the same quality, so that quality does not decide the order among materials.
tagItemAttrSet item(int id) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    r.quality = 1;
    return r;
}

// Fills the prize tables with a small known set and opens the preview on them. The tables are
// filled before the screen is opened because the preview builds its lists from them on opening.
class PrizePreview : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it has to be checked here
        // before the tables are touched.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* store = fightNS::GameConfigData::getInstance();
        // Henchmen: 101003 and 101004..101010 in group 10 (row groups 11 to 19 round down),
        // 101001 and 101002 in group 20; the chip 78200 counts as a henchman.
        std::vector<tagTenActivityDiamondSet> diamonds = {diamondRow(1, 101003, 11)};
        // Row ids run from 14 to 20, clear of row 1 before them and of rows 30 to 36 after them.
        for (int id = 101004; id <= 101010; ++id) diamonds.push_back(diamondRow(id - 101000 + 10, id, 15));
        diamonds.push_back(diamondRow(30, 101001, 21));
        diamonds.push_back(diamondRow(31, 101002, 29));
        diamonds.push_back(diamondRow(32, 78200, 19));
        diamonds.push_back(diamondRow(33, 70101, 10));
        diamonds.push_back(diamondRow(34, 70199, 10, 0, 0));  // not shown
        diamonds.push_back(diamondRow(35, 0, 10, 5));         // the job's equipment of reward row 5
        diamonds.push_back(diamondRow(36, 0, 10, 6));         // no such reward row
        setRows(store->m_TenActivityDiamondSet, diamonds);
        setRows(store->m_TenActivityGoldSet, {goldRow(1, 70102, 10)});
        setRows(store->m_TenActivitySpecialSet, {specialRow(1, 1, 70103), specialRow(2, 3, 70104)});
        std::vector<tagMachaiExSet> henchmen = {henchman(101001, 2), henchman(101002, 4), henchman(101003, 2)};
        for (int id = 101004; id <= 101010; ++id) henchmen.push_back(henchman(id, 1));
        setRows(store->m_MachaiExSet, henchmen);
        setRows(store->m_ItemAttrSet, {item(70101), item(70102), item(70103), item(70104)});
        tagCommonRewardSet reward = tableRow<tagCommonRewardSet>(5);
        // The count and the entries go together: three entries are filled, one of which, 21001, is
        // for another job.
        reward.count = 3;
        reward.entries[0].itemId = 11001;
        reward.entries[1].itemId = 21001;
        reward.entries[2].itemId = 12001;
        setRows(store->m_CommonRewardSet, {reward});
        // With job 1 the equipment tab keeps 11001 and 12001 of reward row 5 and drops 21001.
        setAttr(fightNS::ATTR_JOB, 1);
    }
    // Opens the preview on the test's node and runs two frames, so that the grid can be read and
    // touched afterwards. Returns null after recording a failure.
    PreviewMediator* open() {
        auto* s = dynamic_cast<PreviewMediator*>(townScreens()->getMediator(PreviewMediator::kTownScreen, true));
        EXPECT_NE(s, nullptr);
        if (s != nullptr) s->registerTarget(parent_);
        frames(2);
        return s;
    }
    static PreviewController* controller(PreviewMediator* s) { return static_cast<PreviewController*>(s->getControler()); }
    // Each icon carries its item id as its tag, so the tags in icon order give the order of the
    // grid.
    static std::vector<int> shownIds(PreviewMediator* s) {
        std::vector<int> ids;
        for (cocos2d::Sprite* icon : controller(s)->getIcons()) ids.push_back(icon->getTag());
        return ids;
    }
    // A missing node counts as not shown, so a false result does not tell a hidden node from an
    // absent one.
    static bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
    // A node's position is given in its parent's space, so the conversion goes through the parent;
    // the node must have one.
    static cocos2d::Vec2 world(cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
};

TEST_F(PrizePreview, OpensOnTheDiamondHenchmenSortedByGradeThenLastAddedFirst) {
    PreviewMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(controller(s)->getPool(), 2);
    EXPECT_EQ(controller(s)->getKind(), 2);
    // Group 20 comes first, 101002 with quality 4 ahead of 101001 with 2. In group 10, 101003 was
    // added first but leads by its quality of 2; the others, all of quality 1, run from the last
    // added to the first. The chip 78200, which has no henchman row, comes last.
    EXPECT_EQ(shownIds(s), (std::vector<int>{101002, 101001, 101003, 101010, 101009, 101008, 101007, 101006, 101005,
                                             101004, 78200}));
    PreviewManager* manager = PreviewManager::getInstance();
    ASSERT_NE(manager->getTypeNode(), nullptr);
    EXPECT_EQ(manager->getTypeNode(1), nullptr) << "one section per grid";
    EXPECT_EQ(manager->getTypeNode()->getHeight(), 475);
    cocos2d::Node* frame = manager->getTypeNode()->getView()->getRegisterNodeByName("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), cocos2d::Size(650, 420));
    cocos2d::extension::ScrollView* sc = s->getScrollView();
    ASSERT_NE(sc, nullptr);
    EXPECT_EQ(sc->getContentSize(), cocos2d::Size(690, 475));
    // The visible part is 380 high, so 380 - 475 = -95 puts the top of the content at the top of
    // the view.
    EXPECT_EQ(sc->getContentOffset(), cocos2d::Vec2(0, -95));
    const auto& icons = controller(s)->getIcons();
    // The icon sits two levels below the node that is placed in the grid.
    auto holderOf = [](cocos2d::Sprite* icon) { return icon->getParent()->getParent(); };
    // Five icons fill a row from x -256 to 256: index 4 ends the first row at y -90, and index 5
    // starts the next one 130 lower.
    EXPECT_EQ(holderOf(icons[5])->getPosition(), cocos2d::Vec2(-256, -220));
    EXPECT_EQ(holderOf(icons[4])->getPosition(), cocos2d::Vec2(256, -90));
    // Centred on the content width, 690 / 2 = 345, with its origin at the top, so that the rows
    // run downwards with negative y.
    EXPECT_EQ(manager->getTypeNode()->getView()->getPosition(), cocos2d::Vec2(345, 475));
    for (const char* tab : {"diamond_high", "mazai_high", "gold_grey", "equip_grey", "material_grey", "baowu_grey"})
        EXPECT_TRUE(shown(s->node(tab))) << tab;
    for (const char* tab : {"diamond_grey", "mazai_grey", "gold_high", "equip_high", "material_high", "baowu_high", "zhuanzhuan_grey"})
        EXPECT_FALSE(shown(s->node(tab))) << tab;
    frames(2);
    if (render()) savePicture("treasure_hunt_preview");
}

// The clicks made after opening, in order, and the grid and tabs they must lead to. The screen
// opens on the diamond henchmen, so a case that clicks one kind of tab keeps the other half of
// that choice.
struct TabCase {
    const char* name;
    std::vector<const char*> clicks;
    std::vector<int> ids;
    std::vector<const char*> chosen;  // menus in the selected look
};

class PreviewTabs : public PrizePreview, public ::testing::WithParamInterface<TabCase> {};

TEST_P(PreviewTabs, EachClickRebuildsTheGridOfItsPoolAndKind) {
    const TabCase& c = GetParam();
    PreviewMediator* s = open();
    ASSERT_NE(s, nullptr);
    for (const char* click : c.clicks) press(s->getView(), click);
    EXPECT_EQ(shownIds(s), c.ids);
    // All six menus are checked, not just the chosen ones, so a tab that stays selected after
    // another was clicked fails the test.
    for (const char* menu : {"goldMenu", "diamondMenu", "equipMenu", "mazaiMenu", "itemMenu", "treasureMenu"}) {
        auto* item = dynamic_cast<cocos2d::MenuItem*>(s->node(menu));
        ASSERT_NE(item, nullptr) << menu;
        bool chosen = false;
        for (const char* m : c.chosen) chosen = chosen || std::string(m) == menu;
        EXPECT_EQ(item->isSelected(), chosen) << menu;
    }
}

// The materials hold one row of the pool and one special row, of equal group and quality, with the
// special one first. The chip 78200 is absent from them since it counts as a henchman, and 70199
// since its show is 0. Gold has no henchman rows and no pool has a treasure, so those two grids
// are empty.
INSTANTIATE_TEST_SUITE_P(
    Tabs, PreviewTabs,
    ::testing::Values(
        TabCase{"diamondMaterialsLeaveTheChipOut", {"onMaterialClick"}, {70104, 70101}, {"diamondMenu", "itemMenu"}},
        TabCase{"goldMaterialsWithTheSpecialRowOfPoolOne", {"onGoldClick", "onMaterialClick"}, {70103, 70102}, {"goldMenu", "itemMenu"}},
        TabCase{"goldThenDiamondChoosesOnlyDiamond", {"onGoldClick", "onDiamondClick"},
                {101002, 101001, 101003, 101010, 101009, 101008, 101007, 101006, 101005, 101004, 78200}, {"diamondMenu", "mazaiMenu"}},
        TabCase{"equipmentOfThePlayersJobOnly", {"onEquipClick"}, {12001, 11001}, {"diamondMenu", "equipMenu"}},
        TabCase{"equipThenHenchmen", {"onEquipClick", "onMazaiClick"},
                {101002, 101001, 101003, 101010, 101009, 101008, 101007, 101006, 101005, 101004, 78200}, {"diamondMenu", "mazaiMenu"}},
        TabCase{"treasuresNone", {"onTreasureClick"}, {}, {"diamondMenu", "treasureMenu"}},
        TabCase{"goldHenchmenNone", {"onGoldClick"}, {}, {"goldMenu", "mazaiMenu"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrizePreview, AnEmptyGridKeepsTheShownHeightAndTheEquipmentTabItsGreyLabel) {
    PreviewMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Equipment is chosen and then left, so the checks after the next click see whether its tab
    // went back to the grey look.
    press(s->getView(), "onEquipClick");
    press(s->getView(), "onMazaiClick");
    EXPECT_TRUE(shown(s->node("equip_grey")));
    EXPECT_FALSE(shown(s->node("equip_high")));
    press(s->getView(), "onTreasureClick");
    EXPECT_EQ(PreviewManager::getInstance()->getTypeNode(), nullptr);
    EXPECT_EQ(PreviewManager::getInstance()->getTotalHeight(), 0);
    // With no section the manager's height is 0, but the content does not shrink below the visible
    // 380, and the offset is then 380 - 380 = 0.
    EXPECT_EQ(s->getScrollView()->getContentSize(), cocos2d::Size(690, 380));
    EXPECT_EQ(s->getScrollView()->getContentOffset(), cocos2d::Vec2(0, 0));
}

TEST_F(PrizePreview, ATapOnAPrizeShowsItsTipsADragOrAStrayCloseDoesNothing) {
    PreviewMediator* s = open();
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onMaterialClick");
    const auto& icons = controller(s)->getIcons();
    ASSERT_EQ(icons.size(), 2u);
    const cocos2d::Vec2 p = world(icons[0]);
    began(p.x, p.y);
    // One point over the 40 allowed. The finger returns to the icon before it lifts, so the
    // release point alone would look like a tap; the movement in between has to be remembered.
    moved(p.x + 41, p.y);
    ended(p.x, p.y);
    EXPECT_EQ(townScreens()->getMediator(74, false), nullptr) << "a drag over 40 points is a scroll";
    tap(p.x, p.y);
    ASSERT_NE(townScreens()->getMediator(74, false), nullptr);
    // Takes the tips layer away before the touches on the close button, which are meant for the
    // preview.
    townScreens()->releaseMediator(74);
    const cocos2d::Vec2 c = world(s->node("close"));
    began(c.x, c.y);
    EXPECT_FLOAT_EQ(s->node("close")->getScale(), 1.1f);
    // The release is 131 points from the centre, one past the half width of 130: the screen stays
    // and the button returns to its size. The next press, at 129 by 34, is just inside the 130 by
    // 35 half box, and the release on the centre closes the preview.
    ended(c.x - 131, c.y);
    EXPECT_NE(townScreens()->getMediator(PreviewMediator::kTownScreen, false), nullptr);
    EXPECT_FLOAT_EQ(s->node("close")->getScale(), 1.0f);
    began(c.x + 129, c.y + 34);
    ended(c.x, c.y);
    EXPECT_EQ(townScreens()->getMediator(PreviewMediator::kTownScreen, false), nullptr);
    // The manager is a singleton and outlives the screen, so it must not keep a node of a closed
    // one.
    EXPECT_EQ(PreviewManager::getInstance()->getContainer(), nullptr) << "the manager let the screen's node go";
}

// Closing and reopening must build the list anew. The manager lives on between the two openings,
// so prizes kept in it from the first would show up here beside 101003.
TEST_F(PrizePreview, APoolRowGoneFromTheTablesIsGoneFromTheNextPreview) {
    PreviewMediator* s = open();
    ASSERT_NE(s, nullptr);
    townScreens()->releaseMediator(PreviewMediator::kTownScreen);
    setRows(fightNS::GameConfigData::getInstance()->m_TenActivityDiamondSet, {diamondRow(1, 101003, 11)});
    s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(shownIds(s), std::vector<int>{101003});
}

// The first icon is 101002, a henchman: it opens screen 91, the card, in place of the tips layer
// 74 that a material opens.
TEST_F(PrizePreview, AHenchmanPrizeOpensTheHenchmanCardTip) {
    PreviewMediator* s = open();
    ASSERT_NE(s, nullptr);
    const cocos2d::Vec2 p = world(controller(s)->getIcons()[0]);
    tap(p.x, p.y);
    EXPECT_NE(townScreens()->getMediator(91, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(74, false), nullptr);
}

}  // namespace
