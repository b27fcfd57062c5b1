#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "AttrIdDefine.h"
#include "KitLog.h"
#include "game/GameServerData.h"
#include "game/BagRecords.h"
#include "modules/common/Slot.h"
#include "modules/common/TipsNode.h"
#include "TipsFixture.h"

using fightNS::TipsNode;

namespace {

void setFloat(tagFormulaConstantSet& row, int k, float v) {
    int32_t bits;
    std::memcpy(&bits, &v, sizeof(bits));
    std::memcpy(reinterpret_cast<unsigned char*>(&row) + 4 * k, &bits, sizeof(bits));
}

// The player's level for one test, given back after it: another suite may leave any level.
class PlayerLevel {
public:
    explicit PlayerLevel(double level) : saved_(me()->getAttr(fightNS::ATTR_LEVEL)) { me()->setAttr(fightNS::ATTR_LEVEL, level); }
    ~PlayerLevel() { me()->setAttr(fightNS::ATTR_LEVEL, saved_); }
    PlayerLevel(const PlayerLevel&) = delete;
    PlayerLevel& operator=(const PlayerLevel&) = delete;

private:
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    double saved_;
};

// Weights 1 for the types 1, 2, 7 and 6 (inputs 0, 1, 3, 4), 0 for type 3: a capacity is the
// sum of those four attributes. Row 7: the divisor of type 21 is 1000.
std::vector<tagFormulaConstantSet> formulaRows() {
    tagFormulaConstantSet weights = tableRow<tagFormulaConstantSet>(1);
    weights.value1 = 5;
    setFloat(weights, 2, 1);
    setFloat(weights, 3, 1);
    setFloat(weights, 5, 1);
    setFloat(weights, 6, 1);
    tagFormulaConstantSet divisors = tableRow<tagFormulaConstantSet>(7);
    divisors.value1 = 8;
    setFloat(divisors, 5, 1000);  // c[3], type 21
    return {weights, divisors};
}

tagEquipAttrSet piece(int id, std::vector<std::pair<int, int>> pairs, int level = 0) {
    tagEquipAttrSet r = tableRow<tagEquipAttrSet>(id);
    std::strncpy(r.name, "Sword", sizeof(r.name) - 1);
    r.attrCount = static_cast<int>(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) r.attrs[i] = {pairs[i].first, pairs[i].second};
    r.strengthenId = 3;
    r.upgradeId = 4;
    r.level = level;
    r.quality = 1;
    return r;
}

template <class T>
T text(int id, const char* s) {
    T r = tableRow<T>(id);
    std::strncpy(r.text, s, sizeof(r.text) - 1);
    return r;
}

tagTipAttribute attribute(int id, const char* name) {
    tagTipAttribute r = tableRow<tagTipAttribute>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}

// Per strengthen level: type 1 gains 5, type 2 0.6; per star: type 6 gains 2, type 7 0.2.
class TipsContent : public TipsTest {
protected:
    static tagEquipStrengthenSet strengthenRow() {
        tagEquipStrengthenSet r = tableRow<tagEquipStrengthenSet>(3);
        r.gain[0] = 5;
        r.gain[1] = 0.6f;
        return r;
    }
    static tagEquipUpgradeSet upgradeRow() {
        tagEquipUpgradeSet r = tableRow<tagEquipUpgradeSet>(4);
        r.gain[4] = 2;
        r.gain[5] = 0.2f;
        return r;
    }
    static bool hasLabel(TipsNode& p, const std::string& s) { return hasText(p.contentLayer, s); }

