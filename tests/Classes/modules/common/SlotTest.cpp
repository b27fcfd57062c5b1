/*
 * Drives single cells without a scene's touch dispatch: the tests build a Slot, call its mediator
 * directly and read back rectangles, child nodes, positions and state. Expected numbers come from
 * the sample frames' sizes and from the item rows the fixture puts in place, so a change to either
 * moves them. Drawing is checked twice, on the node tree and, where pictures can be drawn, on
 * pixels. Tap checks pass points straight to isinTheSlot, whose first flag marks the end of a
 * touch.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GameConfigData.h"
#include "modules/common/Slot.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

using fightNS::Slot;

namespace {

// Gives null for a name no loaded sheet holds, which is what the fixture's load checks rely on.
cocos2d::SpriteFrame* named(const char* name) {
    return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

// The origin is the lower left corner. The checks are non-fatal, so a wrong rectangle reports each
// number that differs.
void expectRect(const cocos2d::Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.origin.x, x);
    EXPECT_FLOAT_EQ(r.origin.y, y);
    EXPECT_FLOAT_EQ(r.size.width, w);
    EXPECT_FLOAT_EQ(r.size.height, h);
}

// A name that fits is zero-padded by strncpy; a longer one is cut to leave the last byte as
// tableRow set it.
tagItemAttrSet item(int id, const char* icon, int kind = 0, int useRule = 0, int inset = 0) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    r.kind = kind;
    r.useRule = useRule;
    r.iconInset = inset;
    return r;
}

// Sample frames: "GreyFrame1.png" 64 x 64 grey (90, 90, 90), "item_potion.png" 40 x 40 red
// (200, 40, 40), "FrameGreen.png" 64 x 64 (0, 160, 0), "LightIconFrame.png" 80 x 80 white.
class SlotTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/CityPic.plist");
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/ItemAttr.plist");
        // The cases read the sheets' frames without looking: a sheet that did not load stops here.
        ASSERT_NE(named("FrameGreen.png"), nullptr) << "CityPic.plist did not load";
        ASSERT_NE(named("item_potion.png"), nullptr) << "ItemAttr.plist did not load";
    }
    // Slots are owned by the test; the scene only holds them.
    Slot* add(Slot* s) {
        // addChild takes its own reference, so it must come before the release of the one from
        // new; the other order would destroy the slot. Tests must not release a slot returned from
        // here.
        scene_->addChild(s);
        s->release();
        return s;
    }
    // Must stay declared before items_, whose initializer reads it; members are built in
    // declaration order, before SetUp runs.
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    // 78150 and 78251 differ only in id, and 78250 adds a use rule of 5, so the inset cases below
    // can tell id, kind and rule apart.
    TableRows<tagItemAttrSet> items_{t.m_ItemAttrSet, {item(89999, "item_potion.png"), item(70001, "nosuch.png"),
                                                         item(78150, "item_potion.png", 8),
                                                         item(78250, "item_potion.png", 8, 5),
                                                         item(78251, "item_potion.png", 8),
                                                         item(70002, "item_potion.png", 0, 0, 1)}};
};

TEST_F(SlotTest, EachConstructorGivesItsCellRectangleAndAHiddenHighlight) {
    auto* framed = new Slot(named("item_potion.png"), 13);
    EXPECT_EQ(framed->m_mediator->m_slotType, 13);
    EXPECT_EQ(framed->m_mediator->m_index, -1);
    EXPECT_EQ(framed->m_mediator->m_state, 0);
    EXPECT_EQ(framed->m_mediator->m_baseNode, framed);
    // Not yet positioned, the cell is centred on the origin: half of 40 on each side gives -20.
    expectRect(framed->m_mediator->m_rect, -20, -20, 40, 40);
    EXPECT_FLOAT_EQ(framed->m_mediator->m_lightSprite->getTextureRect().size.width, 40);
    // Moves the touch rectangle and the node together: 100 - 20 = 80 and 200 - 20 = 180.
    framed->reSetRectPosition(100, 200);
    expectRect(framed->m_mediator->m_rect, 80, 180, 40, 40);
    EXPECT_FLOAT_EQ(framed->getPositionX(), 100);
    framed->release();

    auto* plain = new Slot();
    expectRect(plain->m_mediator->m_rect, -32, -32, 64, 64);
    EXPECT_EQ(plain->m_mediator->m_slotType, 0);
    cocos2d::Sprite* light = plain->m_mediator->m_lightSprite;
    EXPECT_EQ(light->getParent(), plain);
    EXPECT_FLOAT_EQ(light->getTextureRect().size.width, 80);
    EXPECT_FALSE(light->isVisible());
    // Centres the larger highlight on the cell: (64 - 80) / 2 = -8, counted from its left edge
    // because its anchor is 0.
    EXPECT_FLOAT_EQ(light->getPositionX(), -8);
    EXPECT_FLOAT_EQ(light->getPositionY(), -8);
    EXPECT_FLOAT_EQ(light->getAnchorPoint().x, 0);
    plain->release();

    // A layout sprite 40 x 40 at (300, 200) anchored at (0.25, 1): box from (290, 160).
    cocos2d::Sprite* holder = cocos2d::Sprite::createWithSpriteFrame(named("item_potion.png"));
    // The box follows the anchor: 300 - 0.25 * 40 = 290 and 200 - 1 * 40 = 160.
    holder->setAnchorPoint(cocos2d::Vec2(0.25f, 1));
    holder->setPosition(cocos2d::Vec2(300, 200));
    scene_->addChild(holder);
    auto* over = new Slot(holder);
    EXPECT_EQ(over->m_mediator->m_baseNode, holder);
    // A cell laid over a sprite stays out of the node tree; the sprite carries the highlight, and
    // the test's release balances its new.
    EXPECT_EQ(over->getParent(), nullptr);
    EXPECT_FLOAT_EQ(over->getPositionX(), 300);
    expectRect(over->m_mediator->m_rect, 290, 160, 40, 40);
    EXPECT_EQ(over->m_mediator->m_lightSprite->getParent(), holder);
    over->release();
}

TEST_F(SlotTest, DrawnCellShowsIconOverItsQualityFrameAndClearsBackToTheBackground) {
    Slot* s = add(new Slot());
    s->reSetRectPosition(200, 200);  // the grey cell covers 168 to 232
    fightNS::SlotUIMediator* m = s->m_mediator;
    m->addIcon(70001, 2);  // a frame no sheet holds: the icon attaches with its empty frame
    EXPECT_EQ(m->m_iconSprite->getParent(), s);
    m->addIcon(89999, 2);
    EXPECT_EQ(m->m_iconSprite->getLocalZOrder(), 20);
    EXPECT_EQ(m->m_index, -1);
    // The two calls together leave one child on the icon, not two.
    m->addEquipColor(0);
    m->addEquipColor(5);
    EXPECT_EQ(m->m_iconSprite->getChildrenCount(), 1u);
    ASSERT_TRUE(render() || !drawing());
    // Without drawing, the test still passes on its node checks alone.
    if (drawing()) {
        savePicture("slot_icon_frame");
        EXPECT_TRUE(near(pixel(180, 180), 200, 40, 40));  // icon, 168 to 208
        EXPECT_TRUE(near(pixel(220, 220), 0, 160, 0));    // quality frame beyond the icon
        EXPECT_TRUE(near(pixel(240, 240), 0, 0, 0));      // outside the cell
    }

    m->ClearItemIcon();  // empty cell: the icon stays
    EXPECT_EQ(m->m_iconSprite->getParent(), s);
    // addIcon leaves the index at -1, which ClearItemIcon takes as an empty cell, so an index has
    // to be set before it detaches anything.
    m->m_index = 3;
    m->ClearItemIcon();
    EXPECT_EQ(m->m_iconSprite->getParent(), nullptr);
    EXPECT_EQ(m->m_iconSprite->getChildrenCount(), 0u);
    EXPECT_EQ(m->m_index, -1);
    ASSERT_TRUE(render() || !drawing());
    if (drawing()) {
        // Both points, red and green before, are back to the grey background.
        EXPECT_TRUE(near(pixel(180, 180), 90, 90, 90));
        EXPECT_TRUE(near(pixel(220, 220), 90, 90, 90));
    }

    m->addIcon(89999, 2);
    m->ClearItemIconIgnoreIndex();  // index already -1, detached all the same
    EXPECT_EQ(m->m_iconSprite->getParent(), nullptr);
    EXPECT_FLOAT_EQ(m->m_iconSprite->getTextureRect().size.width, 0);  // an empty sprite's
}

TEST_F(SlotTest, ItemIdsGetTwoFrameSpritesAndSomeAreInset) {
    struct Case {
        int id;
        unsigned frames;
        float x;
    } cases[] = {{89999, 2, 0}, {78150, 2, 7}, {78250, 2, 7}, {78251, 2, 0}, {70002, 2, 7},
                 {70001, 0, 0},   // no such frame: the icon only attaches
                 {99999999, 0, 0}, {12345, 0, 0}};  // no kind; equipment without a record
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh cell for each id keeps frames of an earlier case out of the child count.
        Slot* s = add(new Slot());
        fightNS::SlotUIMediator* m = s->m_mediator;
        m->addIconOutLineOrInLine(c.id);
        EXPECT_EQ(m->m_iconSprite->getParent(), s);
        EXPECT_EQ(m->m_iconSprite->getLocalZOrder(), 20);
        EXPECT_EQ(m->m_iconSprite->getChildrenCount(), c.frames);
        EXPECT_FLOAT_EQ(m->m_iconSprite->getPositionX(), c.x);
        if (c.frames == 2) {
            EXPECT_FLOAT_EQ(m->m_iconSprite->getTextureRect().size.width, 40);
            // The second frame undoes the icon's inset, 7 + -7 = 0, and so stays aligned with the
            // cell while the icon shifts.
            EXPECT_FLOAT_EQ(m->m_iconSprite->getChildren().at(1)->getPositionX(), -c.x);
        }
    }
}

TEST_F(SlotTest, CountStandsAtTheBottomRightAndIsShownWhole) {
    Slot* s = add(new Slot());
    fightNS::SlotUIMediator* m = s->m_mediator;
    m->addIcon(89999, 2);
    // The label is the icon's child, so this offset must be subtracted from its position for it to
    // stay put in the cell.
    m->m_iconSprite->setPosition(cocos2d::Vec2(7, 6));
    struct Case {
        int count;
        bool cross;
        const char* text;
        float scale;
        // Shrinking and the shift of 3 depend on the value, not the length: 1001 gets both, while
        // 1000 and the longer -123456789 get neither.
        float shift;
    } cases[] = {{1000, true, "x1000", 1.0f, 0}, {1001, true, "x1001", 0.7f, 3}, {5, false, "5", 1.0f, 0},
                 // beyond nine characters the whole number is shown
                 {1234567890, true, "x1234567890", 0.7f, 3}, {-123456789, false, "-123456789", 1.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Leaves the icon bare, so that child 0 can only be this case's label.
        m->m_iconSprite->removeAllChildrenWithCleanup(true);
        m->addCurItemNum(c.count, c.cross);
        ASSERT_EQ(m->m_iconSprite->getChildrenCount(), 1u);
        auto* label = dynamic_cast<cocos2d::Label*>(m->m_iconSprite->getChildren().at(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getLocalZOrder(), 1000);
        EXPECT_FLOAT_EQ(label->getScale(), c.scale);
        // right edge of the 64-wide cell, less the icon's offset
        const float w = label->getContentSize().width;
        // Whole pixels, and 0 when less than one is left: a width of 20.5 gives 43.5, cut to 43,
        // then 36 after the offset of 7. The width is the unscaled one.
        const float left = 64 - w >= 1 ? static_cast<float>(static_cast<int>(64 - w)) : 0.0f;
        EXPECT_FLOAT_EQ(label->getPositionX(), left - 7 + c.shift);
        EXPECT_FLOAT_EQ(label->getPositionY(), -6);
    }
}

TEST_F(SlotTest, ACountWiderThanItsCellStaysAtTheLeftEdge) {
    cocos2d::Sprite* holder = cocos2d::Sprite::createWithSpriteFrame(named("item_potion.png"));  // 40 wide
    scene_->addChild(holder);
    auto* s = new Slot(holder);
    s->m_mediator->addIcon(89999, 2);
    s->m_mediator->addCurItemNum(123456789, false);
    ASSERT_EQ(s->m_mediator->m_iconSprite->getChildrenCount(), 1u);
    cocos2d::Node* label = s->m_mediator->m_iconSprite->getChildren().at(0);
    // The expected position holds only if the text is at least as wide as the cell, so a narrower
    // font stops the test here.
    ASSERT_GE(label->getContentSize().width, 40);
    EXPECT_FLOAT_EQ(label->getPositionX(), 3);  // left edge, then 3 right for a count above 1000
    EXPECT_FLOAT_EQ(label->getPositionY(), 0);
    s->release();
}

TEST_F(SlotTest, ATapFiresOnlyWhenItBeganAndEndedInTheSameCell) {
    Slot* a = add(new Slot());
    Slot* b = add(new Slot());
    a->reSetRectPosition(100, 100);  // 68 to 132
    b->reSetRectPosition(300, 100);  // 268 to 332
    fightNS::SlotUIMediator* ma = a->m_mediator;
    fightNS::SlotUIMediator* mb = b->m_mediator;
    const cocos2d::Vec2 inA(100, 100), inB(300, 100);

    EXPECT_TRUE(ma->isinTheSlot(inA, false, false));
    EXPECT_EQ(ma->m_state, 1);
    EXPECT_FALSE(mb->isinTheSlot(inA, false, false));
    // The end goes to both cells: the first needs it to drop its pressed state although the point
    // lies outside it.
    EXPECT_FALSE(ma->isinTheSlot(inB, true, false));
    // The result tells only whether the point is inside; this cell says true yet fires nothing, as
    // no touch began in it.
    EXPECT_TRUE(mb->isinTheSlot(inB, true, false));
    EXPECT_EQ(ma->m_state, 0);
    EXPECT_EQ(ma->m_downCount + mb->m_downCount, 0);

    ma->isinTheSlot(inA, false, false);
    // Just inside the upper right corner at 132; the point at 133 below is just outside.
    EXPECT_TRUE(ma->isinTheSlot(cocos2d::Vec2(131, 131), true, false));
    EXPECT_EQ(ma->m_downCount, 1);
    EXPECT_EQ(ma->m_state, 0);
    EXPECT_FALSE(ma->isinTheSlot(cocos2d::Vec2(133, 100), true, false));

    // the grid's touch-ended with both flags fires once
    ma->isinTheSlot(inA, false, false);
    ma->isinTheSlot(inA, true, true);
    // One more than the single tap before, so the second flag does not add a firing of its own to
    // the one at the end of the touch.
    EXPECT_EQ(ma->m_downCount, 2);
}

}  // namespace
