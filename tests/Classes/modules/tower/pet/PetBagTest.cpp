// The pet bag over the pet window: its grid of 80-point cells (seven across, four rows in view),
// the empty rows that fill the view, the item tips of a filled cell and closing.
#include "PetFixture.h"

#include "modules/tower/ui/pet/PetBagUI.h"
#include "engine/ScrollView.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"

namespace {

using namespace pettest;
using fightNS::PetBagLayer;
using fightNS::PetBagSlot;

constexpr float kStep = 85;  // an 80-point cell and the 5-point gap

// Both kinds get the same name and icon, so a test can tell a bone from a claw by its id or count,
// not by its looks.
tagPetItemSet petItem(int id) {
    tagPetItemSet r = tableRow<tagPetItemSet>(id);
    std::strncpy(r.name, "Bone", sizeof(r.name) - 1);
    std::strncpy(r.icon, "pet_bone.png", sizeof(r.icon) - 1);
    return r;
}

class PetBagTest : public PetMainTest {
protected:
    void SetUp() override {
        PetMainTest::SetUp();
        // A fatal assertion leaves just the function it stands in, so a failed base set-up still
        // comes back here and has to be asked for before more is built on it.
        if (HasFatalFailure()) return;
        items_ = std::make_unique<HolderRows<ResMapTempete<tagPetItemSet>, tagPetItemSet>>(
            fightNS::GameConfigData::getInstance()->m_PetItemSet, std::vector<tagPetItemSet>{petItem(kBone), petItem(kClaw)});
    }
    void TearDown() override {
        // The pet item rows go before the base fixture is taken down, the reverse of the order in
        // SetUp.
        items_.reset();
        PetMainTest::TearDown();
    }
    // Builds n entries of id and count, bones at even indexes and claws at odd ones. The count is
    // the index plus one, so pieces(3) is bone 1, claw 2, bone 3, and a cell's number tells which
    // entry it shows.
    static std::vector<std::pair<uint32_t, uint32_t>> pieces(int n) {
        std::vector<std::pair<uint32_t, uint32_t>> list;
        for (int i = 0; i < n; ++i) list.push_back({i % 2 == 0 ? kBone : kClaw, static_cast<uint32_t>(i + 1)});
        return list;
    }
    // Goes through the window's own button and then finds the bag by its tag. It serves for the
    // first opening and for later ones, and gives null when the window has no such child.
    PetBagLayer* openBag() {
        press("onBagClick");
        return dynamic_cast<PetBagLayer*>(screen()->getView()->getChildByTag(PetMainUIMediator::kBagTag));
    }
    // The bag keeps hidden slots for later use, so slots() can be longer than what is on screen.
    // The order is kept: index k of the result is the k-th cell of the grid.
    static std::vector<PetBagSlot*> shownSlots(PetBagLayer* bag) {
        std::vector<PetBagSlot*> out;
        for (PetBagSlot* s : bag->slots())
            if (s->isVisible()) out.push_back(s);
        return out;
    }
    // A node's position is in its parent's space, so the parent has to do the conversion to the
    // world point a tap needs.
    static cocos2d::Vec2 centreOfSlot(PetBagSlot* s) {
        cocos2d::Node* frame = s->node("fame");
        return frame->getParent()->convertToWorldSpace(frame->getPosition());
    }

