/*
 * Drives the equipment workshop through a test server and simulated touches. A test opens the
 * screen, feeds it bag answers (type 4 for worn pieces, type 3 for the bag) and reads back the
 * selection, which is a side (0 worn, 1 bag) plus an index, with -1 for none. The picker, the
 * strengthening panel and the star-up panel are screens of their own (20, 19 and 21) whose views
 * are hung into the workshop's left and right nodes, so many checks compare parents. Looped tests
 * end a round with releaseAll or by closing the workshop, so that the next open() does not meet
 * the old one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../common/KitSounds.h"
#include "../../common/LocalPosts.h"
#include "ListBagAnswer.pb.h"
#include "WorkshopFixture.h"
#include "engine/MenuItem.h"
#include "game/ServerTool.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/TipBtnActions.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/tower/ui/personal/personalEquip/MaterialOriginUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"

namespace {

TEST_F(Workshop, OpensOnTheWornSideWithStrengtheningAndNoSelection) {
    // Gold and diamonds are set before opening, since the labels are read further down without any
    // later update. Seven digits show the grouping, 1234567 as "1,234,567", while 980 stays below
    // the first comma.
    setAttr(fightNS::ATTR_GOLD, 1234567);
    setAttr(fightNS::ATTR_DIAMOND, 980);
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisiable());
    EXPECT_EQ(w->getCurSelectBagOrSelf(), 0);
    EXPECT_EQ(w->getStrengthenType(), 1);
    EXPECT_EQ(w->getCurIndex(), -1);
    // Views 20 and 19 must exist and also hang in the right place: the picker of worn pieces on
    // the left, the tool panel on the right.
    ASSERT_NE(viewOf(20), nullptr);
    EXPECT_EQ(viewOf(20)->getParent(), w->node("m_nodeLeft"));
    ASSERT_NE(viewOf(19), nullptr);
    EXPECT_EQ(viewOf(19)->getParent(), w->node("m_nodeRight"));
    EXPECT_TRUE(selected(w->node("m_role")));
    EXPECT_FALSE(selected(w->node("m_bag")));
    EXPECT_TRUE(selected(w->node("m_strengthen")));
    EXPECT_TRUE(shown(w->node("m_HighRole")));
    EXPECT_FALSE(shown(w->node("m_HighBag")));
    EXPECT_TRUE(shown(w->node("m_HighStrengthen")));
    EXPECT_FALSE(shown(w->node("m_HighUpstars")));
    EXPECT_FALSE(shown(w->node("m_levelUpBtn")));
    EXPECT_FALSE(shown(w->node("m_bagScrollView")));
    EXPECT_EQ(labelText(w->node("goldNum")), "1,234,567");
    EXPECT_EQ(labelText(w->node("diamondNum")), "980");
    EXPECT_EQ(w->bagCells().size(), 60u);
    // Cell 4 opens the second row, cell 59 closes the fifteenth.
    EXPECT_EQ(w->bagCell(4)->getPosition(), cocos2d::Vec2(55, 1355));
    // The two positions fix the grid. With four cells a row, cell 59 is column 3 of row 14, so x
    // is 55 + 3 * 95 = 340, and y lies 13 rows of 100 below cell 4: 1355 - 1300 = 55.
    EXPECT_EQ(w->bagCell(59)->getPosition(), cocos2d::Vec2(340, 55));
    // Requests reach the server some time after open(), so the test pumps until two have arrived
    // before it compares them. The comparison covers order too: type 4 is asked before type 1.
    ASSERT_TRUE(pump([this] { return server_.receivedWithId(26).size() >= 2; }));
    EXPECT_EQ(bagRequestsFrom(0), (std::vector<uint32_t>{4, 1}));
}

// The first worn answer, with nothing selected, picks the lowest worn position that holds a
// piece and hands it to the picker and the strengthening panel.
TEST_F(Workshop, TheFirstWornAnswerSelectsTheLowestOccupiedPosition) {
    // In the first case the answer lists 5 before 2, so taking the first entry instead of the
    // lowest position would fail. An empty answer must leave -1.
    const struct {
        const char* name;
        std::vector<uint32_t> worn;
        int selected;
    } cases[] = {{"twoAndFive", {5, 2}, 2}, {"onlyTheHiddenSeventh", {7}, 7}, {"none", {}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The worn pieces live in a singleton that outlasts releaseAll. Without this clearing,
        // positions 2 and 5 of the first round could still count in the second and hide the result
        // for 7.
        fightNS::GameServerData::getInstance()->getBagItems()->ClearUsedEquipItem();
        EquipStrengthenUIMediator* w = open();
        ASSERT_NE(w, nullptr);
        answer(4, c.worn);
        EXPECT_EQ(w->getCurIndex(), c.selected);
        auto* picker = screen<fightNS::SelectEquipOnSelfUIMediator>(20);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->curSelect(), c.selected);
        auto* panel = screen<fightNS::StrengthenEquipUIMediator>(19);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->shownIndex(), c.selected);
        // A later answer keeps a selection there is.
        answer(4, {0});
        // Position 0 is lower than 2 and 7, yet it takes over only in the "none" case, where the
        // index goes from -1 to 0. The other rounds keep what they had.
        EXPECT_EQ(w->getCurIndex(), c.selected == -1 ? 0 : c.selected);
        townScreens()->releaseAll();
    }
}

TEST_F(Workshop, BagAnswersRefusedOrWhileHiddenChangeNothing) {
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    // The third argument is the answer's result, and anything but 0 means refused. The piece at 3
    // would otherwise be selected, as the last step of this test shows.
    answer(4, {3}, 1);
    EXPECT_EQ(w->getCurIndex(), -1);
    w->setVisiable(false);
    answer(4, {3});
    EXPECT_EQ(w->getCurIndex(), -1);
    // The same answer now takes effect, which proves that the refusal and the hidden state blocked
    // the earlier two and not something in their content.
    w->setVisiable(true);
    answer(4, {3});
    EXPECT_EQ(w->getCurIndex(), 3);
}

// Sixty-two bag pieces: the first sixty fill the cells in display order, the rest have none.
TEST_F(Workshop, TheBagTabDrawsEachPieceInTheCellOfItsDisplayIndex) {
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    // Called directly, addBagNode moves the selection side to 1 as well as showing the bag, even
    // though no piece is chosen yet.
    w->addBagNode();
    EXPECT_EQ(w->getCurSelectBagOrSelf(), 1);
    EXPECT_TRUE(selected(w->node("m_bag")));
    EXPECT_FALSE(selected(w->node("m_role")));
    EXPECT_TRUE(shown(w->node("m_bagScrollView")));
    EXPECT_FALSE(shown(w->node("m_nodeLeft")));
    std::vector<uint32_t> positions;
    for (uint32_t p = 0; p < 62; ++p) positions.push_back(p);
    answer(3, positions);
    // The data keeps all 62 pieces; the limit of 60 belongs to the cells. Positions 60 and 61 must
    // therefore be skipped when drawing and not written past the last cell.
    ASSERT_EQ(fightNS::GameServerData::getInstance()->getBagItems()->getEquips().size(), 62u);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(w->bagCell(i)->m_mediator->m_index, i) << i;
    // A shorter answer has to reset the cells it no longer fills: cell 2 goes from index 2 back to
    // -1.
    answer(3, {0, 1});
    EXPECT_EQ(w->bagCell(1)->m_mediator->m_index, 1);
    EXPECT_EQ(w->bagCell(2)->m_mediator->m_index, -1) << "a cell left over from the longer list";
}

// On the bag tab a touch on a cell that holds a piece selects it on the bag side and lights
// only that cell; an empty cell changes nothing.
TEST_F(Workshop, ATouchOnABagCellSelectsItsPiece) {
    const struct {
        const char* name;
        int cell;
        int selected;
    } cases[] = {{"filled", 2, 2}, {"empty", 5, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipStrengthenUIMediator* w = open();
        ASSERT_NE(w, nullptr);
        w->onBagClick();
        answer(3, {0, 1, 2});
        ASSERT_TRUE(w->isBagTabSelected());
        // The touch is sent at the cell's world position, so the hit test itself is exercised,
        // including the placement of the scrolled content.
        const cocos2d::Vec2 at = worldOf(w->bagCell(c.cell));
        tap(at.x, at.y);
        EXPECT_EQ(w->getCurIndex(), c.selected);
        // onBagClick changes the tab shown but leaves the selection side at 0 until a filled cell
        // is touched. That is why the empty case expects 0 here although the bag tab is lit.
        EXPECT_EQ(w->getCurSelectBagOrSelf(), c.selected == -1 ? 0 : 1);
        // For the empty case the selected index is -1, which equals no i, so all six cells looked
        // at must be dark.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(shown(w->bagCell(i)->m_mediator->m_lightSprite), i == c.selected) << i;
        townScreens()->releaseAll();
    }
}

// Drawn: the workshop's own back, its close, and the caption under the tab of the side shown
// (bright) beside the other's (grey); the bag tab swaps them.
TEST_F(Workshop, ItsPictureLightsTheCaptionOfTheSideShown) {
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    answer(4, {0});
    // Where nothing can be rendered the test ends here without failing. Once the first render has
    // worked, the second one is required.
    if (!render()) return;
    savePicture("workshop_worn_side");
    // The samples are fixed screen points with the colours of the test's pictures, so moving a tab
    // or changing its picture means changing these numbers too.
    EXPECT_TRUE(near(pixel(480, 300), 46, 38, 34));    // back
    EXPECT_TRUE(near(pixel(920, 600), 210, 60, 40));   // close
    EXPECT_TRUE(near(pixel(110, 534), 255, 236, 140)); // worn caption lit
    EXPECT_TRUE(near(pixel(230, 534), 120, 116, 110)); // bag caption grey
    EXPECT_TRUE(near(pixel(560, 534), 255, 236, 140)); // strengthening caption lit
    EXPECT_TRUE(near(pixel(670, 534), 120, 116, 110)); // star-up caption grey
    w->onBagClick();
    ASSERT_TRUE(render());
    savePicture("workshop_bag_side");
    EXPECT_TRUE(near(pixel(110, 534), 120, 116, 110));
    EXPECT_TRUE(near(pixel(230, 534), 255, 236, 140));
}

// The tips' strengthen buttons open the workshop on the piece the character panel selected.
TEST_F(Workshop, TheTipsStrengthenButtonsOpenItOnThePanelsSelection) {
    const struct {
        const char* name;
        bool bagPiece;
    } cases[] = {{"worn", false}, {"bag", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fightNS::PersonalEuipUIMediator* p = openPanel();
        ASSERT_NE(p, nullptr);
        // The index is written straight into the panel, since the tip buttons take their piece
        // from the panel's selection. Index 1 is used because 0 could pass as a default.
        p->m_selected = 1;
        if (c.bagPiece)
            fightNS::BagEquipBtnStrengthen().onDown();
        else
            fightNS::SelfEquipBtnStrengthen().onDown();
        EquipStrengthenUIMediator* w = workshop();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getTarget(), p->getTarget());
        EXPECT_EQ(w->getCurSelectBagOrSelf(), c.bagPiece ? 1 : 0);
        EXPECT_EQ(w->getCurIndex(), 1);
        EXPECT_EQ(w->getStrengthenType(), 1);
        // The strengthening panel receives the index whichever side the piece is on. The side
        // shows in the checks that follow: a lit bag cell, or the picker's own selection.
        EXPECT_EQ(screen<fightNS::StrengthenEquipUIMediator>(19)->shownIndex(), 1);
        if (c.bagPiece) {
            EXPECT_TRUE(shown(w->bagCell(1)->m_mediator->m_lightSprite));
            EXPECT_FALSE(shown(w->bagCell(0)->m_mediator->m_lightSprite));
        } else {
            EXPECT_EQ(screen<fightNS::SelectEquipOnSelfUIMediator>(20)->curSelect(), 1);
        }
        townScreens()->releaseAll();
    }
}

// "close" is 48 x 48; a touch that moved 16 points on either axis fires nothing.
TEST_F(Workshop, ATouchEndingOnCloseClosesUnlessItMoved16Points) {
    // Half of the 48-point button is 24, so a touch moved by 16 still ends on it. The refusal
    // therefore comes from the distance moved and not from leaving the button. The limit holds per
    // axis and in both directions: 15 fires, 16 does not.
    const struct {
        const char* name;
        float dx, dy;
        bool closes;
    } cases[] = {{"still", 0, 0, true},   {"fifteenRight", 15, 0, true}, {"sixteenRight", 16, 0, false},
                 {"fifteenDown", 0, -15, true}, {"sixteenDown", 0, -16, false}, {"sixteenLeftUp", -16, 16, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipStrengthenUIMediator* w = open();
        ASSERT_NE(w, nullptr);
        const cocos2d::Vec2 at = worldOf(w->node("close"));
        KitSounds sounds(build_);
        began(at.x, at.y);
        moved(at.x + c.dx, at.y + c.dy);
        ended(at.x + c.dx, at.y + c.dy);
        frame();
        EXPECT_EQ(workshop() == nullptr, c.closes);
        EXPECT_EQ(sounds.started("fx/close"), c.closes ? 1 : 0);
        if (c.closes) {
            // Closing must also take the screens it opened with it. The false asks for an existing
            // screen without creating one, so the lookup cannot bring back what it checks.
            for (unsigned id : {19u, 20u, 21u, 149u}) EXPECT_EQ(townScreens()->getMediator(id, false), nullptr) << id;
        }
        townScreens()->releaseAll();
    }
}

TEST_F(Workshop, TheStarUpTabWhileLockedShowsTheNoticeAndKeepsTheTool) {
    auto& t = *fightNS::GameConfigData::getInstance();
    tagUISet starUp = tableRow<tagUISet>(33);
    starUp.openLevel = 40;
    // A quest of 0 means that only the level counts, so the notice uses text 387 with one number
    // and not text 386 with level and quest.
    starUp.openQuest = 0;
    setRows(t.m_UISet, {starUp});
    setRows(t.m_Chinese, {textRow(386, "level %d and quest %s"), textRow(387, "from level %d")});
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    // Remembered so that the end of the test can tell a view that was put back from one built
    // anew.
    cocos2d::Node* strengthening = viewOf(19);
    w->onUpStar();
    EXPECT_EQ(noticeText(), "from level 40");
    EXPECT_EQ(w->getStrengthenType(), 1);
    EXPECT_TRUE(selected(w->node("m_strengthen")));
    EXPECT_FALSE(selected(w->node("m_star")));
    EXPECT_EQ(strengthening->getParent(), w->node("m_nodeRight"));
    EXPECT_EQ(townScreens()->getMediator(21, false), nullptr);
    // Exactly the required level is enough; the tab opens at 40, not at 41.
    setAttr(fightNS::ATTR_LEVEL, 40);
    w->onUpStar();
    EXPECT_EQ(w->getStrengthenType(), 2);
    EXPECT_TRUE(selected(w->node("m_star")));
    EXPECT_FALSE(selected(w->node("m_strengthen")));
    EXPECT_TRUE(shown(w->node("m_HighUpstars")));
    EXPECT_FALSE(shown(w->node("m_HighStrengthen")));
    ASSERT_NE(viewOf(21), nullptr);
    EXPECT_EQ(viewOf(21)->getParent(), w->node("m_nodeRight"));
    // One child means that the strengthening view was taken out and not merely covered. Its screen
    // stays alive, which lets the way back reuse it.
    EXPECT_EQ(w->node("m_nodeRight")->getChildrenCount(), 1u);
    // Back to strengthening: the same panel's view comes back.
    w->onStrengthenClick();
    EXPECT_EQ(w->getStrengthenType(), 1);
    EXPECT_EQ(viewOf(19), strengthening);
    EXPECT_EQ(strengthening->getParent(), w->node("m_nodeRight"));
    EXPECT_EQ(viewOf(21)->getParent(), nullptr);
}

// Type 3 clears the index and the strengthening tab's mark, but brings no panel of its own: view
// 19 stays in the right node. The answer first selects piece 1 so that the reset to -1 can be
// seen.
TEST_F(Workshop, TheInheritanceSelectorClearsTheSelectionAndKeepsTheTool) {
    EquipStrengthenUIMediator* w = open();
    ASSERT_NE(w, nullptr);
    answer(4, {1});
    ASSERT_EQ(w->getCurIndex(), 1);
    w->onInheritanceClick();
    EXPECT_EQ(w->getCurIndex(), -1);
    EXPECT_EQ(w->getStrengthenType(), 3);
    EXPECT_EQ(viewOf(19)->getParent(), w->node("m_nodeRight"));
    EXPECT_FALSE(selected(w->node("m_strengthen")));
    EXPECT_FALSE(shown(w->node("m_HighStrengthen")));
}

// Rows 23, 24 and 93 frame the star-up tab, close and the level-up button once each; closing
// takes the overlay down and tells the tutorial once.
TEST_F(Workshop, ItsGuideRowsFrameTheirButtonsAndClosingFinishesTheStep) {
    // m_levelUpBtn is hidden right after opening, as the first test checks, yet row 93 must still
    // find and frame it.
    const struct {
        int posId;
        const char* node;
    } cases[] = {{23, "m_star"}, {24, "close"}, {93, "m_levelUpBtn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posId);
        EquipStrengthenUIMediator* w = open();
        ASSERT_NE(w, nullptr);
        fightNS::GuidePosition* row = fightNS::findGuidePosition(c.posId);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->call, nullptr);
        EXPECT_EQ(fightNS::guideScreenOf(*row), w);
        fightNS::GuiPareStruct guide;
        guide.circle = false;
        guide.offset = cocos2d::Vec2(2, 5);
        // The frame takes its width from the button and its height from the guide. Its origin is
        // still worked out from the button's own height, then shifted by the offset (2, 5), so 30
        // changes the size but not the position.
        guide.height = 30;
        EXPECT_TRUE(row->call(w, guide, c.posId));
        ASSERT_NE(w->guides().rectLayer, nullptr);
        cocos2d::Node* target = w->node(c.node);
        const cocos2d::Vec2 centre = worldOf(target);
        const cocos2d::Rect framed = w->guides().rectLayer->getObRect();
        EXPECT_FLOAT_EQ(framed.origin.x, centre.x - target->getContentSize().width / 2 + 2);
        EXPECT_FLOAT_EQ(framed.origin.y, centre.y - target->getContentSize().height / 2 + 5);
        EXPECT_FLOAT_EQ(framed.size.width, target->getContentSize().width);
        EXPECT_FLOAT_EQ(framed.size.height, 30);
        fightNS::GuideRectLayer* overlay = w->guides().rectLayer;
        // Closing drops the overlay, so the test holds a reference of its own; otherwise
        // getParent() below could read a freed object. The release after it balances this.
        overlay->retain();
        // Listening starts after the frame was raised, so the single 918 counted below belongs to
        // the closing.
        LocalPosts posts({918});
        w->onCloseClick();
        EXPECT_EQ(overlay->getParent(), nullptr);
        overlay->release();
        EXPECT_EQ(posts.of(918).size(), 1u);
        EXPECT_EQ(workshop(), nullptr);
    }
}

}  // namespace
