/*
 * Checks the picker that draws the worn pieces in the workshop's left node: labels, star rows, red
 * dots, touch selection and the guide frame. The Picker fixture fills the config tables, a test
 * opens the workshop, and bag answers (message 27) are pushed straight into ServerTool before the
 * picker is read. The picture test differs: it sets the test server's holdings and waits for the
 * bags to arrive. Tests that need other rules or gold replace them before the workshop opens, and
 * Boundary rows drive the red dots through the limits of each cost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../common/LocalPosts.h"
#include "WorkshopFixture.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "inc/GUIEvents.h"
#include "inc/GUINode.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "modules/common/GuideRectLayer.h"

using fightNS::SelectEquipOnSelfUIMediator;

namespace {

// Both rules take kStone, so one stone count decides strengthening and star-up alike, while kExtra
// matters to star-up alone.
constexpr int kStone = 83300, kExtra = 83301;

// One worn piece as the answer carries it. pos is also the part, and so the cell the piece must
// land in: 0 for the sword, 5 for the boots.
struct Worn {
    uint32_t pos, id;
    uint32_t strengthen, stars;
};

class Picker : public Workshop {
protected:
    void SetUp() override {
        Workshop::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the code below would run on a fixture that never came up.
        if (HasFatalFailure()) return;
        // Sword (part 0, quality 2): strengthening rule 1 (10 units a level of stone 83300,
        // 20 units a piece; gold 10 x 1.5 a level), star rule 1 (4 units a star of the stone,
        // 3 of stone 83301 and 20 gold a star). Coat (part 1): no rules.
        rows();
        // Plenty of gold, so that it limits nothing unless a test lowers it; level 30 lies above
        // star-up's opening level of 20 set in rows().
        setAttr(fightNS::ATTR_GOLD, 1000000);
        setAttr(fightNS::ATTR_LEVEL, 30);
    }
    // Rebuilds each table from scratch, so a test can call it again after SetUp. The defaults let
    // the sword be strengthened and starred; each argument takes away one condition: the maximum
    // level, the attribute pairs beyond two, the strengthening rule, or the gold row of level 4.
    void rows(int maxStrengthen = 10, int attrCount = 3, bool strengthenRule = true, bool goldRow = true) {
        auto& t = *fightNS::GameConfigData::getInstance();
        tagEquipAttrSet sword = equipRow(10002, "Sword", 0, 2);
        sword.maxStrengthen = maxStrengthen;
        sword.strengthenId = 1;
        sword.upgradeId = 1;
        sword.attrCount = attrCount;
        setRows(t.m_EquipAttrSet, {sword, equipRow(10003, "Coat", 1, 1), equipRow(10005, "Boots", 5, 4)});
        tagEquipStrengthenSet s = tableRow<tagEquipStrengthenSet>(1);
        s.stonePerLevel = 10;
        s.goldFactor = 1.5f;
        s.stoneItem = kStone;
        // The sword keeps strengthenId 1 even when this table is empty, which gives a piece whose
        // rule cannot be found.
        setRows(t.m_EquipStrengthenSet, strengthenRule ? std::vector<tagEquipStrengthenSet>{s}
                                                       : std::vector<tagEquipStrengthenSet>{});
        tagEquipUpgradeSet u = tableRow<tagEquipUpgradeSet>(1);
        u.stonePerStar = 4;
        u.goldPerStar = 20;
        u.extraItem = kExtra;
        u.extraPerStar = 3;
        u.stoneItem = kStone;
        setRows(t.m_EquipUpgradeSet, {u});
        std::vector<tagEquipGlodCalculateSet> curve;
        for (int level = 1; level <= 10; ++level) {
            tagEquipGlodCalculateSet g = tableRow<tagEquipGlodCalculateSet>(level);
            g.factor = 10;
            // A sword at +3 needs the row of level 4 next, so leaving it out takes away the price
            // of just that step.
            if (goldRow || level != 4) curve.push_back(g);
        }
        setRows(t.m_EquipGlodCalculateSet, curve);
        setRows(t.m_ItemAttrSet, {itemRow(kStone, "Stone", 0, 20), itemRow(kExtra, "Dust", 0, 1)});
        // Row 33 holds the level at which star-up opens.
        tagUISet starUp = tableRow<tagUISet>(33);
        starUp.openLevel = 20;
        setRows(t.m_UISet, {starUp});
    }
    // The answer is the full list of worn pieces (bag type 4), not a change to it: a piece left
    // out of `pieces` counts as taken off.
    static void wornAnswer(const std::vector<Worn>& pieces) {
        ListBagAnswer a;
        a.set_result(0);
        a.set_bagtype(4);
        a.set_validitembagnum(8);
        for (const Worn& w : pieces) {
            EquipItemProp* e = a.add_equip();
            e->set_pos(w.pos);
            e->mutable_equipprop()->set_id(w.id);
            // One more than the position, so the ids differ between pieces and position 0 does not
            // give 0.
            e->mutable_equipprop()->set_uuid(w.pos + 1);
            e->mutable_equipprop()->set_strengthenlevel(w.strengthen);
            e->mutable_equipprop()->set_upgradelevel(w.stars);
        }
        ServerTool::getInstance()->sendMsg(27, &a);
    }
    // Puts stones and dust in the item bag (type 1). Both entries are present even for a count of
    // 0, as in the nothingHeld case.
    static void itemAnswer(uint32_t stones, uint32_t extra) {
        ListBagAnswer a;
        a.set_result(0);
        a.set_bagtype(1);
        a.set_validitembagnum(60);
        BagItemProp* s = a.add_item();
        s->set_pos(0);
        s->set_id(kStone);
        s->set_num(stones);
        BagItemProp* d = a.add_item();
        d->set_pos(1);
        d->set_id(kExtra);
        d->set_num(extra);
        ServerTool::getInstance()->sendMsg(27, &a);
    }
    SelectEquipOnSelfUIMediator* picker() { return screen<SelectEquipOnSelfUIMediator>(20); }
    static std::string text(cocos2d::Label* l) { return l != nullptr ? l->getString() : "<none>"; }
};

TEST_F(Picker, DrawsEachWornPieceInTheCellOfItsPartWithItsLabels) {
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    wornAnswer({{0, 10002, 5, 2}, {5, 10005, 0, 7}});
    SelectEquipOnSelfUIMediator* p = picker();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getView()->getParent(), w->node("m_nodeLeft"));
    // The colours follow the quality in the rows: 2 for the sword, 4 for the boots.
    const struct {
        int part;
        const char* nameLevel;
        const char* starNum;
        const char* starName;
        cocos2d::Color3B colour;
    } cases[] = {{0, "Sword+5", "2", "Sword", cocos2d::Color3B(246, 0, 255)},
                 {5, "Boots+0", "7", "Boots", cocos2d::Color3B(255, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(p->cell(c.part)->m_mediator->m_index, c.part);
        EXPECT_EQ(text(p->nameLevelLabel(c.part)), c.nameLevel);
        // The level already stands behind the name, as in "Sword+5", so the separate level label
        // stays empty.
        EXPECT_EQ(text(p->levelLabel(c.part)), "");
        EXPECT_EQ(text(p->starNumLabel(c.part)), c.starNum);
        EXPECT_EQ(text(p->starNameLabel(c.part)), c.starName);
        EXPECT_EQ(p->nameLevelLabel(c.part)->getColor(), c.colour);
        EXPECT_EQ(p->starNameLabel(c.part)->getColor(), c.colour);
        EXPECT_TRUE(shown(p->starSprite(c.part)));
        // The star row: number, star 4 points up, name 2 points below the star, end to end.
        cocos2d::Label* number = p->starNumLabel(c.part);
        cocos2d::Sprite* star = p->starSprite(c.part);
        EXPECT_FLOAT_EQ(star->getPositionX(), number->getPositionX() + number->getContentSize().width);
        EXPECT_FLOAT_EQ(star->getPositionY(), number->getPositionY() + 4);
        EXPECT_FLOAT_EQ(p->starNameLabel(c.part)->getPositionX(), star->getPositionX() + star->getContentSize().width);
        EXPECT_FLOAT_EQ(p->starNameLabel(c.part)->getPositionY(), star->getPositionY() - 2);
        // ... centred under the cell, below its lower edge.
        const cocos2d::Vec2 cellAt = worldOf(p->cell(c.part)->m_mediator->m_baseNode);
        // The row runs from the left edge of the number to the right edge of the name; the middle
        // of that span is compared with the cell's centre, with one unit allowed for rounding.
        const float left = worldOf(number).x, right = worldOf(p->starNameLabel(c.part)).x +
                                                      p->starNameLabel(c.part)->getContentSize().width;
        EXPECT_NEAR((left + right) / 2, cellAt.x, 1.0f);
        EXPECT_LT(worldOf(number).y, cellAt.y - p->cell(c.part)->m_mediator->m_baseNode->getContentSize().height / 2);
    }
    // An index of -1 marks a cell without a piece. These parts are missing from the answer, so
    // their labels and star must be blank too.
    for (int part : {1, 2, 3, 4}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(p->cell(part)->m_mediator->m_index, -1);
        EXPECT_EQ(text(p->nameLevelLabel(part)), "");
        EXPECT_EQ(text(p->starNumLabel(part)), "");
        EXPECT_FALSE(shown(p->starSprite(part)));
    }
    // The strengthening tab shows the name-and-level labels, the star-up tab the star rows.
    EXPECT_TRUE(p->nameLevelLabel(0)->getParent()->isVisible());
    EXPECT_FALSE(p->starNumLabel(0)->getParent()->isVisible());
    // 2 is the star-up type, the same value getStrengthenType() gives after onUpStar().
    p->showStarsOrStrength(2);
    EXPECT_FALSE(p->nameLevelLabel(0)->getParent()->isVisible());
    EXPECT_TRUE(p->starNumLabel(0)->getParent()->isVisible());
    // A piece taken off empties its cell and labels.
    wornAnswer({{5, 10005, 0, 7}});
    EXPECT_EQ(p->cell(0)->m_mediator->m_index, -1);
    EXPECT_EQ(text(p->nameLevelLabel(0)), "");
    EXPECT_FALSE(shown(p->starSprite(0)));
}

// The sword at +3 (next level 4: 40 units = 2 stones, gold 10 x 1.5 = 15) and 2 stars (next 3:
// 12 units = 1 stone, 9 dust, 60 gold).
struct Boundary {
    const char* name;
    // These two and the two flags below go straight to rows(); the numbers after them are the
    // sword's state and what is held.
    int maxStrengthen, attrCount;
    bool strengthenRule, goldRow;
    uint32_t strengthen, stars, stones, dust, gold;
    // The expected dots: whether the next level and the next star can be paid for right now.
    bool strengthens, starsUp;
};

class PickerBoundaries : public Picker, public ::testing::WithParamInterface<Boundary> {};

// The cell's dot follows the open tab while red1 and red2 show both answers at once. The test
// therefore reads the cell under strengthening, switches to star-up and reads it again. The coat
// has neither rule and must stay without a dot.
TEST_P(PickerBoundaries, RedDotsShowWhatCanBeDoneNow) {
    const Boundary& c = GetParam();
    // The rows are replaced before open(), so the workshop never sees the defaults from SetUp.
    rows(c.maxStrengthen, c.attrCount, c.strengthenRule, c.goldRow);
    setAttr(fightNS::ATTR_GOLD, c.gold);
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    // The items go in before the worn piece, so the counts are already there when the worn answer
    // arrives.
    itemAnswer(c.stones, c.dust);
    wornAnswer({{0, 10002, c.strengthen, c.stars}, {1, 10003, 0, 0}});
    SelectEquipOnSelfUIMediator* p = picker();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(shown(p->redDot(0)), c.strengthens);
    EXPECT_EQ(shown(w->node("red1")), c.strengthens);
    EXPECT_EQ(shown(w->node("red2")), c.starsUp);
    EXPECT_FALSE(shown(p->redDot(1))) << "a piece without rules";
    setAttr(fightNS::ATTR_LEVEL, 40);
    w->onUpStar();
    ASSERT_EQ(w->getStrengthenType(), 2);
    EXPECT_EQ(shown(p->redDot(0)), c.starsUp);
    // The compose tab keeps the cells' dots as they were.
    w->onHeCheng();
    // Asks for a fresh update while compose is open; the dot must still be the star-up result.
    p->onUpdateEquip();
    EXPECT_EQ(shown(p->redDot(0)), c.starsUp);
}

// The limits come from +3 and 2 stars. One stone is 20 units: too few for the 40 of level 4,
// enough for the 12 of star 3. Gold 14 is one short of 15 and far from 60, so neither dot shows;
// gold 15 lights strengthening only. With maxStrengthen 3 the sword is already at its top, and 8
// dust misses the 9 of star 3. Two attribute pairs rule out star-up whatever is held.
INSTANTIATE_TEST_SUITE_P(
    Costs, PickerBoundaries,
    ::testing::Values(
        Boundary{"exactlyEnough", 10, 3, true, true, 3, 2, 2, 9, 60, true, true},
        Boundary{"oneStoneShortForStrengthening", 10, 3, true, true, 3, 2, 1, 9, 60, false, true},
        Boundary{"goldOneShortOfTheStrengthening", 10, 3, true, true, 3, 2, 2, 9, 14, false, false},
        Boundary{"goldExactlyTheStrengthening", 10, 3, true, true, 3, 2, 2, 9, 15, true, false},
        Boundary{"atTheMaximum", 3, 3, true, true, 3, 2, 2, 9, 60, false, true},
        Boundary{"noStrengtheningRule", 10, 3, false, true, 3, 2, 2, 9, 60, false, true},
        Boundary{"noGoldRowForTheNextLevel", 10, 3, true, false, 3, 2, 2, 9, 60, false, true},
        Boundary{"dustOneShort", 10, 3, true, true, 3, 2, 2, 8, 60, true, false},
        Boundary{"tenStars", 10, 3, true, true, 3, 10, 2, 99, 60, true, false},
        Boundary{"twoBaseAttributes", 10, 2, true, true, 3, 2, 2, 9, 60, true, false},
        Boundary{"nothingHeld", 10, 3, true, true, 3, 2, 0, 0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Five stones, 9 dust and the gold from SetUp cover star 3, so only the opening level of 40
// against the character's 30 can hold red2 back. red1 does not depend on it.
TEST_F(Picker, TheStarUpTabDotWaitsForTheFunctionToOpen) {
    auto& t = *fightNS::GameConfigData::getInstance();
    tagUISet starUp = tableRow<tagUISet>(33);
    starUp.openLevel = 40;
    setRows(t.m_UISet, {starUp});
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    itemAnswer(5, 9);
    wornAnswer({{0, 10002, 3, 2}});
    EXPECT_FALSE(shown(w->node("red2")));
    EXPECT_TRUE(shown(w->node("red1")));
    setAttr(fightNS::ATTR_LEVEL, 40);
    // The dots are read after an explicit update, which works them out again with the new level.
    picker()->onUpdateEquip();
    EXPECT_TRUE(shown(w->node("red2")));
}

TEST_F(Picker, ATouchReleasedOnAWornCellSelectsThatPiece) {
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    wornAnswer({{0, 10002, 3, 2}, {1, 10003, 0, 0}});
    // The first piece is selected on its own, so the 1 found later can only come from the tap.
    ASSERT_EQ(w->getCurIndex(), 0);
    SelectEquipOnSelfUIMediator* p = picker();
    const cocos2d::Vec2 at = worldOf(p->cell(1)->m_mediator->m_baseNode);
    tap(at.x, at.y);
    EXPECT_EQ(w->getCurIndex(), 1);
    // 0 stands for the worn pieces, as opposed to the bag.
    EXPECT_EQ(w->getCurSelectBagOrSelf(), 0);
    for (int part = 0; part < 6; ++part)
        EXPECT_EQ(shown(p->cell(part)->m_mediator->m_lightSprite), part == 1) << part;
    // An empty cell selects nothing.
    const cocos2d::Vec2 empty = worldOf(p->cell(4)->m_mediator->m_baseNode);
    tap(empty.x, empty.y);
    EXPECT_EQ(w->getCurIndex(), 1);
}

// The hook is called twice with the same arguments. Until the animation event it returns false,
// adds no frame and leaves the weapon position at (0, 0), since the cell is not yet at its final
// place.
TEST_F(Picker, ItsGuideHookWaitsForTheLayoutAnimationThenFramesTheWeaponCell) {
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    wornAnswer({{0, 10002, 3, 2}});
    fightNS::GuidePosition* row = fightNS::findGuidePosition(220);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->call, nullptr);
    SelectEquipOnSelfUIMediator* p = picker();
    EXPECT_EQ(fightNS::guideScreenOf(*row), p);
    fightNS::GuiPareStruct guide;
    EXPECT_FALSE(row->call(p, guide, 220));
    EXPECT_EQ(w->guides().rectLayer, nullptr);
    EXPECT_EQ(p->getWeaponPosition(), cocos2d::Vec2(0, 0));
    w->getView()->getDispatcher()->dispatchEventWith(kGUIAnimationCompleted);
    ASSERT_TRUE(w->isAnimFinished());
    EXPECT_TRUE(row->call(p, guide, 220));
    ASSERT_NE(w->guides().rectLayer, nullptr);
    const cocos2d::Vec2 cell = worldOf(p->cell(0)->m_mediator->m_baseNode);
    // 80 by 80 around the cell's centre, hence 40 off on both axes.
    EXPECT_EQ(w->guides().rectLayer->getObRect(), cocos2d::Rect(cell.x - 40, cell.y - 40, 80, 80));
    // Releasing a touch on the weapon cell ends the step.
    LocalPosts posts({918});
    tap(cell.x, cell.y);
    EXPECT_EQ(w->guides().rectLayer, nullptr);
    EXPECT_EQ(posts.of(918).size(), 1u);
}

}  // namespace

namespace {

// Drawn: the worn sword in the weapon cell over the bare cell frame, its red dot, and the
// empty pants cell bare.
TEST_F(Picker, ItsPictureShowsTheWornPieceAndItsDot) {
    // Five stones and 9 dust are more than +4 needs, so the strengthening dot has to be in the
    // picture.
    HoldingsWorld h = server_.holdings().world();
    h.bags[4].equips = {{0, 10002, 900002, 3, 2}};
    h.bags[1].items = {{0, static_cast<uint32_t>(kStone), 5}, {1, static_cast<uint32_t>(kExtra), 9}};
    server_.holdings().setWorld(h);
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
    b->RequestBagData(1);
    // The answers come through the server here, so both the sword and the stones must have arrived
    // before the dot or the pixels mean anything.
    ASSERT_TRUE(pump([&] { return b->getUsedEquips()[0].strengthenLevel == 3 && b->getNumByTypeAndID(kStone, 1) == 5; }));
    SelectEquipOnSelfUIMediator* p = picker();
    ASSERT_TRUE(shown(p->redDot(0)));
    // Without rendering there are no pixels to read; the dot has been checked by its node just
    // before.
    if (!render()) return;
    savePicture("workshop_picker");
    const cocos2d::Vec2 weapon = worldOf(p->cell(0)->m_mediator->m_baseNode);
    const cocos2d::Vec2 pants = worldOf(p->cell(2)->m_mediator->m_baseNode);
    const cocos2d::Vec2 dot = worldOf(p->redDot(0));
    // The dot is read at its centre as red. The pants cell gives the colour of the bare frame, and
    // the weapon cell must differ from that same colour, which proves that an icon covers it.
    EXPECT_TRUE(near(pixel(dot.x, dot.y), 230, 30, 30));
    EXPECT_TRUE(near(pixel(pants.x, pants.y), 92, 74, 60));
    EXPECT_FALSE(near(pixel(weapon.x, weapon.y), 92, 74, 60)) << "the sword's icon is not drawn";
}

}  // namespace