    // Null both when 74 is not there and when it is another type, since a dynamic_cast of null
    // gives null.
    static fightNS::TipsNode* tips() {
        auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(town()->getMediator(74, false));
        return layer != nullptr ? layer->getTips() : nullptr;
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagPetItemSet>, tagPetItemSet>> items_;
};

struct GridCase {
    const char* name;
    int pieces;
    // Filled and empty cells together: 28 up to four rows of pieces, and beyond that as many as
    // there are pieces, so 30 pieces show 30 cells.
    int cells;  // shown
    float contentHeight;
};

class PetBagGrid : public PetBagTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(PetBagGrid, PiecesFillRowsOfSevenAndEmptyRowsFillTheView) {
    const GridCase& c = GetParam();
    catalogue(ofType(1, 1), {}, pieces(c.pieces));
    ASSERT_NE(open(), nullptr);
    PetBagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->getView()->isVisible());
    const std::vector<PetBagSlot*> shown = shownSlots(bag);
    // Has to be fatal, because the loop below indexes the shown slots up to this number.
    ASSERT_EQ(static_cast<int>(shown.size()), c.cells);
    for (int k = 0; k < c.cells; ++k) {
        SCOPED_TRACE(k);
        PetBagSlot* s = shown[static_cast<size_t>(k)];
        // Cells run left to right and then down, with y falling from the first row: cell 8 is
        // column 1 of row 1, at x 85 and y -85.
        EXPECT_FLOAT_EQ(s->getPositionX(), kStep * static_cast<float>(k % 7));
        EXPECT_FLOAT_EQ(s->getPositionY(), -kStep * static_cast<float>(k / 7));
        // The pieces come first and without gaps, so with 3 pieces cells 0 to 2 are filled and
        // cell 3 is the first empty one.
        EXPECT_EQ(s->isEmpty(), k >= c.pieces);
        if (k < c.pieces) {
            EXPECT_EQ(s->getItemId(), k % 2 == 0 ? kBone : kClaw);
            EXPECT_EQ(textOf(s->node("num")), std::to_string(k + 1));
            EXPECT_TRUE(s->node("num")->isVisible());
        } else {
            EXPECT_FALSE(s->node("num")->isVisible());
            EXPECT_FALSE(s->node("icon")->isVisible());
        }
    }
    cocos2d::extension::ScrollView* sv = bag->getScrollView();
    EXPECT_FLOAT_EQ(sv->getContentSize().height, c.contentHeight);
    // The first row at the top of the view.
    EXPECT_FLOAT_EQ(sv->getContentOffset().y, 360 - c.contentHeight);
    // The first row lies half a cell under the content's top: at 380 for a height of 420, where
    // the offset above is -60, and at 465 for a height of 505, where it is -145.
    EXPECT_FLOAT_EQ(bag->getContent()->getPositionY(), c.contentHeight - 40);
    EXPECT_FLOAT_EQ(bag->getContent()->getPositionX(), 5 + 40 + 20);
}

// The rows under the last filled one are counted down to the next row start: four rows in view
// end 340 below the first, and the content is that and one cell high (420).
INSTANTIATE_TEST_SUITE_P(Pieces, PetBagGrid,
                         ::testing::Values(GridCase{"none", 0, 28, 420}, GridCase{"oneFullRow", 7, 28, 420},
                                           GridCase{"partOfARow", 3, 28, 420}, GridCase{"partialLastRow", 30, 30, 420},
                                           GridCase{"fiveRows", 35, 35, 505}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetBagTest, AnEmptyCellDoesNothingAFilledOneOpensItsTipsAndOutsideCloses) {
    catalogue(ofType(1, 1), {}, pieces(3));
    ASSERT_NE(open(), nullptr);
    PetBagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    const std::vector<PetBagSlot*> shown = shownSlots(bag);
    ASSERT_GE(shown.size(), 4u);
    // With three pieces, index 3 is the first empty cell; index 1, tapped later, holds the claws.
    cocos2d::Vec2 empty = centreOfSlot(shown[3]);
    tap(empty.x, empty.y);
    frames(2);
    EXPECT_TRUE(bag->getView()->isVisible());
    EXPECT_EQ(tips(), nullptr);
    const cocos2d::Vec2 filled = centreOfSlot(shown[1]);
    tap(filled.x, filled.y);
    frames(2);
    EXPECT_TRUE(bag->getView()->isVisible());
    ASSERT_NE(tips(), nullptr) << "the pet item's panel";
    ASSERT_NE(tips()->uiNode, nullptr);
    // The tips come from layer 74 but hang in the bag's own holder, so they belong to the bag's
    // node tree.
    EXPECT_EQ(tips()->uiNode->getParent(), bag->getTipsHolder());
    // The tips are taken away first, so that the next tap tests the bag alone.
    town()->releaseMediator(74);
    // Outside the grid: closed, kept for the next opening.
    tap(20, 20);
    frames(2);
    EXPECT_FALSE(bag->getView()->isVisible());
    EXPECT_EQ(openBag(), bag);
    EXPECT_TRUE(bag->getView()->isVisible());
}

TEST_F(PetBagTest, TheCloseButtonHidesIt) {
    catalogue(ofType(1, 1), {}, pieces(2));
    ASSERT_NE(open(), nullptr);
    PetBagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    // Sends the button's selector straight to the view, so this checks what the button does and
    // not where it stands.
    bag->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_FALSE(bag->getView()->isVisible());
}

TEST_F(PetBagTest, ReopeningAfterThePiecesShrankHidesTheCellsNoLongerNeeded) {
    catalogue(ofType(1, 1), {}, pieces(33));
    ASSERT_NE(open(), nullptr);
    PetBagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(shownSlots(bag).size(), 33u);
    bag->close();
    holdings([](HoldingsWorld& w) { w.bags[12].items = {{0, kBone, 9}}; });
    screen()->setVisible(true);  // asks for the bag again
    // The new list has to be in the client before the bag opens again; opened earlier it would
    // still draw the 33 old pieces.
    ASSERT_TRUE(pump([] { return pets()->getPieces().size() == 1; }, 30000));
    openBag();
    const std::vector<PetBagSlot*> shown = shownSlots(bag);
    ASSERT_EQ(shown.size(), 28u);
    EXPECT_EQ(shown[0]->getItemId(), kBone);
    EXPECT_EQ(textOf(shown[0]->node("num")), "9");
    for (size_t k = 1; k < shown.size(); ++k) EXPECT_TRUE(shown[k]->isEmpty()) << k;
    // The 28 cells in view reuse old slots and the other five are hidden, not destroyed.
    EXPECT_EQ(bag->slots().size(), 33u);
}

TEST_F(PetBagTest, TheBagIsDrawnOverTheWindow) {
    if (!drawing()) GTEST_SKIP() << "no drawing";
    catalogue(ofType(1, 9), {}, pieces(9));
    ASSERT_NE(open(), nullptr);
    PetBagLayer* bag = openBag();
    ASSERT_NE(bag, nullptr);
    frames(2);
    ASSERT_TRUE(render());
    savePicture("pets_bag");
    // An empty cell's frame, inside the grid.
    const cocos2d::Vec2 empty = centreOfSlot(shownSlots(bag)[20]);
    // Index 20 is the last cell of the third row, well past the nine pieces, so its centre shows
    // the bare frame without an icon over it.
    EXPECT_TRUE(near(pixel(static_cast<int>(empty.x), static_cast<int>(empty.y)), 58, 52, 80));
}

}  // namespace
