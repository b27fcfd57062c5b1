// The henchmen main screen (town 78) from its sample layout, opened as the combat-power
// screens open it: shown once the bag counts arrive and at once on a later opening, the close
// area, card taps and their movement limits, bag slot selection and tips, the data message,
// the line-up button and the two guide hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "OldHenchmenFixture.h"
#include "inc/GUILayer.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryBagLayer.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryBagSlot.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryListNode.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryFightingMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryListLayer.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTotalAttrMediator.h"
#include "modules/tower/ui/upFightNum/FightNumGrades.h"

namespace {

using fightNS::MercenaryEntryMediator;
using namespace oldhenchmen;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// World points of the sample layout (the view fills the window from its lower left corner).
const cocos2d::Vec2 kCard0(195, 400);
const cocos2d::Vec2 kSlot0(95, 430), kSlot1(180, 430);
const cocos2d::Vec2 kBagTab(620, 560), kFightButton(330, 65), kNowhere(480, 150);

class HenchmenScreenTest : public OldHenchmenTest {
protected:
    void SetUp() override {
        OldHenchmenTest::SetUp();
        TMessage::getInstance()->sendMsg(4, nullptr);  // a new game entry: the bag is asked for again
    }
    void TearDown() override {
        for (unsigned id : {74u, 83u, 82u, 79u, 90u, 78u}) town()->releaseMediator(id);
        OldHenchmenTest::TearDown();
    }
    MercenaryEntryMediator* screen() { return dynamic_cast<MercenaryEntryMediator*>(town()->getMediator(78, false)); }
    // As the combat-power screens open it; the bag answer follows.
    MercenaryEntryMediator* open(bool answer = true) {
        fightNS::openHenchmanEntry(scene_);
        if (answer) bag({});
        frames(12);
        return screen();
    }
    void touch(cocos2d::Vec2 from, cocos2d::Vec2 to) {
        began(from.x, from.y);
        if (from != to) moved(to.x, to.y);
        ended(to.x, to.y);
        frames(12);
    }
    void tapAt(cocos2d::Vec2 at) { touch(at, at); }
    // The tips layer takes the next touch to close the tip; the tests close it at once.
    static void closeTip() { town()->releaseMediator(74); }
    static bool touchable(MercenaryEntryMediator* s) { return s->getView()->isTouchEnabled(); }
};

TEST_F(HenchmenScreenTest, ShowsOnTheBagCountsAndAtOnceOnALaterOpening) {
    MercenaryEntryMediator* s = open(false);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(touchable(s));
    EXPECT_FALSE(shown(s->node("fightCap")));
    bag({});
    EXPECT_TRUE(touchable(s));
    EXPECT_TRUE(shown(s->node("fightCap")));
    EXPECT_EQ(text(s->node("fightCap")), "0");

    tapAt(cocos2d::Vec2(845, 510));  // in the close area, off the button
    EXPECT_FALSE(s->isVisiable());
    EXPECT_FALSE(s->isEnterByMainCity());
    // The bag was asked for already: no answer comes, and the screen shows anyway.
    fightNS::openHenchmanEntry(scene_);
    frames(12);
    EXPECT_TRUE(s->isVisiable());
    EXPECT_TRUE(touchable(s));
}

struct CloseCase {
    const char* name;
    cocos2d::Vec2 from, to;
    bool closes;
};

class CloseArea : public HenchmenScreenTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseArea, IsTheButtonsBoxMovedAndEnlarged) {
    const CloseCase& c = GetParam();
    MercenaryEntryMediator* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->isVisiable());
    touch(c.from, c.to);
    EXPECT_EQ(!s->isVisiable(), c.closes);
}

