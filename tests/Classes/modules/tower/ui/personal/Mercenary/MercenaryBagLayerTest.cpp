// The henchman bag widget from its sample layouts: the grid of 80-point slots (ten columns,
// four visible rows), the order of time-limited items, potions, chips and equipment, the empty
// slots that fill the view, a bag that shrinks and grows again, and the slot's count label.
#include <gtest/gtest.h>

#include <vector>

#include "OldHenchmenFixture.h"
#include "comm/ServerTimeManager.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryBagLayer.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryBagSlot.h"

namespace {

using fightNS::MercenaryBagLayer;
using fightNS::MercenaryEntryBagSlot;
using namespace oldhenchmen;

class HenchmanBagTest : public OldHenchmenTest {
protected:
    MercenaryBagLayer* widget() {
        MercenaryBagLayer* b = MercenaryBagLayer::create();
        if (b != nullptr) scene_->addChild(b);
        return b;
    }
    static int now() { return static_cast<int>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec()); }
    static std::vector<int> shownIds(MercenaryBagLayer* b) {
        std::vector<int> ids;
        for (MercenaryEntryBagSlot* s : b->getSlotList())
            if (s->isVisible() && !s->isEmpty()) ids.push_back(s->getItemId());
        return ids;
    }
    static int visibleSlots(MercenaryBagLayer* b) {
        int n = 0;
        for (MercenaryEntryBagSlot* s : b->getSlotList()) n += s->isVisible() ? 1 : 0;
        return n;
    }
    TableRows<tagItemAttrSet> items_{store().m_ItemAttrSet,
                                     {itemRow(78150, 1, 5), itemRow(78151, 1, 5), itemRow(91000, 0), itemRow(91001, 0),
                                      itemRow(78101, 1), itemRow(78102, 3)}};
    TableRows<tagMaChaiEquipSet> equips_{store().m_MaChaiEquipSet, {equipRow(92001, 2, 10), equipRow(92002, 2, 20),
                                                                   equipRow(92003, 3, 5), equipRow(92005, 4, 1)}};
};

TEST_F(HenchmanBagTest, AnEmptyBagFillsTheVisibleRowsWithEmptySlots) {
    MercenaryBagLayer* b = widget();
    ASSERT_NE(b, nullptr);
    b->reloadData();
    // (860 - 10 + 5) / 85 = 10 columns, 360 / 85 = 4 rows.
    ASSERT_EQ(b->getSlotList().size(), 40u);
    EXPECT_EQ(visibleSlots(b), 40);
    EXPECT_TRUE(shownIds(b).empty());
    EXPECT_EQ(b->getSlotList()[0]->getPosition(), cocos2d::Vec2(0, -10));
    EXPECT_EQ(b->getSlotList()[13]->getPosition(), cocos2d::Vec2(255, -95));
    EXPECT_EQ(b->scrollView()->getContentSize(), cocos2d::Size(860, 360));
    EXPECT_EQ(b->scrollView()->getContentOffset(), cocos2d::Vec2(0, 0));
    // After four rows y is -350: (5 + 40 + 20, 350 + 40).
    EXPECT_EQ(b->slotHolder()->getPosition(), cocos2d::Vec2(65, 390));
}

TEST_F(HenchmanBagTest, ItemsComeInTheirGroupsAndOrders) {
    const int t = now();
    bag({{78150, 1, t + 1}, {78151, 1, t}, {91000, 2, 0}, {91001, 0, 0}, {78101, 3, 0}, {78102, 0, 0}, {78103, 4, 0},
         {92001, 1, 0}, {92002, 1, 0}, {92003, 1, 0}, {92004, 1, 0}, {92005, 0, 0}});
    MercenaryBagLayer* b = widget();
    ASSERT_NE(b, nullptr);
    b->reloadData();
    // The time-limited item whose expiry is now is gone; potions and equipment of count 0 take
    // no slot, a chip of count 0 does; chips by quality (one without a row last), equipment by
    // quality then level; a piece without its row is not shown.
    EXPECT_EQ(shownIds(b), (std::vector<int>{78150, 91000, 78102, 78101, 78103, 92003, 92002, 92001}));
    EXPECT_EQ(visibleSlots(b), 40);
    MercenaryEntryBagSlot* zero = b->getSlotList()[2];
    EXPECT_FALSE(zero->countLabel()->isVisible());
    EXPECT_TRUE(zero->icon()->isVisible());
    EXPECT_TRUE(b->getSlotList()[1]->countLabel()->isVisible());
    EXPECT_EQ(text(b->getSlotList()[1]->countLabel()), "2");
}

TEST_F(HenchmanBagTest, AShrunkBagHidesSlotsAndAGrownOneShowsThemAgain) {
    std::vector<Grid> many;
    for (int i = 0; i < 55; ++i) many.push_back({78160 + i, 1, 0});
    bag(many);
    MercenaryBagLayer* b = widget();
    ASSERT_NE(b, nullptr);
    b->reloadData();
    EXPECT_EQ(visibleSlots(b), 55);  // more than the view: no empty slots
    // Six rows started: y = -10 - 5 x 85; content |y| + sh.
    EXPECT_EQ(b->scrollView()->getContentSize(), cocos2d::Size(860, 515));
    EXPECT_EQ(b->scrollView()->getContentOffset(), cocos2d::Vec2(0, -155));

    bag({{78160, 1, 0}, {78161, 1, 0}});
    b->reloadData();
    ASSERT_EQ(b->getSlotList().size(), 55u);
    EXPECT_EQ(visibleSlots(b), 40);
    EXPECT_EQ(b->scrollView()->getContentSize(), cocos2d::Size(860, 360));
    for (size_t i = 40; i < 55; ++i) {
        EXPECT_FALSE(b->getSlotList()[i]->isVisible()) << i;
        EXPECT_TRUE(b->getSlotList()[i]->isEmpty()) << i;
    }

    bag(many);
    b->reloadData();
    EXPECT_EQ(visibleSlots(b), 55);
    EXPECT_EQ(b->getSlotList()[54]->getItemId(), 78214);
}

TEST_F(HenchmanBagTest, TheCountShowsForAnyValueButZero) {
    MercenaryEntryBagSlot* s = MercenaryEntryBagSlot::create();
    ASSERT_NE(s, nullptr);
    scene_->addChild(s);
    s->setItem(78101);
    for (int count : {-3, 1, 0, 12}) {
        s->setNum(count);
        EXPECT_EQ(s->countLabel()->isVisible(), count != 0) << count;
        if (count != 0) {
            EXPECT_EQ(text(s->countLabel()), std::to_string(count));
        }
    }
    s->setSelected(true);
    EXPECT_TRUE(s->selectLight()->isVisible());
    s->setEmpty();
    EXPECT_TRUE(s->isEmpty());
    EXPECT_FALSE(s->icon()->isVisible());
    EXPECT_TRUE(s->selectLight()->isVisible());  // the selection is the screen's to clear
}

}  // namespace