    TableRows<tagFormulaConstantSet> weights_{t.m_FormulaConstant, formulaRows()};
    TableRows<tagEquipAttrSet> equips_{
        t.m_EquipAttrSet,
        {piece(10001, {{1, 100}, {2, 50}, {6, 30}, {7, 20}}), piece(10003, {{1, 40}, {2, 10}}, 50),
         piece(10004, {{1, 1}})}};
    TableRows<tagEquipStrengthenSet> strengthen_{t.m_EquipStrengthenSet, {strengthenRow()}};
    TableRows<tagEquipUpgradeSet> upgrade_{t.m_EquipUpgradeSet, {upgradeRow()}};
    TableRows<tagChinese> chinese_{t.m_Chinese,
                                   {text<tagChinese>(1, "Power"), text<tagChinese>(2, "Level"), text<tagChinese>(3, "Pos"),
                                    text<tagChinese>(4, "Base"), text<tagChinese>(5, "Extra"), text<tagChinese>(6, "Worth"),
                                    text<tagChinese>(8, "Stone"), text<tagChinese>(10, "Exp"), text<tagChinese>(167, "B"),
                                    text<tagChinese>(540, "Use at")}};
    TableRows<tagTipAttribute> attributes_{t.m_TipAttribute, {attribute(5, "Atk"), attribute(11, "Odd"),
                                                              attribute(21, "Crit")}};
};

struct CapacityCase {
    const char* name;
    int id, strengthen, star, capacity;
};

class EquipCapacity : public TipsContent, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(EquipCapacity, ThePanelShowsTheCapacityTheRuleGives) {
    const CapacityCase& c = GetParam();
    EXPECT_EQ(TipsNode::getEquipZDLby(c.id, c.strengthen, c.star), c.capacity);
    TipsNode panel(parent_, false);
    panel.creatTheEquipTipsById(c.id, c.strengthen, c.star, false, false, 6);
    EXPECT_EQ(panel.zdl, c.capacity);
    EXPECT_TRUE(hasLabel(panel, std::to_string(c.capacity)));
}

INSTANTIATE_TEST_SUITE_P(Levels, EquipCapacity, ::testing::Values(
    CapacityCase{"fourPairsPlain", 10001, 0, 0, 200},
    CapacityCase{"fourPairsStrengthened", 10001, 3, 0, 216},  // + 15 + 1.8
    CapacityCase{"fourPairsStarred", 10001, 0, 3, 206},       // + 6 + 0.6
    CapacityCase{"fourPairsBoth", 10001, 5, 2, 232},          // + 25 + 3 + 4 + 0.4
    CapacityCase{"twoPairsPlain", 10003, 0, 0, 50},
    CapacityCase{"twoPairsStrengthened", 10003, 3, 0, 66},
    CapacityCase{"twoPairsStarsDoNothing", 10003, 0, 3, 50},
    CapacityCase{"twoPairsBoth", 10003, 5, 2, 78}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TipsContent, StarsShowOnFourPairsWithBonusesOnTheExtraPairsOnly) {
    TipsNode panel(parent_, false);
    panel.creatTheEquipTipsById(10001, 0, 3, false, false, 6);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(panel.greyStars[i]->getParent(), panel.contentLayer);
        EXPECT_EQ(panel.yellowStars[i]->getParent() != nullptr, i < 3) << i;
    }
    EXPECT_TRUE(hasLabel(panel, "+6"));   // type 6: 3 x 2
    EXPECT_FALSE(hasLabel(panel, "+0"));  // type 7: 0.6 shows nothing
    EXPECT_TRUE(hasLabel(panel, "Extra"));
    EXPECT_FALSE(hasLabel(panel, "+3"));  // no "+level" after the name at strengthen 0
    // 45 + ten 20-wide stars + one more + 20.
    EXPECT_EQ(panel.panelWidth, 285);
    EXPECT_FLOAT_EQ(panel.background->getContentSize().width, 285);
}

TEST_F(TipsContent, TwoPairsShowNoExtrasAndNoStarsYetAreAsWide) {
    const PlayerLevel below(10);  // under the level 50 of the piece
    TipsNode panel(parent_, false);
    panel.creatTheEquipTipsById(10003, 2, 0, true, false, 6);
    EXPECT_FALSE(hasLabel(panel, "Extra"));
    for (cocos2d::Sprite* s : panel.greyStars) EXPECT_EQ(s->getParent(), nullptr);
    EXPECT_EQ(panel.panelWidth, 285);
    EXPECT_TRUE(hasLabel(panel, "+10"));  // type 1: 2 x 5
    EXPECT_TRUE(hasLabel(panel, "+1"));   // type 2: 2 x 0.6
    EXPECT_TRUE(hasLabel(panel, "+2"));   // after the name
    cocos2d::Label* level = labelWith(panel.contentLayer, "50");
    ASSERT_NE(level, nullptr);  // the player is below level 50
    EXPECT_EQ(level->getColor(), cocos2d::Color3B(255, 0, 0));
    EXPECT_EQ(panel.equippedStamp->getParent(), panel.contentLayer);
    EXPECT_FLOAT_EQ(panel.equippedStamp->getRotation(), -10);
    EXPECT_FLOAT_EQ(panel.equippedStamp->getScale(), 0.8f);
}

TEST_F(TipsContent, ALevelZeroPieceHasNoLevelLineAndAPreviewNoLevels) {
    TipsNode panel(parent_, false);
    panel.creatTheEquipCommentById(10001, false, false, 6);
    EXPECT_FALSE(hasLabel(panel, "Level"));
    EXPECT_EQ(panel.strengthenLevel, 0);
    EXPECT_EQ(panel.zdl, 200);
    EXPECT_EQ(panel.equippedStamp->getParent(), nullptr);
}

TEST_F(TipsContent, MissingRowsLeaveThePanelEmpty) {
    TipsNode none(parent_, false);
    none.creatTheEquipTipsById(10009, 0, 0, false, false, 6);
    EXPECT_EQ(none.shownId, 0);
    none.creatMapTip(70009, 0, 0, false, false, 6);  // names the recipe, builds nothing
    none.creatTheItemCommentById(70009, true);
    none.creatPetCommentById(105009, false);
    none.createFashionItemCommentById(3000009);
    EXPECT_EQ(none.contentLayer->getParent(), nullptr);
    EXPECT_EQ(none.shownId, 70009);
    EXPECT_EQ(none.curY, 35);
    // A strengthen level without its row stops after the lines already built.
    TableRows<tagEquipStrengthenSet> noRows(t.m_EquipStrengthenSet, {});
    TipsNode cut(parent_, false);
    cut.creatTheEquipTipsById(10001, 2, 0, false, false, 6);
    EXPECT_TRUE(hasLabel(cut, "Extra"));
    EXPECT_FALSE(hasLabel(cut, "Base"));
}

struct StoneCase {
    const char* name;
    int type, value;
    const char* shown;
};

class StoneValues : public TipsContent, public ::testing::WithParamInterface<StoneCase> {};

TEST_P(StoneValues, AStoneAttributeIsAWholeNumberOrAPercentage) {
    const StoneCase& c = GetParam();
    tagMinggeSet stone = tableRow<tagMinggeSet>(8100);
    stone.level = 1;
    stone.attrCount = 1;
    stone.attrs[0] = {c.type, c.value};
    TableRows<tagMinggeSet, ResMultiMapTempete> stones(t.m_MinggeSet, {stone});
    TipsNode panel(parent_, false);
    panel.creatMingGeTipById(8100, 1, 0, false, 6, false);
    EXPECT_TRUE(hasLabel(panel, c.shown)) << c.shown;
}

INSTANTIATE_TEST_SUITE_P(Types, StoneValues, ::testing::Values(
    StoneCase{"belowTen", 5, 30, "30"},
    StoneCase{"percentWithItsDivisor", 21, 150, "15.0%"},
    StoneCase{"percentTypeWithoutDivisorIsWhole", 11, 7, "7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TipsContent, AnExperienceStoneShowsWhatItGivesAndNoButtons) {
    tagMinggeSet plain = tableRow<tagMinggeSet>(8100);
    plain.level = 2;
    plain.levelExp = 120;
    tagMinggeSet feeder = tableRow<tagMinggeSet>(8200);
    feeder.level = 1;
    feeder.type = 99;
    feeder.devourExp = 500;
    TableRows<tagMinggeSet, ResMultiMapTempete> stones(t.m_MinggeSet, {plain, feeder});
    TipsNode stone(parent_, false);
    stone.creatMingGeTipById(8100, 2, 40, true, 4, true);
    EXPECT_TRUE(hasLabel(stone, "40/120"));
    EXPECT_EQ(stone.shownButtons.size(), 2u);  // equip, unlock
    EXPECT_FALSE(stone.iconSlot->m_mediator->m_baseNode->isVisible());
    TipsNode exp(parent_, false);
    exp.creatMingGeTipById(8200, 1, 40, false, 4, true);
    EXPECT_TRUE(hasLabel(exp, "500"));
    EXPECT_FALSE(hasLabel(exp, "40/0"));
    EXPECT_TRUE(exp.shownButtons.empty());
}

TEST_F(TipsContent, AnItemShowsItsWorthItsUseLevelAndItsButtons) {
    const PlayerLevel below(10);  // under the level 50 of the box
    tagItemAttrSet box = tableRow<tagItemAttrSet>(70001);
    box.sellable = 1;
    box.sellPrice = 12;
    box.useRule = 1;
    box.param = 50;
    box.kind = 3;
    tagItemAttrSet plain = tableRow<tagItemAttrSet>(70002);
    plain.useRule = 2;
    TableRows<tagItemAttrSet> items(t.m_ItemAttrSet, {box, plain});
    TipsNode panel(parent_, false);
    panel.creatTheItemCommentById(70001, true);
    EXPECT_TRUE(hasLabel(panel, "Worth"));
    EXPECT_TRUE(hasLabel(panel, "12"));
    cocos2d::Label* level = labelWith(panel.contentLayer, "50");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getColor(), cocos2d::Color3B(255, 0, 0));
    EXPECT_GE(panel.panelWidth, 270);
    ASSERT_EQ(panel.shownButtons.size(), 4u);
    EXPECT_EQ(panel.shownButtons[0], panel.buttons.at(fightNS::TipBtnUse));
    EXPECT_EQ(panel.shownButtons[1], panel.buttons.at(fightNS::TipBtnUseAll));
    TipsNode other(parent_, false);
    other.creatTheItemCommentById(70002, true);
    ASSERT_EQ(other.shownButtons.size(), 1u);
    EXPECT_EQ(other.shownButtons[0], other.buttons.at(fightNS::TipBtnUse));
    EXPECT_FALSE(hasLabel(other, "Use at"));
}

TEST_F(TipsContent, HenchmanEquipmentShowsItsValuesAboveZeroAndAMissingRowIsLogged) {
    tagMaChaiEquipSet saddle = tableRow<tagMaChaiEquipSet>(92001);
    saddle.kind = 1;
    saddle.attr[1] = 5;
    TableRows<tagMaChaiEquipSet> rows(t.m_MaChaiEquipSet, {saddle});
    TipsNode panel(parent_, false);
    panel.createMercenaryEquipmentTipById(92001);
    EXPECT_TRUE(hasLabel(panel, "B: 5"));
    EXPECT_FALSE(hasLabel(panel, ": 0"));
    KitLog log;
    TipsNode missing(parent_, false);
    missing.createMercenaryEquipmentTipById(92009);
    auto lines = log.under("cocos2d-x debug info");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].text, "Cant find Machai Equip : 92009");
}

