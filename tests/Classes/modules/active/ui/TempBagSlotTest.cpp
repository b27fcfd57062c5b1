// One cell of the temporary bag: an item's icon from its row, its count, the quality frame
// behind the icon, a missing row and a reused cell.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GameConfigData.h"
#include "modules/active/ui/TempBagUI/TempBagSlot.h"
#include "modules/common/IconManager.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

using fightNS::TempBagSlot;

namespace {

// Drives one TempBagSlot through setItem, setNum and setEmpty and reads the outcome back from its
// named child nodes. The fixture fills the item, equipment and pet tables with a few rows, so an
// id leads to a table by its range and to a picture by its row's icon name. withIcon builds those
// rows; textOf and shows reduce a node to a string or a yes/no that the tests compare. SetUp loads
// the sprite sheet first, then creates the slot and hangs it on the fixture's scene.
template <class T>
T withIcon(int id, const char* icon) {
    T r = tableRow<T>(id);
    // Copies at most sizeof(r.icon) - 1 bytes, so the last byte stays as tableRow left it.
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    return r;
}

std::string textOf(cocos2d::Node* n) {
    auto* l = dynamic_cast<cocos2d::Label*>(n);
    return l != nullptr ? l->getString() : "<none>";
}

bool shows(cocos2d::Node* n, const char* frameName) {
    auto* s = dynamic_cast<cocos2d::Sprite*>(n);
    cocos2d::SpriteFrame* f = fightNS::IconManager::getInstance()->getSpriteFrameByName(frameName);
    // A node that is no sprite and a frame name the icon manager doesn't know both give false, so
    // a missing picture fails a test instead of crashing it.
    return s != nullptr && f != nullptr && s->isFrameDisplayed(f);
}

class TempBagSlotTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before scene_ is used.
        if (HasFatalFailure()) return;
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/EquipAttr.plist");
        slot_ = TempBagSlot::create();
        ASSERT_NE(slot_, nullptr);
        scene_->addChild(slot_);
    }
    static tagPetItemSet bone() {
        tagPetItemSet r = withIcon<tagPetItemSet>(105001, "pet_bone.png");
        r.quality = 3;
        return r;
    }
    // Must stay above the TableRows members: members are initialised in declaration order, and
    // their initialisers read t.
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    static tagItemAttrSet piece() {
        tagItemAttrSet r = withIcon<tagItemAttrSet>(70002, "item_potion.png");
        r.kind = 8;
        r.quality = 2;
        return r;
    }
    TableRows<tagItemAttrSet> items_{t.m_ItemAttrSet, {withIcon<tagItemAttrSet>(70001, "item_potion.png"), piece()}};
    TableRows<tagEquipAttrSet> equips_{t.m_EquipAttrSet, {withIcon<tagEquipAttrSet>(10001, "equip_sword.png")}};
    TableRows<tagPetItemSet> pets_{t.m_PetItemSet, {bone()}};
    TempBagSlot* slot_ = nullptr;
};

TEST_F(TempBagSlotTest, AFilledSlotShowsItsRowsIconAndCountOverTheQualityFrame) {
    slot_->setItem(70001);
    slot_->setNum(3);
    EXPECT_TRUE(slot_->node("icon")->isVisible());
    EXPECT_TRUE(shows(slot_->node("icon"), "item_potion.png"));
    EXPECT_TRUE(slot_->node("num")->isVisible());
    EXPECT_EQ(textOf(slot_->node("num")), "3");
    EXPECT_FALSE(slot_->node("light")->isVisible());
    // From back to front the order is fame, quality sprite, icon: with the icon at z, they lie at
    // z - 2 and z - 1.
    const int iconZ = slot_->node("icon")->getLocalZOrder();
    EXPECT_EQ(slot_->qualitySprite()->getLocalZOrder(), iconZ - 1);
    EXPECT_EQ(slot_->node("fame")->getLocalZOrder(), iconZ - 2);
    EXPECT_EQ(slot_->qualitySprite()->getParent(), slot_->node("icon")->getParent());
    // The size of a slot is its frame's.
    EXPECT_EQ(slot_->getContentSize().width, slot_->node("fame")->getContentSize().width);

    slot_->setNum(0);
    EXPECT_FALSE(slot_->node("num")->isVisible());
}

// A piece's frame is drawn over its icon; its count is drawn over that frame.
TEST_F(TempBagSlotTest, APiecesCountLiesOverTheFrameOverItsIcon) {
    slot_->setItem(70002);
    slot_->setNum(5);
    cocos2d::Node* num = slot_->node("num");
    // Local z-orders compare only between children of one parent, so the common parent is required
    // before the order is checked.
    ASSERT_EQ(num->getParent(), slot_->qualitySprite()->getParent());
    EXPECT_GT(slot_->qualitySprite()->getLocalZOrder(), slot_->node("icon")->getLocalZOrder());
    EXPECT_GT(num->getLocalZOrder(), slot_->qualitySprite()->getLocalZOrder());
}

TEST_F(TempBagSlotTest, EachRangeReadsItsOwnTable) {
    slot_->setItem(10001);
    EXPECT_TRUE(shows(slot_->node("icon"), "equip_sword.png"));
    slot_->setItem(105001);
    EXPECT_TRUE(shows(slot_->node("icon"), "pet_bone.png"));
    // A pet item's piece hangs on its icon.
    EXPECT_EQ(slot_->node("icon")->getChildrenCount(), 1u);
}

TEST_F(TempBagSlotTest, AnItemWithoutARowKeepsThePictureBefore) {
    slot_->setItem(70001);
    slot_->setNum(3);
    // 70999 has no row: the icon and count of 70001 stay, yet getItemId already gives the new id.
    slot_->setItem(70999);
    EXPECT_TRUE(shows(slot_->node("icon"), "item_potion.png"));
    EXPECT_TRUE(slot_->node("num")->isVisible());
    EXPECT_EQ(textOf(slot_->node("num")), "3");
    EXPECT_EQ(slot_->getItemId(), 70999);
}

// A slot reused for another item keeps nothing of the pet item it showed.
TEST_F(TempBagSlotTest, AReusedSlotDropsThePetPieceOfTheItemBefore) {
    slot_->setItem(105001);
    ASSERT_EQ(slot_->node("icon")->getChildrenCount(), 1u);
    slot_->setItem(70001);
    EXPECT_EQ(slot_->node("icon")->getChildrenCount(), 0u);
}

TEST_F(TempBagSlotTest, EmptyingHidesTheItemAndClearsTheQualityFrame) {
    // Taken before the first setItem, so it is the frame's untouched state that setEmpty has to
    // bring back.
    const cocos2d::Rect bare = slot_->qualitySprite()->getTextureRect();
    slot_->setItem(10001);
    slot_->setNum(2);
    slot_->setEmpty();
    EXPECT_TRUE(slot_->isEmpty());
    EXPECT_EQ(slot_->getNum(), 0);
    for (const char* name : {"icon", "num", "light"}) EXPECT_FALSE(slot_->node(name)->isVisible()) << name;
    EXPECT_EQ(slot_->qualitySprite()->getTextureRect().size.width, bare.size.width);
    EXPECT_EQ(slot_->qualitySprite()->getChildrenCount(), 0u);
}

}  // namespace
