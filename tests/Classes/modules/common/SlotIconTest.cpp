/*
 * Checks which picture, position and index an item cell ends up with when it is filled from a bag
 * entry, from a configuration id or with an animated stone. The fixture installs table rows, loads
 * the sprite sheets and fills the player's bag, then puts a Slot in the scene. Tests call the
 * slot's mediator directly and read its icon sprite and m_index, comparing frames by texture and
 * rectangle. The bag and the tables are shared through singletons, so whatever a test adds has to
 * be removed afterwards. Refused or failed fills are recognised by an unchanged picture and by the
 * captured log.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "KitLog.h"
#include "modules/common/Slot.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

using fightNS::Slot;

namespace {

cocos2d::SpriteFrame* named(const char* name) {
    return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

// Whether the sprite shows that frame of the cache (same picture, same rectangle).
bool showing(cocos2d::Sprite* s, cocos2d::SpriteFrame* f) {
    // A null frame counts as not shown, so a name missing from the cache fails the check instead
    // of crashing. The rectangle matters because frames packed in one sheet share a texture.
    return f && s->getTexture() == f->getTexture() && s->getTextureRect() == f->getRect();
}
// A snapshot for proving that a call left the picture alone. The texture pointer is kept for
// comparison and not owned.
struct Look {
    cocos2d::Texture2D* texture;
    cocos2d::Rect rect;
};
Look lookOf(cocos2d::Sprite* s) { return {s->getTexture(), s->getTextureRect()}; }
bool same(const Look& a, const Look& b) { return a.texture == b.texture && a.rect == b.rect; }

// Serves any row type whose icon is a char array. The copy is bounded by sizeof, which would
// measure a pointer instead of the text if the field were one.
template <class T>
T iconRow(int id, const char* icon) {
    T r = tableRow<T>(id);
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    return r;
}

// The kind affects placement: 78150 with kind 8 is drawn inset at (7, 6), while 70001 with kind 0
// stays at (0, 0).
tagItemAttrSet item(int id, const char* icon, int kind) {
    tagItemAttrSet r = iconRow<tagItemAttrSet>(id, icon);
    r.kind = kind;
    return r;
}

tagMinggeSet stone(int id, int level, const char* icon) {
    tagMinggeSet r = iconRow<tagMinggeSet>(id, icon);
    r.level = level;
    return r;
}

// Id 0 marks an empty place: the worn stone built as held(0, 0, 0) leaves the cell unfilled. Both
// position fields get the same value.
fightNS::MinggeBase held(uint32_t id, int level, uint32_t pos) {
    fightNS::MinggeBase s;
    s.id = id;
    s.level = level;
    s.pos = s.pos2 = pos;
    return s;
}

// Builds a row that has no picture of its own but points to an avatar row, so finding its icon
// takes two lookups and either can fail.
template <class T>
T withAvatar(int id, int avatarId) {
    T r = tableRow<T>(id);
    r.avatarId = avatarId;
    return r;
}

// The bag: equipment [10001], items [70001, 78150 (type 8)], worn equipment 10002 at 2, a
// hunted stone at 4, a bag stone at 1 whose picture is missing, worn stones: none at 0, one at 3.
class SlotIcons : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The sheets must be in the cache before a cell is filled, because both the cell and the
        // expectations find frames by name.
        for (const char* sheet : {"ui/allplist/CityPic.plist", "ui/allplist/EquipAttr.plist", "ui/allplist/ItemAttr.plist",
                                  "ui/allplist/MingGicon.plist"})
            cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
        fightNS::EquipInfo e;
        e.id = 10001;
        bag->AddEquipItem(e);
        fightNS::ItemBase i;
        i.id = 70001;
        bag->AddBagItem(i);
        i.id = 78150;
        bag->AddBagItem(i);
        e.id = 10002;
        // Worn equipment is asked for by this index and not by its place in the list: it is the
        // single worn entry, yet it is found at 2.
        e.index = 2;
        bag->AddUsedEquipItem(e);
        // Stones are likewise found by position. The one hunted stone answers to index 4, and the
        // second worn stone to index 3.
        bag->AddLieMinggeItem(held(8100, 1, 4));
        bag->AddMinggeItem(held(8101, 2, 1));
        bag->AddUsedMinggeItem(held(0, 0, 0));
        bag->AddUsedMinggeItem(held(8100, 1, 3));
        // new leaves the fixture one reference and addChild gives the scene another. TearDown
        // releases the fixture's own, and the scene lets go of the other.
        slot_ = new Slot();
        scene_->addChild(slot_);
    }
    void TearDown() override {
        slot_->release();
        // The bag belongs to a singleton, so each of the six lists filled in SetUp is emptied;
        // leftovers would shift the indexes the next test relies on.
        fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
        bag->ClearEquipItem();
        bag->ClearBagItem();
        bag->ClearUsedEquipItem();
        bag->ClearLieMingItem();
        bag->ClearMinggeItem();
        bag->ClearUsedMinggeItem();
        ScreenTest::TearDown();
    }
    fightNS::SlotUIMediator& cell() { return *slot_->m_mediator; }
    cocos2d::Sprite* icon() { return cell().m_iconSprite; }

    // Must stay above the tables: members are initialised in declaration order and each of them
    // uses t. As members, the rows are in place before SetUp runs and are removed after TearDown.
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    TableRows<tagEquipAttrSet> equips_{t.m_EquipAttrSet, {iconRow<tagEquipAttrSet>(10001, "equip_sword.png"),
                                                           iconRow<tagEquipAttrSet>(10002, "equip_armour.png")}};
    TableRows<tagItemAttrSet> items_{t.m_ItemAttrSet, {item(70001, "item_potion.png", 0), item(78150, "item_scroll.png", 8)}};
    TableRows<tagMinggeSet, ResMultiMapTempete> stones_{t.m_MinggeSet, {stone(8100, 1, "stone_blue.png"),
                                                                         stone(8101, 2, "no_such_stone.png")}};
    Slot* slot_ = nullptr;
};

struct BagIconCase {
    const char* name;
    // The kind selects the source: 0 and 1 bag equipment, 2 bag items, 3 worn equipment, 4 hunted
    // stones, 5 bag stones, 6 worn stones. The index is a list place for the bag's equipment and
    // items, and a position for the rest.
    int kind, index;
    const char* frame;  // null: the frame stays
    // -1 means the cell stayed empty, in which case the icon must not be attached either.
    int indexAfter;
    float x, y;         // icon position
};

class BagIcons : public SlotIcons, public ::testing::WithParamInterface<BagIconCase> {};

TEST_P(BagIcons, ABagEntrysPictureFillsTheCell) {
    const BagIconCase& c = GetParam();
    const Look before = lookOf(icon());
    cell().addItemIcon(c.index, c.kind);
    EXPECT_TRUE(c.frame ? showing(icon(), named(c.frame)) : same(lookOf(icon()), before));
    EXPECT_EQ(cell().m_index, c.indexAfter);
    EXPECT_EQ(icon()->getParent() != nullptr, c.indexAfter != -1);
    // The z order is checked just for a filled cell, since an empty one never attached its icon.
    if (c.indexAfter != -1) {
        EXPECT_EQ(icon()->getLocalZOrder(), 20);
    }
    EXPECT_FLOAT_EQ(icon()->getPositionX(), c.x);
    EXPECT_FLOAT_EQ(icon()->getPositionY(), c.y);
}

// Bag equipment holds one entry, so index 1 is past the end and gives -1. Item index 1 is 78150,
// hence the inset. Bag stone 8101 names a picture that is not in the cache and falls back to
// "8001.png". Kind 7 changes no picture but still attaches the icon and stores index 0.
INSTANTIATE_TEST_SUITE_P(Kinds, BagIcons, ::testing::Values(
    BagIconCase{"bagEquipment", 0, 0, "equip_sword.png", 0, 0, 0},
    BagIconCase{"bagEquipmentToo", 1, 0, "equip_sword.png", 0, 0, 0},
    BagIconCase{"bagEquipmentPastTheList", 0, 1, nullptr, -1, 0, 0},
    BagIconCase{"bagItem", 2, 0, "item_potion.png", 0, 0, 0},
    BagIconCase{"smallFragmentSitsInset", 2, 1, "item_scroll.png", 1, 7, 6},
    BagIconCase{"wornEquipment", 3, 2, "equip_armour.png", 2, 0, 0},
    BagIconCase{"huntedStone", 4, 4, "stone_blue.png", 4, 0, 0},
    BagIconCase{"bagStoneWithoutPicture", 5, 1, "8001.png", 1, 0, 0},
    BagIconCase{"noBagStoneThere", 5, 9, nullptr, -1, 0, 0},
    BagIconCase{"wornStoneNone", 6, 0, nullptr, -1, 0, 0},
    BagIconCase{"wornStone", 6, 3, "stone_blue.png", 3, 0, 0},
    BagIconCase{"otherKindsKeepTheFrame", 7, 0, nullptr, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotIcons, AnItemsTwoFramesFollowTheInset) {
    cell().addItemIcon(1, 2);
    // The icon itself sits at (7, 6) for this item, so frames at (-7, -6) inside it land back on
    // the cell's origin: 7 - 7 = 0 and 6 - 6 = 0.
    ASSERT_EQ(icon()->getChildrenCount(), 2u);
    for (cocos2d::Node* frame : icon()->getChildren()) {
        EXPECT_FLOAT_EQ(frame->getPositionX(), -7);
        EXPECT_FLOAT_EQ(frame->getPositionY(), -6);
    }
}

TEST_F(SlotIcons, AFilledCellLogsAndKeepsItsPicture) {
    KitLog log;
    cell().addItemIcon(0, 0);
    // This would show the potion if it were accepted. Both calls use index 0, so the unchanged
    // picture is what proves the refusal, not m_index.
    cell().addItemIcon(0, 2);
    EXPECT_TRUE(showing(icon(), named("equip_sword.png")));
    EXPECT_EQ(cell().m_index, 0);
    auto lines = log.under("cocos2d-x debug info");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "add Error mindex = 0");
}

struct RangeIconCase {
    const char* name;
    int id;
    // Chooses the method under test: addIconCirleOutLineOrInLine when true, addIconOutLineOrInLine
    // otherwise.
    bool round;
    const char* frame;  // null: unchanged
    const char* logged;  // null: nothing logged
    size_t frames;       // frame sprites added to the icon
    float x, y;
};

class IconRanges : public SlotIcons, public ::testing::WithParamInterface<RangeIconCase> {
protected:
    TableRows<tagMaChaiEquipSet> saddles_{t.m_MaChaiEquipSet, {iconRow<tagMaChaiEquipSet>(92001, "item_gem.png")}};
    // 101001 leads to avatar 7, which has a row, and 101002 to avatar 8, which has none. That
    // separates a missing henchman from a missing avatar.
    TableRows<tagMachaiExSet> henchmen_{t.m_MachaiExSet, {withAvatar<tagMachaiExSet>(101001, 7),
                                                           withAvatar<tagMachaiExSet>(101002, 8)}};
    // Holds a different id from henchmen_, so the results reveal which table was read: the round
    // call finds 101003 but reports 101001 as missing.
    TableRows<tagMaChaiSet> roundHenchmen_{t.m_MaChaiSet, {withAvatar<tagMaChaiSet>(101003, 7)}};
    TableRows<tagAvatarResSet> avatars_{t.m_AvatarResSet, {iconRow<tagAvatarResSet>(7, "item_scroll.png")}};
    TableRows<tagJewelryAttrSet> jewels_{t.m_JewelrySet, {iconRow<tagJewelryAttrSet>(60001, "item_gem.png")}};
    TableRows<tagPetItemSet> pets_{t.m_PetItemSet, {iconRow<tagPetItemSet>(105001, "item_potion.png")}};
};

TEST_P(IconRanges, EachRangeFindsItsPictureOrSaysWhichRecordIsMissing) {
    const RangeIconCase& c = GetParam();
    KitLog log;
    const Look before = lookOf(icon());
    if (c.round) {
        cell().addIconCirleOutLineOrInLine(c.id);
    } else {
        cell().addIconOutLineOrInLine(c.id);
    }
    EXPECT_EQ(icon()->getParent(), slot_);  // attached in every case
    EXPECT_TRUE(c.frame ? showing(icon(), named(c.frame)) : same(lookOf(icon()), before));
    auto lines = log.under("cocos2d-x debug info");
    // A failure must log exactly one line, and its text tells which lookup failed.
    if (c.logged) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, std::string("Assert failed: ") + c.logged);
    } else {
        EXPECT_TRUE(lines.empty());
    }
    EXPECT_EQ(icon()->getChildrenCount(), c.frames);
    EXPECT_FLOAT_EQ(icon()->getPositionX(), c.x);
    EXPECT_FLOAT_EQ(icon()->getPositionY(), c.y);
}

// Missing records differ by range: 92002 fails silently, while ornaments, pet items and henchmen
// log. 101001 goes through avatar 7 to "item_scroll.png". The round ornament and pet ids do have
// rows, yet they give no picture, no frames and no log. Both insets, for henchmen and for the kind
// 8 item, are (7, 6).
INSTANTIATE_TEST_SUITE_P(Ids, IconRanges, ::testing::Values(
    RangeIconCase{"henchmanEquipment", 92001, false, "item_gem.png", nullptr, 2, 0, 0},
    RangeIconCase{"henchmanEquipmentMissing", 92002, false, nullptr, nullptr, 0, 0, 0},
    RangeIconCase{"henchmanSitsInset", 101001, false, "item_scroll.png", nullptr, 2, 7, 6},
    RangeIconCase{"henchmanMissing", 101009, false, nullptr, "set is Null", 0, 0, 0},
    RangeIconCase{"henchmanAvatarMissing", 101002, false, nullptr, "avatSet is Null", 0, 0, 0},
    RangeIconCase{"ornament", 60001, false, "item_gem.png", nullptr, 2, 0, 0},
    RangeIconCase{"ornamentMissing", 60002, false, nullptr, "avatSet is Null", 0, 0, 0},
    RangeIconCase{"petItem", 105001, false, "item_potion.png", nullptr, 2, 0, 0},
    RangeIconCase{"petItemMissing", 105002, false, nullptr, "avatSet is Null", 0, 0, 0},
    RangeIconCase{"roundHenchmanFromTheOtherTable", 101003, true, "item_scroll.png", nullptr, 2, 7, 6},
    RangeIconCase{"roundHenchmanMissing", 101001, true, nullptr, "set is Null", 0, 0, 0},
    RangeIconCase{"roundOrnamentShowsNothing", 60001, true, nullptr, nullptr, 0, 0, 0},
    RangeIconCase{"roundPetShowsNothing", 105001, true, nullptr, nullptr, 0, 0, 0},
    RangeIconCase{"roundFragmentSitsInset", 78150, true, "item_scroll.png", nullptr, 2, 7, 6},
    RangeIconCase{"roundEquipment", 10001, true, "equip_sword.png", nullptr, 2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IconRanges, APetItemsFramesAreCentred) {
    cell().addIconOutLineOrInLine(105001);
    ASSERT_EQ(icon()->getChildrenCount(), 2u);
    cocos2d::Node* outline = nullptr;
    cocos2d::Node* inner = nullptr;
    // Tells the two frames apart by z order, -1 being the outline. If both had the same order one
    // pointer would stay null, which the assertion below catches.
    for (cocos2d::Node* c : icon()->getChildren()) (c->getLocalZOrder() == -1 ? outline : inner) = c;
    ASSERT_TRUE(outline && inner);
    EXPECT_FLOAT_EQ(outline->getPositionX(), -7);
    EXPECT_FLOAT_EQ(outline->getPositionY(), -6);
    // With the anchor at 0.5 a frame's position refers to its centre, so the inner one at (20, 20)
    // is centred on the picture.
    EXPECT_FLOAT_EQ(outline->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(inner->getAnchorPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(inner->getPositionX(), 20);  // half the 40-wide picture
    EXPECT_FLOAT_EQ(inner->getPositionY(), 20);
}

}  // namespace

namespace {

// Twelve frames "stone_red_00" to "stone_red_11", 0.06 s each, looping.
TEST_F(SlotIcons, TheTurningStoneShowsItsTwelveFramesAtSixHundredthsOfASecond) {
    // Here the icon text is a stem and not a frame name; the two-digit number and ".png" are added
    // for each frame. The row is local to the test, so it is gone before the fixture's own rows
    // are removed.
    TableRows<tagMinggeSet, ResMultiMapTempete> turning(t.m_MinggeSet, {stone(8300, 1, "stone_red")});
    cell().creatMingGeIcomAnim(2, 8300, 1);
    EXPECT_EQ(cell().m_index, 2);
    EXPECT_EQ(icon()->getParent(), slot_);
    EXPECT_EQ(icon()->getLocalZOrder(), 20);
    // The stone is an animated child of the icon, and none of the two frame sprites that items
    // receive is added.
    ASSERT_EQ(icon()->getChildrenCount(), 1u);
    auto* spin = dynamic_cast<cocos2d::Sprite*>(icon()->getChildren().front());
    ASSERT_NE(spin, nullptr);
    EXPECT_FLOAT_EQ(spin->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(spin->getPositionX(), 32);  // half the 64-wide cell
    EXPECT_FLOAT_EQ(spin->getPositionY(), 32);
    struct Step {
        int frames;  // of 0.03 s, from the start
        const char* shown;
    };
    // Odd counts of 0.03 s fall in the middle of a frame, away from rounding at its edges: 13 x
    // 0.03 = 0.39 s, and 0.39 / 0.06 = 6.5, so frame 06 shows. A full turn takes 12 x 0.06 = 0.72
    // s, so 25 steps, or 0.75 s, are back on frame 00.
    const Step steps[] = {{1, "stone_red_00.png"}, {3, "stone_red_01.png"}, {13, "stone_red_06.png"},
                          {23, "stone_red_11.png"}, {25, "stone_red_00.png"}};
    int done = 0;
    for (const Step& s : steps) {
        // Steps count from the start, so just the difference is run: going from 3 to 13 advances
        // 10 frames.
        frames(s.frames - done, 0.03f);
        done = s.frames;
        EXPECT_TRUE(showing(spin, named(s.shown))) << s.shown << " after " << s.frames;
    }
    // A filled cell takes no second stone, silently.
    KitLog log;
    cell().creatMingGeIcomAnim(5, 8300, 1);
    EXPECT_EQ(cell().m_index, 2);
    EXPECT_EQ(icon()->getChildrenCount(), 1u);
    EXPECT_TRUE(log.under("cocos2d-x debug info").empty());
}

}  // namespace