TEST_F(TipsContent, AJewelsLongListOpensAtItsTopAndAShortOneFitsIt) {
    tagJewelryAttrSet ring = tableRow<tagJewelryAttrSet>(60001);
    TableRows<tagJewelryAttrSet> rows(t.m_JewelrySet, {ring});
    auto viewOf = [](TipsNode& p) -> cocos2d::extension::ScrollView* {
        for (cocos2d::Node* c : p.contentLayer->getChildren())
            if (auto* v = dynamic_cast<cocos2d::extension::ScrollView*>(c)) return v;
        return nullptr;
    };
    fightNS::JewelyBase many;
    many.id = 60001;
    for (int i = 0; i < 19; ++i) {
        many.attrIds.push_back(5);
        many.attrValues.push_back(i);
    }
    TipsNode longList(parent_, false);
    longList.creatTheJewelryCommentById(many, false, false, 6);
    cocos2d::extension::ScrollView* view = viewOf(longList);
    ASSERT_NE(view, nullptr);
    const float rowsHeight = view->getContainer()->getContentSize().height;  // 19 rows and a header
    ASSERT_GT(rowsHeight, 300);
    EXPECT_FLOAT_EQ(view->getViewSize().height, 300);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 300 - rowsHeight);

    fightNS::JewelyBase few;
    few.id = 60001;
    few.attrIds = {5, 5};
    few.attrValues = {1, 2};
    TipsNode shortList(parent_, false);
    shortList.creatTheJewelryCommentById(few, false, false, 6);
    view = viewOf(shortList);
    ASSERT_NE(view, nullptr);
    const float y = view->getContainer()->getContentSize().height;
    EXPECT_FLOAT_EQ(view->getViewSize().height, y - 2);
}

}  // namespace

