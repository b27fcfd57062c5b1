/*
 * Checks the tips panel from its layout rules up to the functions that open one by item id. Panels
 * made without the layer are used directly, for line advance, placement and hit tests; panels made
 * with it are reached through mediator 74, which holds one panel and deletes it when released. The
 * touch tests feed points or taps to a panel and read the outcome from the bag screen and from
 * whether the layer is still there. The range tests open ids against a mask of ranges and
 * recognise the content by the name shown.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "modules/common/ItemTips.h"
#include "modules/common/Slot.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "TipsFixture.h"
#include "TipsRangeRows.h"

using fightNS::TipNullLayerMediator;
using fightNS::TipsNode;

namespace {

// Looks the layer up without making it, so null means that no tips layer is alive.
TipNullLayerMediator* tipsLayer() {
    return dynamic_cast<TipNullLayerMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(74, false));
}

// Fixes the size through setDimensions, so the expected advances follow from the arguments and not
// from the font's measures.
cocos2d::Label* sizedLabel(float x, float w, float h) {
    cocos2d::Label* l = cocos2d::Label::createWithTTF("line", "DroidSansFallback.ttf", 22);
    l->setDimensions(w, h);
    l->setPositionX(x);
    return l;
}

}  // namespace

TEST_F(TipsTest, TheFirstPanelMakesTheTipsLayerOverItsParentAndALaterOneIsNotTaken) {
    auto* first = new TipsNode(parent_, true);
    TipNullLayerMediator* layer = tipsLayer();
    ASSERT_NE(layer, nullptr);
    // The layer is registered on the same parent the panel was given, so its view and the panel's
    // node are siblings there.
    EXPECT_EQ(layer->getTarget(), parent_);
    EXPECT_EQ(layer->getTips(), first);
    EXPECT_TRUE(first->heldByTipsLayer);
    EXPECT_EQ(first->uiNode->getParent(), parent_);

    auto* second = new TipsNode(parent_, true);
    EXPECT_EQ(tipsLayer(), layer);
    EXPECT_EQ(layer->getTips(), first);
    EXPECT_FALSE(second->heldByTipsLayer);
    // Nobody else owns a panel the layer did not take, so the test deletes it. The first one is
    // left to the layer.
    delete second;

    // Releasing the layer deletes the panel it holds and its view.
    screens()->releaseMediator(74);
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
}

TEST_F(TipsTest, APanelWithoutParentBuildsNothing) {
    // Asks for the layer, yet a null parent stops everything: no node, no buttons and no layer.
    TipsNode bare(nullptr, true);
    EXPECT_EQ(bare.uiNode, nullptr);
    EXPECT_EQ(tipsLayer(), nullptr);
    EXPECT_TRUE(bare.buttons.empty());
}

TEST_F(TipsTest, DeletingAHeldPanelFirstLeavesTheLayerWithoutIt) {
    auto* panel = new TipsNode(parent_, true);
    // Deleting the panel clears the layer's pointer to it, while the layer itself stays alive
    // until it is released below.
    delete panel;
    ASSERT_NE(tipsLayer(), nullptr);
    EXPECT_EQ(tipsLayer()->getTips(), nullptr);
    screens()->releaseMediator(74);  // must not delete the panel again
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
}

// The plain advance adds the line's height and a gap of 10 to curY, and raises panelWidth to the
// line's right edge plus a margin of 45. It also raises textRight to that right edge. Given a gap
// of its own, the call uses it in place of the 10.
TEST_F(TipsTest, EachAdvanceRuleMovesUpAndWidensThePanel) {
    TipsNode panel(parent_, false);
    EXPECT_EQ(panel.curY, 35);
    panel.updateTheCurY(sizedLabel(45, 100, 30));
    EXPECT_EQ(panel.curY, 35 + 30 + 10);
    EXPECT_EQ(panel.panelWidth, 45 + 100 + 45);
    EXPECT_EQ(panel.textRight, 145);

    // The line's right edge is 125 + 150 = 275, so the width becomes 275 + 45 = 320, and curY goes
    // from 75 to 75 + 20 + 50 = 145.
    panel.updateTheCurY(sizedLabel(125, 150, 20), 50);
    EXPECT_EQ(panel.curY, 75 + 20 + 50);
    EXPECT_EQ(panel.panelWidth, 125 + 150 + 45);
    EXPECT_EQ(panel.textRight, 145);  // the gap rule leaves it

    // This line would need only 45 + 10 + 45 = 100 and ends at 55, so neither the width of 320 nor
    // the right edge of 145 shrinks.
    panel.updateTheCurY(sizedLabel(45, 10, 10));
    EXPECT_EQ(panel.panelWidth, 320);  // a narrower line keeps the width
    EXPECT_EQ(panel.textRight, 145);
}

// The point asked for and the place expected are both in world coordinates; curY stands for the
// panel's height.
struct PlaceCase {
    const char* name;
    float x, y;
    int curY;
    float worldX, worldY;
};

class TipsPlacement : public TipsTest, public ::testing::WithParamInterface<PlaceCase> {};

// The panel is 200 wide with a button column of 30 beyond it; the icon cell is 64 wide; the
// parent sits at (10, 20).
TEST_P(TipsPlacement, OpensRightOrLeftOfThePointAndNeverPassesTheTop) {
    const PlaceCase& c = GetParam();
    // The panel is placed by a world point but positioned inside its parent, so an offset parent
    // shows whether the conversion is done. The checks subtract the same 10 and 20.
    parent_->setPosition(cocos2d::Vec2(10, 20));
    TipsNode panel(parent_, false);
    panel.panelWidth = 200;
    panel.buttonOverhang = 30;
    panel.curY = c.curY;
    panel.setUiNodePA(cocos2d::Vec2(c.x, c.y));
    EXPECT_FLOAT_EQ(panel.uiNode->getPositionX(), c.worldX - 10);
    EXPECT_FLOAT_EQ(panel.uiNode->getPositionY(), c.worldY - 20);
}

// The limits follow from a screen of 960 by 640. A point at x 480 still opens to the right; at 481
// the panel moves left by the button column, the icon cell and its own width, to 481 - 30 - 64 -
// 200 = 187. A height of 300 at y 500 would reach 800, so y drops to 640 - 300 = 340, and a panel
// already at 340 just fits and stays.
INSTANTIATE_TEST_SUITE_P(Points, TipsPlacement, ::testing::Values(
    PlaceCase{"halfTheWidthOpensRight", 480, 100, 35, 480, 100},
    PlaceCase{"onePointMoreOpensLeft", 481, 100, 35, 481 - 30 - 64 - 200, 100},
    PlaceCase{"tallPanelHighUpMovesDown", 100, 500, 300, 100, 340},
    PlaceCase{"tallPanelLowStays", 100, 200, 300, 100, 200},
    PlaceCase{"exactlyFitting", 100, 340, 300, 100, 340}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TipsTest, BesideASpriteIsItsLowerRightCorner) {
    TipsNode panel(parent_, false);
    // A null sprite is ignored and the panel keeps its place.
    panel.setPosBySp(nullptr);
    EXPECT_FLOAT_EQ(panel.uiNode->getPositionX(), 0);
    cocos2d::Sprite* s = cocos2d::Sprite::createWithSpriteFrameName("GreyFrame1.png");  // 64 x 64
    ASSERT_NE(s, nullptr);
    s->setPosition(cocos2d::Vec2(300, 300));
    scene_->addChild(s);
    // The sprite is centred on (300, 300) and 64 wide and high, so its lower right corner is (300
    // + 32, 300 - 32) = (332, 268). The parent sits at the origin, so the world point and the
    // node's position agree.
    panel.setPosBySp(s);
    EXPECT_FLOAT_EQ(panel.uiNode->getPositionX(), 332);
    EXPECT_FLOAT_EQ(panel.uiNode->getPositionY(), 268);
}

// Needs both a row for the item and the same item in the bag: the row decides the panel's buttons,
// and the bag entry is what those buttons act on.
class TipsTouches : public TipsTest {
protected:
    // A usable item of type 3 with its use and use-all buttons, placed at (100, 100).
    TipsNode* usableItemPanel(bool withLayer) {
        // Without the layer the caller owns the panel and must delete it; with the layer a touch
        // outside or a release does.
        auto* panel = new TipsNode(parent_, withLayer);
        panel->creatTheItemCommentById(70001, true);
        panel->setUiNodePA(cocos2d::Vec2(100, 100));
        return panel;
    }
    static tagItemAttrSet usable() {
        tagItemAttrSet r = named<tagItemAttrSet>(70001, "Elixir");
        r.useRule = 2;
        r.kind = 3;
        std::strncpy(r.icon, "item_potion.png", sizeof(r.icon) - 1);
        return r;
    }
    // The bag with the item held at display index 0 and selected, so its buttons' actions act.
    fightNS::PersonalBagUIMediator* bag() {
        auto* b = dynamic_cast<fightNS::PersonalBagUIMediator*>(screens()->getMediator(4, true));
        fightNS::BagItems* items = fightNS::GameServerData::getInstance()->getBagItems();
        if (items->getItems().empty()) {
            fightNS::ItemBase held;
            held.id = 70001;
            held.count = 3;
            held.serverPos = 7;
            items->AddBagItem(held);
        }
        if (b != nullptr) b->m_selectedIndex = 0;
        return b;
    }
    // A use lets the tip layer go first: a layer made for the purpose tells whether a use ran.
    static void layTipsLayer() { screens()->getMediator(74, true); }
    // Also true when no layer was ever made, so layTipsLayer has to come before each check.
    static bool tipsLayerLetGo() { return screens()->getMediator(74, false) == nullptr; }
    void TearDown() override {
        // The bag belongs to a singleton that outlives the test, so an entry left here would reach
        // the next one.
        fightNS::GameServerData::getInstance()->getBagItems()->ClearBagItem();
        TipsTest::TearDown();
    }
    TableRows<tagItemAttrSet> items_{t.m_ItemAttrSet, {usable()}};
};

TEST_F(TipsTouches, AButtonIsPressedOnBeganAndFiresOnceOnEndedWhileTheAnswerIsThePanelsRectangle) {
    TipsNode* panel = usableItemPanel(false);
    ASSERT_EQ(panel->shownButtons.size(), 2u);
    fightNS::TipsButton* use = panel->shownButtons[0];
    const cocos2d::Rect r = panel->getTipBtnPositonByType(fightNS::TipBtnUse);
    const cocos2d::Vec2 onUse(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);

    ASSERT_NE(bag(), nullptr);
    layTipsLayer();
    // False stands for the began phase: the button shrinks to 0.99 as a pressed mark, but nothing
    // is used yet.
    EXPECT_TRUE(panel->isInRect(onUse, false));
    EXPECT_FLOAT_EQ(use->getSprite()->getScale(), 0.99f);
    EXPECT_FALSE(tipsLayerLetGo());
    EXPECT_EQ(bag()->useOut(), 0);
    // The ended phase on the same button restores the scale and runs the use. The layer goes, and
    // the bag notes item 70001 as the one in use.
    EXPECT_TRUE(panel->isInRect(onUse, true));
    EXPECT_FLOAT_EQ(use->getSprite()->getScale(), 1.0f);
    EXPECT_TRUE(tipsLayerLetGo());
    EXPECT_EQ(bag()->useOut(), 70001);

    layTipsLayer();
    // The answer tells whether the point lies on the panel, and the layer relies on it to decide
    // about closing. A point outside fires no button.
    EXPECT_FALSE(panel->isInRect(cocos2d::Vec2(900, 600), true));
    EXPECT_FALSE(tipsLayerLetGo());
    // With its node off the tree the panel answers false and fires nothing, even for a point that
    // was on the use button. The node goes back under the parent before the panel is deleted.
    panel->uiNode->removeFromParent();
    EXPECT_FALSE(panel->isInRect(onUse, true));
    EXPECT_FALSE(tipsLayerLetGo());
    parent_->addChild(panel->uiNode);
    delete panel;
}

TEST_F(TipsTouches, TheLayerClosesWithItsEffectOnATouchEndingOutsideAndDeletesThePanel) {
    usableItemPanel(true);
    frames(20);  // the open effect ends
    TipNullLayerMediator* layer = tipsLayer();
    ASSERT_NE(layer, nullptr);
    // Valid only while the layer lives; the checks at the end read the parent instead of this
    // pointer.
    cocos2d::Node* view = layer->getTips()->uiNode;
    EXPECT_FLOAT_EQ(view->getScale(), 1.0f);

    // The effect adds 0.025 in each of the first two frames of 0.03 seconds, from 1 to 1.05, then
    // loses 0.075 in the third, down to 0.975. The layer is still there at that point, and is gone
    // within three more such frames.
    tap(900, 600);
    frame(0.03f);
    EXPECT_NEAR(view->getScale(), 1.025f, 1e-3);
    frame(0.03f);
    EXPECT_NEAR(view->getScale(), 1.05f, 1e-3);
    frame(0.03f);
    EXPECT_NEAR(view->getScale(), 0.975f, 1e-3);
    EXPECT_NE(tipsLayer(), nullptr);
    frames(3, 0.03f);
    EXPECT_EQ(tipsLayer(), nullptr);
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
}

TEST_F(TipsTouches, AButtonTouchFiresAndKeepsTheLayer) {
    TipsNode* panel = usableItemPanel(true);
    frames(20);
    ASSERT_NE(bag(), nullptr);
    EXPECT_FALSE(bag()->m_useAll);
    const cocos2d::Rect r = panel->getTipBtnPositonByType(fightNS::TipBtnUseAll);
    // Goes through the real touch path, began and ended, at the button's centre. The point lies on
    // the panel, so the layer does not close and still holds the same panel after 20 frames.
    tap(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    frames(20);
    EXPECT_TRUE(bag()->m_useAll) << "the use-all popup opened on the selected entry";
    ASSERT_NE(tipsLayer(), nullptr);
    EXPECT_EQ(tipsLayer()->getTips(), panel);
}

// The mask in ranges names the kinds of id the caller lets through; an id outside them opens
// nothing.
struct RangeCase {
    const char* name;
    int id;
    unsigned ranges;
    const char* shownName;  // null: no panel
    int shownId;            // set by the equipment and recipe contents only
};

class ItemTipsRanges : public TipsTest, public ::testing::WithParamInterface<RangeCase> {
protected:
    // Jewel 60001 lies in the bag, outside equipment; 60002 does not.
    void SetUp() override {
        TipsTest::SetUp();
        fightNS::JewelyBase held;
        held.id = 60001;
        // Puts in only one of the two jewels that have rows, which separates having a row from
        // being held.
        fightNS::GameServerData::getInstance()->getBagItems()->AddJewelyItem(held);
    }
    void TearDown() override {
        fightNS::GameServerData::getInstance()->getBagItems()->ClearJewelyItem();
        TipsTest::TearDown();
    }
    // Checks the panel against a case's name and id: none without a name, else the tips
    // layer's panel showing both. Whether a panel is shown.
    bool shownAs(TipsNode* tips, const char* name, int id) {
        if (!name) {
            EXPECT_EQ(tips, nullptr);
            EXPECT_EQ(tipsLayer(), nullptr);
            return false;
        }
        // ASSERT macros return without a value and so cannot stand in a function returning bool.
        // The check is followed by a plain return to keep null from being used below.
        EXPECT_NE(tips, nullptr);
        if (tips == nullptr) return false;
        EXPECT_TRUE(hasText(tips->uiNode, name)) << name;
        EXPECT_EQ(tips->shownId, id);
        EXPECT_EQ(tipsLayer()->getTips(), tips);
        return true;
    }
    TipsRangeRows rows_;
};

TEST_P(ItemTipsRanges, TheIdsRangeChoosesTheContentAndTheCallerChoosesTheRanges) {
    const RangeCase& c = GetParam();
    TipsNode* tips = fightNS::showItemTips(c.id, cocos2d::Vec2(100, 100), parent_, c.ranges);
    if (!shownAs(tips, c.shownName, c.shownId)) return;
    // The button objects exist in the map from the start; having no parent is what tells that this
    // one is not shown.
    EXPECT_TRUE(tips->buttons.at(fightNS::TipBtnWear)->getParent() == nullptr);  // no buttons
}

// An id needs a known range and that range's bit in the mask. Jewel 60001 opens "Ruby" when jewels
// are asked for and nothing under the first four ranges. Jewel 60002 has a row but is not held, so
// it opens nothing even with every range allowed. The ids 90000, 57000 and 3020000 lie in no range
// at all.
INSTANTIATE_TEST_SUITE_P(Ids, ItemTipsRanges, ::testing::Values(
    RangeCase{"item", 70001, fightNS::kTipsAllRanges, "Potion", 0},
    RangeCase{"itemOfTheSecondBlock", 91001, fightNS::kTipsItems, "Scroll", 0},
    RangeCase{"recipeShowsItsOwnName", 70002, fightNS::kTipsItems, "Recipe", 70002},
    RangeCase{"equipment", 10001, fightNS::kTipsFirstFour, "Sword", 10001},
    RangeCase{"fateStone", 8001, fightNS::kTipsFirstFour, "Stone", 0},
    RangeCase{"henchmanEquipment", 92001, fightNS::kTipsFirstFour, "Saddle", 0},
    RangeCase{"petItem", 105001, fightNS::kTipsAllRanges, "Bone", 0},
    RangeCase{"fashion", 3000001, fightNS::kTipsAllRanges, "Hat", 0},
    RangeCase{"heldJewel", 60001, fightNS::kTipsJewels, "Ruby", 0},
    RangeCase{"jewelNotHeld", 60002, fightNS::kTipsAllRanges, nullptr, 0},
    RangeCase{"jewelWhenJewelsAreNotAsked", 60001, fightNS::kTipsFirstFour, nullptr, 0},
    RangeCase{"petOutsideTheFirstFour", 105001, fightNS::kTipsFirstFour, nullptr, 0},
    RangeCase{"equipmentWhenOnlyItemsShow", 10001, fightNS::kTipsItems, nullptr, 0},
    RangeCase{"betweenTheItemBlocks", 90000, fightNS::kTipsAllRanges, nullptr, 0},
    RangeCase{"aboveEquipment", 57000, fightNS::kTipsAllRanges, nullptr, 0},
    RangeCase{"pastFashion", 3020000, fightNS::kTipsAllRanges, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TipsTest, ShowingTipsOverNoNodeShowsNothing) {
    EXPECT_EQ(fightNS::showItemTips(70001, cocos2d::Vec2(0, 0), nullptr, fightNS::kTipsAllRanges), nullptr);
    EXPECT_EQ(tipsLayer(), nullptr);
}

// A plain panel differs from the kit's own only for a recipe, shown as the item it is.
class PlainItemTips : public ItemTipsRanges {};

TEST_P(PlainItemTips, ARecipeIsAPlainItemAndEveryOtherRangeAsTheKitShowsIt) {
    const RangeCase& c = GetParam();
    shownAs(fightNS::showPlainItemTips(c.id, cocos2d::Vec2(100, 100), parent_, c.ranges), c.shownName, c.shownId);
}

// Recipe 70002 shows its name here but leaves shownId at 0, where the kit's own panel sets it to
// 70002. Pet item 105001 shows only once its bit is added to the first four.
INSTANTIATE_TEST_SUITE_P(Ids, PlainItemTips, ::testing::Values(
    RangeCase{"recipeAsAnItem", 70002, fightNS::kTipsFirstFour, "Recipe", 0},
    RangeCase{"item", 70001, fightNS::kTipsFirstFour, "Potion", 0},
    RangeCase{"equipment", 10001, fightNS::kTipsFirstFour, "Sword", 10001},
    RangeCase{"fateStone", 8001, fightNS::kTipsFirstFour, "Stone", 0},
    RangeCase{"henchmanEquipment", 92001, fightNS::kTipsFirstFour, "Saddle", 0},
    RangeCase{"petWhenAsked", 105001, fightNS::kTipsFirstFour | fightNS::kTipsPetItems, "Bone", 0},
    RangeCase{"petNotAsked", 105001, fightNS::kTipsFirstFour, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever a screen fills, a panel opened while another is shown is freed and the shown one stays.
TEST_F(TipsTest, APanelOpenedOverAShownOneIsFreedAndTheShownOneStays) {
    // Declared first, so the rows outlast the panels, which are released at the end of the test.
    TipsRangeRows rows;
    TipsNode* shown = fightNS::showItemCommentTips(70001, cocos2d::Vec2(100, 100), parent_);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(tipsLayer()->getTips(), shown);
    int filled = 0;
    // The fill callback runs once on the new panel even though the layer did not take it; the
    // panel is freed afterwards and null is returned. A callback must therefore not keep the
    // reference it gets.
    EXPECT_EQ(fightNS::openTips(parent_, cocos2d::Vec2(200, 100), [&](TipsNode& tips) {
                  EXPECT_FALSE(tips.heldByTipsLayer);
                  ++filled;
              }),
              nullptr);
    EXPECT_EQ(filled, 1);
    // Both ids have rows and would open over an empty layer, so the null results come from the
    // panel already shown.
    EXPECT_EQ(fightNS::showItemTips(10001, cocos2d::Vec2(200, 100), parent_, fightNS::kTipsAllRanges), nullptr);
    EXPECT_EQ(fightNS::showPlainItemTips(70002, cocos2d::Vec2(200, 100), parent_, fightNS::kTipsAllRanges), nullptr);
    EXPECT_EQ(tipsLayer()->getTips(), shown);
    EXPECT_EQ(shown->uiNode->getParent(), parent_);
    EXPECT_EQ(parent_->getChildrenCount(), 2u);  // the layer's view and the shown panel
    screens()->releaseMediator(74);
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
}

TEST_F(TipsTest, OpeningOverNoNodeFillsNothing) {
    int filled = 0;
    // With no parent there is no panel to hand over, so the callback is not called at all.
    EXPECT_EQ(fightNS::openTips(nullptr, [&](TipsNode&) { ++filled; }), nullptr);
    EXPECT_EQ(filled, 0);
    EXPECT_EQ(tipsLayer(), nullptr);
}
