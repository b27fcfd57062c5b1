// The battle line-up (town 82) and the support chooser (town 83) from their sample layouts:
// slot states by opening level, an occupied slot's texts and stars, emptying a slot, taps that
// open the chooser, the chooser's order, marks, grid, pick, drag limit and close, and the save
// button's guide hook.
#include <gtest/gtest.h>

#include <string>

#include "OldHenchmenFixture.h"
#include "comm/TMessage.h"
#include "inc/GUILayer.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryChoseSupportMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryChoseSupportNode.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryFightingMediator.h"

namespace {

using fightNS::MercenaryChoseSupportMediator;
using fightNS::MercenaryChoseSupportNode;
using fightNS::MercenaryFightingMediator;
using namespace oldhenchmen;

// Town 82 is the line-up and 83 the chooser that a tap on one of its open slots brings up. Both
// work on the manager's m_support array, where 0 is an empty slot and any other value a henchman's
// id.
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// World points: the line-up's panel has its lower left corner at (80, 100); slot n's frame is
// centred at (176 + 152 (n - 1), 340), its close button 55 right and 130 up.
cocos2d::Vec2 slotAt(int index) { return cocos2d::Vec2(176 + 152 * index, 340); }
// The index counts from 0, while n above counts from 1. For index 0 this gives (231, 470).
cocos2d::Vec2 slotCloseAt(int index) { return slotAt(index) + cocos2d::Vec2(55, 130); }
// The chooser's cards (160 x 170, four to a row) from (220, 400); its close button.
cocos2d::Vec2 cardAt(int index) {
    // The gap is divided as a float, 13.33 and not 13, while the row uses whole division. Card 1
    // is at (393.33, 400), and card 4 starts the second row at (220, 220).
    return cocos2d::Vec2(220 + (index % 4) * (160 + 40.0f / 3), 400 - (index / 4) * 180);
}
const cocos2d::Vec2 kChooserClose(810, 530);

// Built on the plain fixture without the local server, since picking and emptying slots only
// changes the manager.
class LineUpTest : public OldHenchmenTest {
protected:
    void TearDown() override {
        // The chooser is opened from the line-up, so it is released first. Tests that never opened
        // it pass through here too.
        town()->releaseMediator(83);
        town()->releaseMediator(82);
        OldHenchmenTest::TearDown();
    }
    // As the main screen's line-up button does.
    MercenaryFightingMediator* open() {
        // Henchmen, m_support and the player's level have to be set before this call, because the
        // screen draws itself from them.
        auto* s = dynamic_cast<MercenaryFightingMediator*>(town()->getMediator(82, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        s->setVisible(true);
        TMessage::getInstance()->sendMsg(1204, nullptr);
        frames(12);
        return s;
    }
    MercenaryFightingMediator* lineUp() { return dynamic_cast<MercenaryFightingMediator*>(town()->getMediator(82, false)); }
    MercenaryChoseSupportMediator* chooser() {
        return dynamic_cast<MercenaryChoseSupportMediator*>(town()->getMediator(83, false));
    }
    // A tap has equal ends and sends no move, so only real drags reach the screens' distance
    // checks.
    void touch(cocos2d::Vec2 from, cocos2d::Vec2 to) {
        began(from.x, from.y);
        if (from != to) moved(to.x, to.y);
        ended(to.x, to.y);
        frames(12);
    }
    void tapAt(cocos2d::Vec2 at) { touch(at, at); }
    // The only skill with a name. A henchman with another skill id, such as 99, has no row to take
    // a name from.
    TableRows<tagMaChaiSkillSet> skills_{store().m_MaChaiSkillSet, {skillRow(7, "Fire")}};
};

struct OpenCase {
    const char* name;
    int level;
    bool locked[5];
    // Read only for locked slots; the empty strings just fill the places of the open ones.
    const char* lockText[5];
};

class SlotOpening : public LineUpTest, public ::testing::WithParamInterface<OpenCase> {};

// A slot opens at its level and not one above it: at 30 the third slot is open, at 29 it is locked
// and reads "Opens at 30". The last two need 31 and 50 and stay locked in both cases.
TEST_P(SlotOpening, FollowsTheOpeningLevels) {
    const OpenCase& c = GetParam();
    setLevel(c.level);
    MercenaryFightingMediator* s = open();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 5; ++i) {
        MercenaryFightingMediator::_FightNode& n = s->fightNode(i);
        EXPECT_EQ(n.state, c.locked[i] ? MercenaryFightingMediator::kLocked : MercenaryFightingMediator::kOpen) << i;
        EXPECT_EQ(shown(n.lockNode), c.locked[i]) << i;
        EXPECT_EQ(shown(n.openNode), !c.locked[i]) << i;
        // Nobody is placed in these cases, so even an open slot must not show a henchman.
        EXPECT_FALSE(shown(n.root.holder)) << i;
        if (c.locked[i]) {
            EXPECT_EQ(text(n.lockLabel), c.lockText[i]) << i;
        }
    }
}

// Slots open at 1, 10, 30, 31 and 50.
INSTANTIATE_TEST_SUITE_P(
    LineUp, SlotOpening,
    ::testing::Values(OpenCase{"atThirty", 30, {false, false, false, true, true}, {"", "", "", "Opens at 31", "Opens at 50"}},
                      OpenCase{"oneBelow", 29, {false, false, true, true, true}, {"", "", "Opens at 30", "Opens at 31", "Opens at 50"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineUpTest, AnOccupiedSlotShowsItsHenchman) {
    // The star value 12 is above the ten star nodes, so all ten light up and nothing past the last
    // may be touched. The -1 of the second henchman is the other end and lights none.
    fightNS::_MercenaryInfo* a = owned(101103, "Aka", 12, 12);
    a->quality = 3;
    a->trainLevel = 2;
    a->skillId = 7;
    fightNS::_MercenaryInfo* b = owned(101104, "Pale", 3, -1);
    b->skillId = 99;  // no row
    manager()->m_support[0] = 999;  // owned by no one
    manager()->m_support[1] = 101103;
    manager()->m_support[2] = 101104;
    MercenaryFightingMediator* s = open();
    ASSERT_NE(s, nullptr);
    // An id that matches no owned henchman leaves the slot open, as if it were empty.
    EXPECT_EQ(s->fightNode(0).state, MercenaryFightingMediator::kOpen);
    MercenaryFightingMediator::_FightNode& n = s->fightNode(1);
    EXPECT_EQ(n.state, MercenaryFightingMediator::kOccupied);
    EXPECT_TRUE(shown(n.root.holder));
    EXPECT_EQ(n.root.holder->getTag(), 101103);
    EXPECT_EQ(text(n.root.name), "Aka +2");
    EXPECT_EQ(n.root.name->getColor(), cocos2d::Color3B(255, 120, 0));
    EXPECT_EQ(text(n.root.level), "12");
    EXPECT_EQ(text(n.skillName), "Fire");
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(shown(n.stars[k])) << k;
    MercenaryFightingMediator::_FightNode& m = s->fightNode(2);
    // With no training level the number is left out, but the space after the name stays.
    EXPECT_EQ(text(m.root.name), "Pale ");
    EXPECT_EQ(text(m.skillName), "");
    for (int k = 0; k < 10; ++k) EXPECT_FALSE(shown(m.stars[k])) << k;
    EXPECT_FALSE(shown(m.openNode));
    // An empty slot's holder has the tag -1, so it cannot be taken for a henchman's id.
    EXPECT_EQ(s->fightNode(0).root.holder->getTag(), -1);
}

TEST_F(LineUpTest, ASlotsCloseButtonEmptiesOnlyTheManagersSlot) {
    owned(101103, "Aka");
    manager()->m_support[0] = 101103;
    MercenaryFightingMediator* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->fightNode(0).state, MercenaryFightingMediator::kOccupied);
    tapAt(slotCloseAt(0));
    // Only the array entry is cleared; the henchman stays owned and can be picked again.
    EXPECT_EQ(manager()->m_support[0], 0);
    EXPECT_EQ(s->fightNode(0).state, MercenaryFightingMediator::kOpen);
    EXPECT_FALSE(shown(s->fightNode(0).root.holder));
    EXPECT_TRUE(shown(s->fightNode(0).openNode));
    EXPECT_EQ(lineUp(), s);  // nothing sent, still open
}

struct SlotTap {
    const char* name;
    int slot;
    float dx, dy;
    bool opens;
};

class SlotTaps : public LineUpTest, public ::testing::WithParamInterface<SlotTap> {};

// The touch starts 80 below the frame's centre, for slot 1 at (328, 260), well away from the close
// button. The offsets dx and dy say how far the finger moves before it lifts.
TEST_P(SlotTaps, OpenTheChooserForOpenSlots) {
    const SlotTap& c = GetParam();
    ASSERT_NE(open(), nullptr);
    // Created after the screen is open, so only messages caused by the touch are counted.
    BusLog posted({1205});
    touch(slotAt(c.slot) + cocos2d::Vec2(0, -80), slotAt(c.slot) + cocos2d::Vec2(c.dx, -80 + c.dy));
    EXPECT_EQ(chooser() != nullptr, c.opens);
    ASSERT_EQ(posted.count(1205), c.opens ? 1 : 0);
    if (c.opens) {
        EXPECT_EQ(*static_cast<int*>(posted.heard[0].second), c.slot);
    }
}

// Only sideways movement is limited: 9 across still opens and 10 does not, while 60 down is
// accepted. A locked slot ignores even a clean tap.
INSTANTIATE_TEST_SUITE_P(LineUp, SlotTaps,
                         ::testing::Values(SlotTap{"open", 1, 0, 0, true}, SlotTap{"nineAcross", 2, 9, 0, true},
                                           SlotTap{"farDown", 0, 0, -60, true}, SlotTap{"tenAcross", 1, 10, 0, false},
                                           SlotTap{"locked", 3, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class ChooserTest : public LineUpTest {
protected:
    // Capacities compared unsigned: -5 is the strongest.
    void SetUp() override {
        // The base has to be set up first, because the henchmen and the placed slot are written
        // into its manager.
        LineUpTest::SetUp();
        owned(101101, "Weak")->fightingCapacity = 100;
        // Read as unsigned, a negative number wraps to the top of the range, so this one comes
        // before 300. A signed comparison would put it last.
        owned(101102, "Huge")->fightingCapacity = -5;
        fightNS::_MercenaryInfo* mid = owned(101103, "Mid");
        mid->fightingCapacity = 300;
        mid->trainLevel = 3;
        owned(101104, "Placed")->fightingCapacity = 200;
        owned(101105, "Least")->fightingCapacity = 1;
        manager()->m_support[0] = 101104;
    }
    // The slot has to be one the player's level has opened, or no chooser appears and the result
    // is null.
    MercenaryChoseSupportMediator* openFor(int slot) {
        if (open() == nullptr) return nullptr;
        tapAt(slotAt(slot) + cocos2d::Vec2(0, -80));
        return chooser();
    }
};

TEST_F(ChooserTest, ListsTheOwnedStrongestFirstWithThePlacedMarked) {
    MercenaryChoseSupportMediator* c = openFor(1);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->cards().size(), 5u);
    // By capacity: the wrapped -5, then 300, 200, 100 and 1. The placed henchman keeps his rank
    // and is only marked.
    const int order[] = {101102, 101103, 101104, 101101, 101105};
    frame();  // cards redraw when drawn
    for (size_t i = 0; i < 5; ++i) {
        MercenaryChoseSupportNode* card = c->cards()[i];
        EXPECT_EQ(card->getMercenaryID(), order[i]) << i;
        EXPECT_EQ(card->isSelected(), order[i] == 101104) << i;
        EXPECT_EQ(shown(card->node("check")), order[i] == 101104) << i;
        // A card's position is relative to its container, so it is turned into world points before
        // it is compared with the grid.
        const cocos2d::Vec2 at = card->getParent()->convertToWorldSpace(card->getPosition());
        EXPECT_NEAR(at.x, cardAt(static_cast<int>(i)).x, 0.01) << i;
        EXPECT_NEAR(at.y, cardAt(static_cast<int>(i)).y, 0.01) << i;
    }
    // The chooser writes the training level without a space, while the line-up shows the same
    // henchman as "Mid +3".
    EXPECT_EQ(text(c->cards()[1]->nameLabel()), "Mid+3");
    EXPECT_EQ(text(c->cards()[0]->nameLabel()), "Huge");
}

TEST_F(ChooserTest, APickFillsTheSlotAndTheLineUpRedraws) {
    ASSERT_NE(openFor(1), nullptr);
    BusLog posted({1222});
    tapAt(cardAt(1));
    // Card 1 is Mid, the second strongest, and slot 1 is the one the chooser was opened for.
    EXPECT_EQ(manager()->m_support[1], 101103);
    // The chooser posts 1222 once and closes; the line-up still open underneath redraws the slot
    // from the manager.
    EXPECT_EQ(posted.count(1222), 1);
    EXPECT_EQ(chooser(), nullptr);
    ASSERT_NE(lineUp(), nullptr);
    EXPECT_EQ(lineUp()->fightNode(1).state, MercenaryFightingMediator::kOccupied);
    EXPECT_EQ(text(lineUp()->fightNode(1).root.name), "Mid +3");
}

TEST_F(ChooserTest, PlacedCardsAndLongDragsPickNothing) {
    MercenaryChoseSupportMediator* c = openFor(1);
    ASSERT_NE(c, nullptr);
    tapAt(cardAt(2));  // already placed
    EXPECT_EQ(chooser(), c);
    EXPECT_EQ(manager()->m_support[1], 0);
    // The upward limit is 20: 21 picks nothing, and exactly 20 below still picks, even with 30
    // sideways. This is the other way round from the line-up's slots, which limit the sideways
    // movement.
    touch(cardAt(0), cardAt(0) + cocos2d::Vec2(0, 21));
    EXPECT_EQ(chooser(), c);
    EXPECT_EQ(manager()->m_support[1], 0);
    touch(cardAt(0), cardAt(0) + cocos2d::Vec2(30, 20));  // sideways is not limited
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_EQ(manager()->m_support[1], 101102);
}

TEST_F(ChooserTest, CloseReleasesWithoutAChange) {
    ASSERT_NE(openFor(2), nullptr);
    BusLog posted({1222});
    tapAt(kChooserClose);
    EXPECT_EQ(chooser(), nullptr);
    // Closing posts the same message as a pick, so 1222 alone does not mean that a slot has
    // changed.
    EXPECT_EQ(posted.count(1222), 1);
    EXPECT_EQ(manager()->m_support[2], 0);
}

TEST_F(LineUpTest, TheSaveHookFramesTheSaveButton) {
    MercenaryFightingMediator* s = open();
    ASSERT_NE(s, nullptr);
    fightNS::GuiPareStruct step;
    EXPECT_TRUE(s->ClickSaveButtonGuide(step));
    // Either kind of guide layer will do; the test does not depend on which one the hook puts up.
    EXPECT_TRUE(s->guides().rectLayer || s->guides().layer);
}

}  // namespace

namespace {

TEST_F(LineUpTest, DrawsTheSlotsAndTheChooser) {
    owned(101103, "Aka")->fightingCapacity = 10;
    MercenaryFightingMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Without drawing there are no pixels to compare, so the test is skipped and not failed.
    if (!render()) GTEST_SKIP() << "drawing is off";
    savePicture("henchmen_old_lineup");
    // A slot frame's lower left part, clear of its contents.
    EXPECT_TRUE(near(pixel(static_cast<int>(slotAt(4).x) - 60, 205), 66, 58, 92));
    tapAt(slotAt(0) + cocos2d::Vec2(0, -80));
    ASSERT_NE(chooser(), nullptr);
    // The first picture was taken before the chooser opened, so the scene must be drawn again.
    // Drawing is known to work by now, so a failure here is a real one.
    ASSERT_TRUE(render());
    savePicture("henchmen_old_chooser");
    // The point (150, 320) lies just inside the first card's lower left corner, which is at (140,
    // 315), so it shows the card's background.
    EXPECT_TRUE(near(pixel(static_cast<int>(cardAt(0).x) - 70, static_cast<int>(cardAt(0).y) - 80), 72, 80, 116));
}

}  // namespace