namespace {

TEST_F(TipsContent, TheWornPieceStandsLeftOnceWithTheArrowOfTheStrongerSide) {
    TipsNode& panel = *new TipsNode(parent_, true);  // the tips layer deletes it
    panel.creatTheEquipTipsById(10001, 0, 0, false, false, 6);  // capacity 200
    panel.setUiNodePA(cocos2d::Vec2(400, 100));
    panel.creatTheSelfEquipTipById(10003);  // capacity 50
    ASSERT_NE(panel.comparePanel, nullptr);
    TipsNode* worn = panel.comparePanel;
    panel.creatTheSelfEquipTipById(10001);
    EXPECT_EQ(panel.comparePanel, worn);
    EXPECT_EQ(worn->uiNode->getParent(), panel.uiNode);
    EXPECT_FLOAT_EQ(worn->contentLayer->getPositionX(), -static_cast<float>(worn->panelWidth));
    EXPECT_EQ(worn->equippedStamp->getParent(), worn->contentLayer);
    panel.showZdlUpOrDownIcon();
    EXPECT_EQ(panel.upArrow->getParent(), panel.contentLayer);
    EXPECT_EQ(panel.downArrow->getParent(), nullptr);
}

TEST_F(TipsContent, EqualCapacitiesShowNoArrowAndTwoPiecesStandSideBySide) {
    TipsNode panel(parent_, false);
    panel.creatTowEquipTip(10001, 10001, 0, 0, 0, 0, cocos2d::Vec2(100, 100));
    ASSERT_NE(panel.comparePanel, nullptr);
    EXPECT_FLOAT_EQ(panel.comparePanel->contentLayer->getPositionX(), static_cast<float>(panel.panelWidth));
    panel.showZdlUpOrDownIcon();
    EXPECT_EQ(panel.upArrow->getParent(), nullptr);
    EXPECT_EQ(panel.downArrow->getParent(), nullptr);
    TipsNode single(parent_, false);
    single.creatTowEquipTip(10001, 0, 0, 0, 0, 0, cocos2d::Vec2(100, 100));
    EXPECT_EQ(single.comparePanel, nullptr);
}

// Drawn: the frame's colour (140, 120, 90) inside the panel, the use button's (13, 103, 203) on it,
// the black clear colour outside.
TEST_F(TipsContent, ADrawnItemPanelShowsItsFrameAndItsButton) {
    tagItemAttrSet potion = tableRow<tagItemAttrSet>(70001);
    std::strncpy(potion.name, "Potion", sizeof(potion.name) - 1);
    std::strncpy(potion.icon, "item_potion.png", sizeof(potion.icon) - 1);
    potion.useRule = 2;
    TableRows<tagItemAttrSet> items(t.m_ItemAttrSet, {potion});
    TipsNode panel(parent_, false);
    panel.creatTheItemCommentById(70001, true);
    panel.setUiNodePA(cocos2d::Vec2(100, 100));
    if (!render()) GTEST_SKIP() << "drawing is off";
    savePicture("tips_item_panel");
    EXPECT_TRUE(near(pixel(104, 104), 140, 120, 90));
    const cocos2d::Rect use = panel.getTipBtnPositonByType(fightNS::TipBtnUse);
    EXPECT_TRUE(near(pixel(static_cast<int>(use.origin.x + 45), static_cast<int>(use.origin.y + 22)), 13, 103, 203));
    EXPECT_TRUE(near(pixel(90, 90), 0, 0, 0));
    // The grey name bar lies over the frame, just left of the name.
    const cocos2d::Vec2 bar = panel.nameBar->getPosition() + cocos2d::Vec2(100 + 5, 100 + 5);
    EXPECT_TRUE(near(pixel(static_cast<int>(bar.x), static_cast<int>(bar.y)), 70, 70, 70));
    const float top = 100 + panel.contentLayer->getContentSize().height;
    EXPECT_TRUE(near(pixel(104, static_cast<int>(top) + 3), 0, 0, 0));
}

}  // namespace

namespace {

// A bag piece's levels come from the bag's selected entry; with the bag closed the levels are 0
// and no bag screen is made (it would stand nowhere).
TEST_F(TipsContent, ABagPieceWithTheBagClosedMakesNoBagScreen) {
    TipsNode panel(parent_, false);
    panel.creatTheEquipTipsById(10003, 2, 0, false, false, 2);
    EXPECT_EQ(screens()->getMediator(4, false), nullptr);
    EXPECT_FALSE(hasLabel(panel, "+2"));  // the given level is not the bag's
}

}  // namespace