// The button's box is 870..920 x 535..585: the area 840..940 x 505..605.
INSTANTIATE_TEST_SUITE_P(Screen, CloseArea,
                         ::testing::Values(CloseCase{"lowerLeftCorner", {842, 507}, {842, 507}, true},
                                           CloseCase{"upperRightCorner", {938, 603}, {938, 603}, true},
                                           CloseCase{"theButtonItself", {895, 560}, {895, 560}, true},
                                           CloseCase{"leftOfTheArea", {838, 560}, {838, 560}, false},
                                           CloseCase{"aboveTheArea", {900, 607}, {900, 607}, false},
                                           CloseCase{"beganOutsideEndedInside", {800, 560}, {850, 560}, false},
                                           CloseCase{"beganInsideEndedOutside", {850, 560}, {800, 560}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TapCase {
    const char* name;
    float dx, dy;
    bool opens;
};

class CardTaps : public HenchmenScreenTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CardTaps, OpenTheDetailOnlyWithinTheMovementLimits) {
    const TapCase& c = GetParam();
    owned(101103, "Aka");
    collecting(101105, "Pale", 2, 10);
    MercenaryEntryMediator* s = open();
    ASSERT_NE(s, nullptr);
    BusLog posted({1201});
    touch(kCard0, kCard0 + cocos2d::Vec2(c.dx, c.dy));
    EXPECT_EQ(posted.count(1201), c.opens ? 1 : 0);
    EXPECT_EQ(s->isVisiable(), !c.opens);
    if (c.opens) {
        EXPECT_EQ(manager()->m_selected, 101103);
        EXPECT_EQ(manager()->currentId(), 101103);
        // The detail's redraw takes the mode from the record: an owned henchman shows in mode 0.
        EXPECT_EQ(manager()->m_detailMode, 0);
        EXPECT_NE(town()->getMediator(79, false), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, CardTaps,
                         ::testing::Values(TapCase{"still", 0, 0, true}, TapCase{"nineEachWay", 9, -9, true},
                                           TapCase{"tenAcross", 10, 0, false}, TapCase{"tenDown", 0, -10, false},
                                           TapCase{"sixteenUp", 0, 16, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HenchmenScreenTest, ACollectingCardOpensTheDetailInModeOne) {
    owned(101103, "Aka");
    collecting(101105, "Pale", 2, 10);
    ASSERT_NE(open(), nullptr);
    // One owned card, the divider 130 lower, the collecting card a row below it: the content is
    // 380 high, its top in view.
    tapAt(cocos2d::Vec2(195, 150));
    EXPECT_EQ(manager()->m_selected, 101105);
    EXPECT_EQ(manager()->m_detailMode, 1);
}

TEST_F(HenchmenScreenTest, TheDataMessageWritesCapacityAndRedDotAndBringsBackTheList) {
    fightNS::_MercenaryInfo* a = owned(101103, "Aka");
    a->fightingCapacity = 120;
    fightNS::_MercenaryInfo* b = owned(101104, "Pale");
    b->fightingCapacity = 80;
    fightNS::_MercenaryInfo* c = owned(101106, "Kuro");
    c->fightingCapacity = 7;
    manager()->m_support[0] = 101103;
    manager()->m_support[2] = 101106;
    MercenaryEntryMediator* s = open();
    ASSERT_NE(s, nullptr);
    tapAt(kBagTab);
    EXPECT_FALSE(shown(s->listContainer()));
    EXPECT_TRUE(shown(s->bagContainer()));
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_EQ(text(s->node("fightCap")), "127");
    EXPECT_TRUE(shown(s->node("red")));  // slot 2 (level 10) is open and empty, Pale is free
    EXPECT_TRUE(shown(s->listContainer()));
    EXPECT_FALSE(shown(s->bagContainer()));
    EXPECT_TRUE(shown(s->node("mazai_high")));
    EXPECT_FALSE(shown(s->node("bag_high")));

    manager()->m_support[1] = 101104;
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_FALSE(shown(s->node("red")));  // slot 4 opens at 31
    EXPECT_EQ(text(s->node("fightCap")), "207");
}

TEST_F(HenchmenScreenTest, TheDataMessageWithoutAnOpenerRedrawsButDoesNotShow) {
    MercenaryEntryMediator* s = open();
    ASSERT_NE(s, nullptr);
    tapAt(cocos2d::Vec2(845, 510));
    ASSERT_FALSE(s->isVisiable());
    owned(101103, "Aka")->fightingCapacity = 5;
    manager()->m_support[0] = 101103;
    TMessage::getInstance()->sendMsg(1222, nullptr);
    frames(12);
    EXPECT_EQ(text(s->node("fightCap")), "5");
    EXPECT_FALSE(s->isVisiable());
}

TEST_F(HenchmenScreenTest, ABagSlotTapSelectsItAndOpensItsTip) {
    TableRows<tagItemAttrSet> items{store().m_ItemAttrSet, {itemRow(78101, 1), itemRow(78102, 2)}};
    bag({{78101, 3, 0}, {78102, 1, 0}});
    MercenaryEntryMediator* s = open(false);
    ASSERT_NE(s, nullptr);
    bag({{78101, 3, 0}, {78102, 1, 0}});
    frames(12);
    tapAt(kBagTab);
    fightNS::MercenaryBagLayer* b = s->bagLayer();
    ASSERT_NE(b, nullptr);
    fightNS::MercenaryEntryBagSlot* first = b->getSlotList()[0];
    ASSERT_EQ(first->getItemId(), 78102);  // the higher quality first
    const size_t tips = s->tipsParent()->getChildrenCount();
    tapAt(kSlot0);
    EXPECT_TRUE(first->isSelected());
    EXPECT_GT(s->tipsParent()->getChildrenCount(), tips);
    closeTip();
    tapAt(kSlot0);
    EXPECT_TRUE(first->isSelected());
    closeTip();
    tapAt(kSlot1);
    closeTip();
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(b->getSlotList()[1]->isSelected());
    began(kNowhere.x, kNowhere.y);
    EXPECT_FALSE(b->getSlotList()[1]->isSelected());
    ended(kNowhere.x, kNowhere.y);
    // A drag of 16 points scrolls: no selection.
    touch(kSlot0, kSlot0 + cocos2d::Vec2(0, -16));
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(town()->getMediator(74, false), nullptr);
}

TEST_F(HenchmenScreenTest, ASlotTipOpenedWhileOneIsShownIsDropped) {
    TableRows<tagItemAttrSet> items{store().m_ItemAttrSet, {itemRow(78101, 1), itemRow(78102, 2)}};
    bag({{78101, 3, 0}, {78102, 1, 0}});
    MercenaryEntryMediator* s = open(false);
    ASSERT_NE(s, nullptr);
    bag({{78101, 3, 0}, {78102, 1, 0}});
    frames(12);
    tapAt(kBagTab);
    ASSERT_NE(s->bagLayer(), nullptr);
    const size_t none = s->tipsParent()->getChildrenCount();
    tapAt(kSlot0);
    const size_t one = s->tipsParent()->getChildrenCount();
    ASSERT_GT(one, none);
    // The tips layer holds the first panel and takes no second one.
    auto* controller = dynamic_cast<fightNS::MercenaryEntryControllor*>(s->getControler());
    ASSERT_NE(controller, nullptr);
    controller->onTouchSlotHandler(s->bagLayer()->getSlotList()[1]);
    EXPECT_EQ(s->tipsParent()->getChildrenCount(), one);
    closeTip();
    EXPECT_EQ(s->tipsParent()->getChildrenCount(), none);
}

TEST_F(HenchmenScreenTest, TheLineUpButtonOpensTheLineUp) {
    MercenaryEntryMediator* s = open();
    ASSERT_NE(s, nullptr);
    BusLog posted({1204});
    tapAt(kFightButton);
    EXPECT_EQ(posted.count(1204), 1);
    auto* lineUp = dynamic_cast<fightNS::MercenaryFightingMediator*>(town()->getMediator(82, false));
    ASSERT_NE(lineUp, nullptr);
    EXPECT_TRUE(lineUp->isVisiable());
}

TEST_F(HenchmenScreenTest, TheTotalsAndHelpButtonsOpenTheirPopups) {
    MercenaryEntryMediator* s = open();
    ASSERT_NE(s, nullptr);
    tapAt(cocos2d::Vec2(500, 65));
    auto* totals = dynamic_cast<fightNS::MercenaryTotalAttrMediator*>(town()->getMediator(90, false));
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->getTarget(), scene_);
    EXPECT_TRUE(totals->isVisiable());
    town()->releaseMediator(90);
    frames(20);  // the popup's closing effect takes touches while it runs
    tapAt(cocos2d::Vec2(835, 560));
    auto* help = dynamic_cast<fightNS::CommonHelpMediator*>(town()->getMediator(134, false));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getHelpDataId(), 4);
    town()->releaseMediator(134);
}

TEST_F(HenchmenScreenTest, TheListHookTakesTheFavouriteOrTheFirstCardAndRefusesACollectingOne) {
    fightNS::GuiPareStruct step;
    MercenaryEntryMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->ClickFistRecuritableGuide(step));  // no cards

    recruitable(101102, "R");
    owned(101101, "Fav");
    TMessage::getInstance()->sendMsg(1222, nullptr);
    // The favourite is the second card: lower left corner (480 - 140, 400 - 60).
    EXPECT_EQ(s->getFistRecuritablePos(step), cocos2d::Rect(340, 340, 280, 120));
    step.width = 50;
    step.height = 40;
    EXPECT_EQ(s->getFistRecuritablePos(step), cocos2d::Rect(340, 340, 50, 40));
    EXPECT_TRUE(s->ClickFistRecuritableGuide(step));
    EXPECT_TRUE(s->guides().rectLayer || s->guides().layer);

    clearManager();
    collecting(101105, "C", 1, 10);
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_EQ(s->getFistRecuritablePos(step), cocos2d::Rect());
    EXPECT_FALSE(s->ClickFistRecuritableGuide(step));
}

TEST_F(HenchmenScreenTest, TheSupportHookFramesTheLineUpButtonAndTheButtonRemovesIt) {
    MercenaryEntryMediator* s = open();
    ASSERT_NE(s, nullptr);
    fightNS::GuiPareStruct step;
    // Anchored at its lower left for the reading, the 150 x 56 button starts at its position.
    EXPECT_EQ(s->getSupportButtonPos(step), cocos2d::Rect(330, 65, 150, 56));
    EXPECT_EQ(s->node("fightBtn")->getAnchorPoint(), cocos2d::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(s->ClickSupportButtonGuide(step));
    EXPECT_TRUE(s->guides().rectLayer || s->guides().layer);
    BusLog posted({918});
    tapAt(kFightButton);
    EXPECT_EQ(posted.count(918), 1);
    EXPECT_FALSE(s->guides().rectLayer || s->guides().layer);
}

}  // namespace

namespace {

TEST_F(HenchmenScreenTest, DrawsTheListCardAndTheBagSlots) {
    TableRows<tagItemAttrSet> items{store().m_ItemAttrSet, {itemRow(78101, 1)}};
    owned(101103, "Aka");
    bag({{78101, 3, 0}});
    MercenaryEntryMediator* s = open(false);
    ASSERT_NE(s, nullptr);
    bag({{78101, 3, 0}});
    frames(12);
    if (!render()) GTEST_SKIP() << "drawing is off";
    savePicture("henchmen_old_list");
    // The card's background 130 left and 55 below its centre.
    EXPECT_TRUE(near(pixel(65, 345), 82, 74, 112));
    tapAt(kBagTab);
    ASSERT_TRUE(render());
    savePicture("henchmen_old_bag");
    EXPECT_TRUE(near(pixel(static_cast<int>(kSlot0.x), static_cast<int>(kSlot0.y)), 110, 70, 190));  // the chip's icon
    EXPECT_TRUE(near(pixel(static_cast<int>(kSlot1.x), static_cast<int>(kSlot1.y) - 35), 58, 52, 80));  // an empty slot
}

}  // namespace
