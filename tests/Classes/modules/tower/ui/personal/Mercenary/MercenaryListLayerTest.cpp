// The henchman list widget and its cards from their sample layouts: the card state table, the
// chip bar, the equipment slot hints, the recipe check, the placement of the three groups with
// the divider, the scroll content, the support marks and the level refresh of 1232.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "OldHenchmenFixture.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryListNode.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryListLayer.h"

namespace {

using fightNS::MercenaryEntryListNode;
using fightNS::MercenaryListLayer;
using namespace oldhenchmen;

// Builds henchman cards and the whole list from their layouts and reads back which named nodes are
// shown, where they stand and what they say. Single cards are set up directly through their
// setters. For the list, a test first fills the manager with recruitable, owned and collecting
// henchmen and then calls reloadData(), which places the cards from those records. The card stands
// at (480, 320), which the world positions expected in the bar test are computed from.
class HenchmanListTest : public OldHenchmenTest {
protected:
    MercenaryEntryListNode* card() {
        MercenaryEntryListNode* c = MercenaryEntryListNode::create();
        if (c != nullptr) {
            c->setPosition(cocos2d::Vec2(480, 320));
            scene_->addChild(c);
        }
        return c;
    }
    MercenaryListLayer* list() {
        MercenaryListLayer* l = MercenaryListLayer::create();
        if (l != nullptr) scene_->addChild(l);
        return l;
    }
    static cocos2d::Vec2 world(cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
};

// The nine flags are the visibility expected of each part in that state, in the order the test
// checks them. A new flag has to be added at the same place in every row below, since the rows are
// filled by position.
struct StateCase {
    const char* name;
    MercenaryEntryListNode::RecruitStateEnum state;
    bool red, star, bar, count, rec, light, level, slots, fight;
};

class CardStates : public HenchmanListTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(CardStates, ShowTheirPartsOfTheCard) {
    const StateCase& c = GetParam();
    MercenaryEntryListNode* k = card();
    ASSERT_NE(k, nullptr);
    // Stars are set before the state, so whether star0 shows depends on the state and not on a
    // card without stars.
    k->setStars(3);
    k->setState(c.state);
    EXPECT_EQ(k->getState(), c.state);
    EXPECT_EQ(k->isRedDotVisible(), c.red);
    EXPECT_EQ(shown(k->node("star0")), c.star);
    EXPECT_EQ(shown(k->node("expBar")), c.bar);
    EXPECT_EQ(shown(k->node("expBg")), c.bar);
    EXPECT_EQ(shown(k->node("exp")), c.count);
    EXPECT_EQ(shown(k->node("rec")), c.rec);
    EXPECT_EQ(shown(k->node("light")), c.light);
    EXPECT_EQ(shown(k->node("lv")), c.level);
    EXPECT_EQ(shown(k->node("levelprev")), c.level);
    EXPECT_EQ(shown(k->node("empty0")), c.slots);
    EXPECT_EQ(shown(k->node("warNode")), c.fight);
}

// A recruitable and a collecting card both show the bar, but only the collecting one shows the
// count and the light. A recruited card swaps the bar for stars, level and equipment slots, and
// drops the fight node.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardStates,
    ::testing::Values(
        StateCase{"recruitable", MercenaryEntryListNode::recruitable, true, false, true, false, true, false, false, false, true},
        StateCase{"collecting", MercenaryEntryListNode::collecting, false, false, true, true, false, true, false, false, true},
        StateCase{"recruited", MercenaryEntryListNode::recruited, false, true, false, false, false, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The state alone fills the bar, without a call to setExp. The text is written as well, although
// the count label is hidden in this state.
TEST_F(HenchmanListTest, ARecruitableCardShowsAFullBar) {
    MercenaryEntryListNode* k = card();
    ASSERT_NE(k, nullptr);
    k->setState(MercenaryEntryListNode::recruitable);
    EXPECT_FLOAT_EQ(k->node("expBar")->getScaleX(), 1.0f);
    EXPECT_EQ(text(k->node("exp")), "1/1");
}

// The light marks the end of the filled part, so it is off at 0 of 10. Green and the light at the
// full end belong to exact equality: 12 of 10 keeps the fill at 1.0 and the text at 12/10, but has
// neither.
struct BarCase {
    const char* name;
    unsigned owned, needed;
    float fill;
    bool light, green;
    const char* text;
};

class ChipBar : public HenchmanListTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ChipBar, FillsTextAndLight) {
    const BarCase& c = GetParam();
    MercenaryEntryListNode* k = card();
    ASSERT_NE(k, nullptr);
    // The state comes first, because it sets the visibility of the bar, the count and the light,
    // which setExp then adjusts to the numbers.
    k->setState(MercenaryEntryListNode::collecting);
    k->setExp(c.owned, c.needed);
    EXPECT_FLOAT_EQ(k->node("expBar")->getScaleX(), c.fill);
    EXPECT_EQ(shown(k->node("light")), c.light);
    EXPECT_EQ(text(k->node("exp")), c.text);
    EXPECT_EQ(k->node("exp")->getColor() == cocos2d::Color3B(0, 255, 0), c.green);
    if (c.light) {
        // The bar starts at (-55, -15) of the card and is 150 wide.
        const cocos2d::Vec2 end = world(k->node("light"));
        // For 5 of 10 the light is expected at x = 480 - 55 + 75 = 500 and y = 305.
        EXPECT_NEAR(end.x, 480 - 55 + 150 * c.fill, 0.01);
        EXPECT_NEAR(end.y, 320 - 15, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, ChipBar,
                         ::testing::Values(BarCase{"none", 0, 10, 0.0f, false, false, "0/10"},
                                           BarCase{"half", 5, 10, 0.5f, true, false, "5/10"},
                                           BarCase{"full", 10, 10, 1.0f, true, true, "10/10"},
                                           BarCase{"above", 12, 10, 1.0f, false, false, "12/10"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The label keeps its colour between calls, so setExp has to set it back when the count is no
// longer full. Cards are used again by the list, which makes this a case of normal play.
TEST_F(HenchmanListTest, AReusedBarLosesTheGreenOfAFullOne) {
    MercenaryEntryListNode* k = card();
    ASSERT_NE(k, nullptr);
    k->setExp(10, 10);
    k->setExp(3, 10);
    EXPECT_NE(k->node("exp")->getColor(), cocos2d::Color3B(0, 255, 0));
}

TEST_F(HenchmanListTest, NamesCarryTheQualityLevelAfterABlank) {
    MercenaryEntryListNode* k = card();
    ASSERT_NE(k, nullptr);
    // The second argument picks the colour and the third is the level. Level 0 adds neither the
    // blank nor a "+0".
    k->setNameAndQuality("Aka", 1, 0);
    EXPECT_EQ(text(k->node("name")), "Aka");
    EXPECT_EQ(k->node("name")->getColor(), cocos2d::Color3B(0, 246, 255));
    k->setNameAndQuality("Aka", 3, 2);
    EXPECT_EQ(text(k->node("name")), "Aka +2");
    EXPECT_EQ(k->node("name")->getColor(), cocos2d::Color3B(255, 120, 0));
}

// A = 3 x B; R = 2 x A; S = 92021 + 92021; a cycle X <-> Y; Z has no materials.
constexpr int kB = 92002, kA = 92001, kR = 92010, kS = 92020, kShared = 92021, kX = 92030, kY = 92031, kZ = 92040,
              kNoRow = 92099;

// The bag holds the items owned before the check, and item and count are what is asked for. The
// expected result covers both holding the item and being able to make it.
struct ComposeCase {
    const char* name;
    std::vector<Grid> bag;
    int item, count;
    bool composable;
};

class Recipes : public HenchmanListTest, public ::testing::WithParamInterface<ComposeCase> {
protected:
    // The third value of each row is its level and the list after it gives the materials with
    // their amounts. A row without a list has nothing it could be made from.
    TableRows<tagMaChaiEquipSet> equips_{store().m_MaChaiEquipSet,
                                         {equipRow(kB, 0, 1), equipRow(kA, 1, 10, {{kB, 3}}), equipRow(kR, 2, 20, {{kA, 2}}),
                                          equipRow(kS, 1, 10, {{kShared, 1}, {kShared, 1}}), equipRow(kShared, 0, 1),
                                          equipRow(kX, 1, 1, {{kY, 1}}), equipRow(kY, 1, 1, {{kX, 1}}), equipRow(kZ, 1, 1)}};
};

// Amounts multiply on the way down: one R needs 2 A, and 2 A need 6 B. Two R therefore need 12 B,
// and 11 are short.
TEST_P(Recipes, MultiplyDownTheChainAgainstTheWholeBag) {
    const ComposeCase& c = GetParam();
    bag(c.bag);
    EXPECT_EQ(MercenaryEntryListNode::checkCanBeCompose(c.item, c.count), c.composable);
}

// Each material is held against the full amount needed, without credit for a part of it: one A is
// less than two, so the check goes on to 6 B and three leaves fail. Nothing is set aside for the
// other materials either, so one shared piece satisfies both entries of S. The cycle has to end
// with false instead of running on, and an item held in the bag counts even when it has no row.
INSTANTIATE_TEST_SUITE_P(
    Cards, Recipes,
    ::testing::Values(ComposeCase{"held", {{kR, 1, 0}}, kR, 1, true},
                      ComposeCase{"sixLeavesMakeTwoParts", {{kB, 6, 0}}, kR, 1, true},
                      ComposeCase{"fiveLeavesAreShort", {{kB, 5, 0}}, kR, 1, false},
                      ComposeCase{"twoParts", {{kA, 2, 0}}, kR, 1, true},
                      ComposeCase{"onePartAndThreeLeaves", {{kA, 1, 0}, {kB, 3, 0}}, kR, 1, false},
                      ComposeCase{"twiceTheRootNeedsTwelveLeaves", {{kB, 11, 0}}, kR, 2, false},
                      ComposeCase{"sharedMaterialCountedWhole", {{kShared, 1, 0}}, kS, 1, true},
                      ComposeCase{"cycle", {}, kX, 1, false},
                      ComposeCase{"noMaterials", {}, kZ, 1, false},
                      ComposeCase{"noRowNotHeld", {}, kNoRow, 1, false},
                      ComposeCase{"noRowHeld", {{kNoRow, 1, 0}}, kNoRow, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

class EquipmentSlots : public HenchmanListTest {
protected:
    // Worn, in the bag and wearable, in the bag above the level, and neither held nor makeable.
    void SetUp() override {
        HenchmanListTest::SetUp();
        bag({{92102, 1, 0}, {92103, 1, 0}});
    }
    // Lays out one henchman whose wanted pieces are the given items, one to a slot in list order.
    // Slot 0 is the only one worn, so the first item passed has to be 92101. The records are
    // filled before the card gets its id and state, because the slots are drawn from them.
    MercenaryEntryListNode* recruited(int level, std::vector<int> items) {
        owned(101201, "Kuro", level);
        fightNS::MercenaryManager* m = manager();
        for (size_t i = 0; i < items.size(); ++i)
            m->m_equipments2.insert({101201, fightNS::_EquipPair{static_cast<int>(i), items[i]}});
        m->m_equipments.insert({101201, fightNS::_EquipPair{0, 92101}});
        MercenaryEntryListNode* k = card();
        k->setMercenaryID(101201);
        k->setState(MercenaryEntryListNode::recruited);
        return k;
    }
    // Against level 25, piece 92102 sits exactly on the limit and still counts as wearable, while
    // 92103 at 30 is above it. Piece 92104 would be allowed by level, but it is not in the bag and
    // has no materials.
    TableRows<tagMaChaiEquipSet> equips_{store().m_MaChaiEquipSet, {equipRow(92101, 1, 1), equipRow(92102, 1, 25),
                                                                   equipRow(92103, 1, 30), equipRow(92104, 1, 1)}};
};

TEST_F(EquipmentSlots, ShowWornPlusLevelPlusAndEmpty) {
    MercenaryEntryListNode* k = recruited(25, {92101, 92102, 92103, 92104});
    ASSERT_NE(k, nullptr);
    struct Expect {
        bool icon, frame, plus, empty;
    };
    // Slot 2 expects its ordinary plus hidden; the different sign for a piece above the level is
    // looked for separately below.
    const Expect slots[] = {{true, true, false, false}, {false, false, true, true}, {false, false, false, true},
                            {false, false, false, true}};
    for (int d = 0; d < 4; ++d) {
        const std::string n = std::to_string(d);
        EXPECT_EQ(shown(k->node("eq" + n)), slots[d].icon) << d;
        EXPECT_EQ(shown(k->node("bframe" + n)), slots[d].frame) << d;
        EXPECT_EQ(shown(k->node("plus" + n)), slots[d].plus) << d;
        EXPECT_EQ(shown(k->node("empty" + n)), slots[d].empty) << d;
    }
    // The level plus hangs beside slot 2's plus sign, at its place.
    cocos2d::Node* plus2 = k->node("plus2");
    cocos2d::SpriteFrame* little = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("LittlePlus1.png");
    ASSERT_NE(little, nullptr);
    int levelPluses = 0;
    // The level plus is searched among the siblings of plus2 by position, frame and texture. The
    // texture is compared too, because two sheets can hold frames with equal rectangles. The
    // visibility test keeps hidden nodes out of the count.
    for (cocos2d::Node* n : plus2->getParent()->getChildren()) {
        auto* s = dynamic_cast<cocos2d::Sprite*>(n);
        if (s != nullptr && n->isVisible() && n->getPosition() == plus2->getPosition() && s->getSpriteFrame() != nullptr &&
            s->getSpriteFrame()->getRect() == little->getRect() && s->getTexture() == little->getTexture())
            ++levelPluses;
    }
    EXPECT_EQ(levelPluses, 1);
    EXPECT_TRUE(k->isRedDotVisible());  // slot 1 can be put on now
}

// Slot 1 now wants the level 30 piece, which lies in the bag, and slot 2 the one that can't be
// had. The red dot needs a piece that can be put on at once, so neither lights it.
TEST_F(EquipmentSlots, APieceAboveTheLevelOrOutOfReachLeavesTheRedDotOff) {
    MercenaryEntryListNode* k = recruited(25, {92101, 92103, 92104});
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(k->isRedDotVisible());
    EXPECT_FALSE(shown(k->node("plus1")));
}

TEST_F(HenchmanListTest, AllListsEmptyPlaceNothing) {
    MercenaryListLayer* l = list();
    ASSERT_NE(l, nullptr);
    l->reloadData();
    EXPECT_FALSE(l->divider()->isVisible());
    EXPECT_TRUE(l->getCardList().empty());
    // The content never gets lower than 360 here, even with no card to hold.
    EXPECT_EQ(l->scrollView()->getContentSize(), cocos2d::Size(860, 360));
    // Card 280 x 120: (w/2 + 5, 360 - h/2 - 10).
    EXPECT_EQ(l->cardHolder()->getPosition(), cocos2d::Vec2(145, 290));
}

// Recruitable and owned henchmen run on in the same rows, so the fourth card wraps to the second
// row. Only the collecting group starts afresh below the divider.
TEST_F(HenchmanListTest, GroupsRowsAndTheDividerFollowThePlacementRule) {
    recruitable(101101, "R1");
    recruitable(101102, "R2");
    owned(101103, "O1");
    owned(101104, "O2");
    collecting(101105, "C1", 3, 10);
    collecting(101106, "C2", 0, 10);
    MercenaryListLayer* l = list();
    ASSERT_NE(l, nullptr);
    l->reloadData();
    ASSERT_EQ(l->getCardList().size(), 6u);
    // 280 wide: three to a row 285 apart; a new row 120 lower; the divider 130 below the last
    // row and the next row 130 below it.
    const cocos2d::Vec2 at[] = {{0, 0}, {285, 0}, {570, 0}, {0, -120}, {0, -380}, {285, -380}};
    const int ids[] = {101101, 101102, 101103, 101104, 101105, 101106};
    const MercenaryEntryListNode::RecruitStateEnum states[] = {
        MercenaryEntryListNode::recruitable, MercenaryEntryListNode::recruitable, MercenaryEntryListNode::recruited,
        MercenaryEntryListNode::recruited, MercenaryEntryListNode::collecting, MercenaryEntryListNode::collecting};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(l->getCardList()[i]->getPosition(), at[i]) << i;
        EXPECT_EQ(l->getCardList()[i]->getMercenaryID(), ids[i]) << i;
        EXPECT_EQ(l->getCardList()[i]->getState(), states[i]) << i;
    }
    EXPECT_TRUE(l->divider()->isVisible());
    // The last row is at -120, so the divider is at -250 and the first collecting card at -380.
    // Its x is that of the middle column.
    EXPECT_EQ(l->divider()->getPosition(), cocos2d::Vec2(285, -250));
    EXPECT_EQ(text(l->getCardList()[4]->node("exp")), "3/10");
    // |y| + h/2 + ch/2 = 380 + 60 + 60.
    EXPECT_EQ(l->scrollView()->getContentSize(), cocos2d::Size(860, 500));
    EXPECT_EQ(l->cardHolder()->getPosition(), cocos2d::Vec2(145, 440));
    // 360 of view less 500 of content: the list opens at its top.
    EXPECT_EQ(l->scrollView()->getContentOffset(), cocos2d::Vec2(0, -140));

    // A shorter list hides the cards it no longer places.
    clearManager();
    owned(101103, "O1");
    l->reloadData();
    // The cards stay in the list for the next reload, so its size says nothing about how many
    // henchmen are shown; visibility does.
    ASSERT_EQ(l->getCardList().size(), 6u);
    EXPECT_TRUE(l->getCardList()[0]->isVisible());
    for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(l->getCardList()[i]->isVisible()) << i;
    EXPECT_FALSE(l->divider()->isVisible());
}

// Ten chips light the dot at nine stars, nine chips don't at three stars, and at ten stars even 50
// chips leave it off.
TEST_F(HenchmanListTest, OwnedCardsGetTheirSupportMarkAndTheChipRedDotBelowTenStars) {
    fightNS::_MercenaryInfo* nine = owned(101103, "Nine", 10, 9);
    nine->chips = 10;
    fightNS::_MercenaryInfo* ten = owned(101104, "Ten", 10, 10);
    ten->chips = 50;
    fightNS::_MercenaryInfo* few = owned(101105, "Few", 10, 3);
    few->chips = 9;
    manager()->m_support[2] = 101103;
    MercenaryListLayer* l = list();
    ASSERT_NE(l, nullptr);
    l->reloadData();
    ASSERT_EQ(l->getCardList().size(), 3u);
    EXPECT_TRUE(l->getCardList()[0]->isRedDotVisible());
    EXPECT_FALSE(l->getCardList()[1]->isRedDotVisible());
    EXPECT_FALSE(l->getCardList()[2]->isRedDotVisible());
    // Index 2 of the support array is the third place, so the mark is Help3 while getOrderInFights
    // returns the index itself, 2, or -1 for a henchman not in the line-up.
    cocos2d::Node* holder = l->getCardList()[0]->node("supNode");
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* mark = dynamic_cast<cocos2d::Sprite*>(holder->getChildren().front());
    ASSERT_NE(mark, nullptr);
    cocos2d::SpriteFrame* third = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Help3.png");
    ASSERT_NE(third, nullptr);
    ASSERT_NE(mark->getSpriteFrame(), nullptr);
    EXPECT_EQ(mark->getSpriteFrame()->getRect(), third->getRect());
    EXPECT_EQ(l->getCardList()[1]->node("supNode")->getChildrenCount(), 0u);
    EXPECT_EQ(MercenaryListLayer::getOrderInFights(101103), 2);
    EXPECT_EQ(MercenaryListLayer::getOrderInFights(101104), -1);
}

// Both records change, but 1232 says nothing about whom it concerns. The list takes the henchman
// from the manager's current one, so updateIterator has to come before the message.
TEST_F(HenchmanListTest, ALevelAnswerRedrawsOnlyTheCurrentHenchmansLevel) {
    fightNS::_MercenaryInfo* a = owned(101103, "A", 10);
    fightNS::_MercenaryInfo* b = owned(101104, "B", 10);
    MercenaryListLayer* l = list();
    ASSERT_NE(l, nullptr);
    l->reloadData();
    a->level = 12;
    b->level = 13;
    manager()->updateIterator(101103);
    bool levelled = true;
    TMessage::getInstance()->sendMsg(1232, &levelled);
    EXPECT_EQ(text(l->getCardList()[0]->node("lv")), "12");
    EXPECT_EQ(text(l->getCardList()[1]->node("lv")), "10");
    // A current henchman without a card must leave the other cards as they are.
    manager()->updateIterator(555);  // no card
    TMessage::getInstance()->sendMsg(1232, &levelled);
    EXPECT_EQ(text(l->getCardList()[1]->node("lv")), "10");
}

}  // namespace
