// The item detail popups over the character panel (towns 5, 6 and 7): what each builds, its
// touches, how it shows and hides beside the panel, and "onReturn".
#include <gtest/gtest.h>

#include <string>

#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "inc/GUILayer.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEquipInfoUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEquipinfoFromBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalItemInfoUIMediator.h"
#include "support/ScreenFixture.h"

namespace {

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

class ItemDetailPopupTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so this check
        // keeps the panel from being built on a scene that may not be there.
        if (HasFatalFailure()) return;
        // The panel is registered on the scene before any popup, because open() hangs every popup
        // on the panel's view.
        panel_ = dynamic_cast<fightNS::PersonalEuipUIMediator*>(town()->getMediator(2, true));
        panel_->registerTarget(scene_);
    }
    void TearDown() override {
        // The manager is a singleton that outlives each test, so its mediators are released here,
        // before the base class tears the screen down.
        town()->releaseAll();
        ScreenTest::TearDown();
    }
    // T may be a concrete mediator or the shared base ItemDetailPopup. A wrong type yields null
    // and a non-fatal failure, so callers assert again before using the result.
    template <class T>
    T* open(unsigned int id) {
        auto* popup = dynamic_cast<T*>(town()->getMediator(id, true));
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr) popup->registerTarget(panel_->getView());
        return popup;
    }

    fightNS::PersonalEuipUIMediator* panel_ = nullptr;
};

TEST_F(ItemDetailPopupTest, EquipmentDetailsHoldAColumnOfThirtyCellsATapIgnores) {
    auto* popup = open<fightNS::PersonalEquipInfoUIMediator>(5);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getContainer(), nullptr);
    // Thirty cells at a step of 75 give 2250. Centres run from 2220 for cell 0 down to 2220 - 75 x
    // 29 = 45 for the last.
    EXPECT_FLOAT_EQ(popup->getContainer()->getContentSize().height, 2250);
    ASSERT_EQ(popup->getSlots().size(), 30u);
    for (int i = 0; i < 30; ++i) {
        const fightNS::Slot* slot = popup->getSlots()[i];
        EXPECT_FLOAT_EQ(slot->getPositionX(), 40) << i;
        EXPECT_FLOAT_EQ(slot->getPositionY(), 2220 - 75 * i) << i;
        EXPECT_EQ(slot->m_mediator->m_slotType, 12);
        // The touch rectangle must hold the cell's own position, so it is in the container's
        // coordinates: cell 1 is tested at (40, 2145).
        EXPECT_TRUE(slot->m_mediator->m_rect.containsPoint(cocos2d::Vec2(40, 2220 - 75 * i))) << i;
    }
    EXPECT_TRUE(popup->getView()->isTouchEnabled());
}

TEST_F(ItemDetailPopupTest, ItemDetailsBuildTheirCellOverTheLayoutsPicture) {
    auto* popup = open<fightNS::PersonalItemInfoUIMediator>(7);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getSlot(), nullptr);
    // Compares pointers: the cell must use the layout's own node as its base, not a new one.
    EXPECT_EQ(popup->getSlot()->m_mediator->m_baseNode, popup->node("m_itemSlot"));
    EXPECT_NE(popup->getName(), nullptr);
    EXPECT_NE(popup->getText(), nullptr);
    EXPECT_TRUE(popup->getView()->isTouchEnabled());
}

TEST_F(ItemDetailPopupTest, EquipmentFromTheBagTakesThePanelsPlaceWhileItShows) {
    auto* popup = open<fightNS::PersonalEquipinfoFromBagUIMediator>(6);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->node("m_selfEquip")->isVisible());
    ASSERT_NE(popup->getSlot(), nullptr);
    EXPECT_EQ(popup->getSlot()->m_mediator->m_baseNode, popup->node("m_Equip"));
    EXPECT_NE(popup->getName(), nullptr);
    EXPECT_FALSE(popup->getView()->isTouchEnabled()) << "its start leaves the touches off";
    // Showing the popup switches its touches on and hides the panel; hiding it brings the panel
    // back.
    popup->setVisible(true);
    EXPECT_TRUE(popup->isVisiable());
    EXPECT_TRUE(popup->getView()->isTouchEnabled());
    EXPECT_FALSE(panel_->getView()->isVisible());
    popup->setVisible(false);
    EXPECT_FALSE(popup->isVisiable());
    EXPECT_TRUE(panel_->getView()->isVisible());
}

TEST_F(ItemDetailPopupTest, ReturnHidesEachPopupAndShowsThePanel) {
    for (unsigned int id : {5u, 6u, 7u}) {
        auto* popup = open<fightNS::ItemDetailPopup>(id);
        ASSERT_NE(popup, nullptr) << id;
        popup->setVisible(true);
        // Hidden by hand for every id, so that the panel being visible at the end can only come
        // from "onReturn".
        panel_->getView()->setVisible(false);
        popup->getView()->getDispatcher()->dispatchEventWith("onReturn");
        EXPECT_FALSE(popup->isVisiable()) << id;
        // Popups 5 and 7 start with touches on, so hiding has to switch them off.
        EXPECT_FALSE(popup->getView()->isTouchEnabled()) << id;
        EXPECT_TRUE(panel_->getView()->isVisible()) << id;
    }
}

}  // namespace
