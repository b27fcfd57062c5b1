/*
 * Checks how an item id, a quality or a job turns into an icon frame, a name, a colour and a
 * decorated item cell. The fixture loads the icon sheets and puts a few hand-made rows into the
 * shared config tables; the tests then ask IconManager and compare its frames by pointer with
 * those the sprite frame cache holds under the expected names. Where the log matters, a KitLog is
 * opened just before the lookups and its RES lines are read after them. The cell tests add a frame
 * sprite and an icon to the scene and look at the node tree first, then at drawn pixels. The last
 * test swaps the hand-made rows for the sample data files and puts them back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KitLog.h"
#include "engine/Sprite.h"
#include "engine/Director.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

using fightNS::IconManager;
using fightNS::ItemIdRange;

namespace {

// T needs name and icon as character arrays, because sizeof gives the copy its bound. Each copy
// stops one byte short of the array, so the last byte stays as tableRow left it.
template <class T>
T row(int id, const char* name, const char* icon = "", int quality = 0) {
    T r = tableRow<T>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
    r.quality = quality;
    return r;
}

// The name is built from the id, so row 89999 is called "item89999", the text the id cases expect.
// The temporary string lives until row has copied it.
tagItemAttrSet item(int id, const char* icon, int quality, int kind = 0, int useRule = 0, int param = 0) {
    tagItemAttrSet r = row<tagItemAttrSet>(id, ("item" + std::to_string(id)).c_str(), icon, quality);
    r.kind = kind;
    r.useRule = useRule;
    r.param = param;
    return r;
}

// A name the cache does not hold gives null, so two missing names would compare equal; some tests
// therefore also check a result against null.
cocos2d::SpriteFrame* named(const char* name) { return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name); }

// Sample rows for every kind; frames are the sample sheets' (tools/sample_data/art/sheets).
class IconTest : public ScreenTest {
protected:
    // The base set-up comes first, then the sheets, so that every lookup in a test body finds its
    // frames already cached.
    void SetUp() override {
        ScreenTest::SetUp();
        IconManager::getInstance()->addStartSheets();
        IconManager::getInstance()->addPlist();
        // The job tests count 2 as the player's own job: a row bound to 2 suits, one bound to 1
        // does not.
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setAttr(42, 2);
    }
    // Members are initialised in the order they are declared, so this reference has to stay above
    // the TableRows members that use it.
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    // 70001 has a row but names a picture that is in no sheet, while 70002 has no row at all: two
    // different failures. 70010 (kind 8) is the fragment and 70011 (kind 11) the recipe of the
    // cell tests. 70012 and 70013 differ only in param, the job they are bound to.
    TableRows<tagItemAttrSet> items_{t.m_ItemAttrSet,
                                     {item(89999, "item_potion.png", 1), item(91000, "item_scroll.png", 2),
                                      item(70001, "nosuch.png", 0), item(70010, "item_fragment.png", 3, 8, 5),
                                      item(70011, "item_scroll.png", 2, 11), item(70012, "item_potion.png", 0, 0, 3, 1),
                                      item(70013, "item_potion.png", 0, 0, 3, 2), item(91001, "item_potion.png", 0)}};
    TableRows<tagEquipAttrSet> equips_{t.m_EquipAttrSet, {row<tagEquipAttrSet>(10001, "Sword", "equip_sword.png", 3)}};
    // This table has another container type than the default, so it is named here. The row is
    // filled in a lambda called on the spot, as it must be complete inside the initialiser list.
    TableRows<tagWingSet, ResMultiMapTempete> wings_{t.m_WingSet, {[] {
                                                        tagWingSet w = tableRow<tagWingSet>(57500);
                                                        std::strcpy(w.name, "Wing");
                                                        return w;
                                                    }()}};
    // A monster's picture takes two steps: row 2999999 holds avatarId 7, and avatar row 7 below
    // holds "head_monster.png". Changing one number without the other breaks the link.
    TableRows<tagMonsterSet> monsters_{t.m_MonsterSet, {[] {
                                           tagMonsterSet m = tableRow<tagMonsterSet>(2999999);
                                           std::strcpy(m.name, "Boar");
                                           m.avatarId = 7;
                                           return m;
                                       }()}};
    TableRows<tagAvatarResSet> avatars_{t.m_AvatarResSet, {[] {
                                            tagAvatarResSet a = tableRow<tagAvatarResSet>(7);
                                            std::strcpy(a.icon, "head_monster.png");
                                            return a;
                                        }()}};
    // Both rows sit at the ends of the pet ids: the id cases expect 105000 and 109901, one step
    // outside, to be of no kind.
    TableRows<tagPetItemSet> pets_{t.m_PetItemSet,
                                   {row<tagPetItemSet>(105001, "Bone", "pet_bone.png", 2),
                                    row<tagPetItemSet>(109900, "Bone2", "pet_bone.png", 4)}};
    // First and last fashion id; 2999999 just below is a monster and 3020000 just above is of no
    // kind.
    TableRows<tagFashionItemSet> fashionItems_{
        t.m_FashionItemSet,
        {row<tagFashionItemSet>(3000000, "Hat", "item_fashion.png", 1),
         row<tagFashionItemSet>(3019999, "Hat2", "item_fashion.png", 3)}};
};

// The name also becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
struct IdCase {
    const char* name;
    // 64 bits wide, so that a case can pass an id that does not fit in 32.
    uint64_t id;
    ItemIdRange kind;
    const char* frame;  // the icon's frame name
    const char* text;   // its name
    cocos2d::Color3B colour;
};

// Expected for ids of no kind, for a missing record, and for the wing and monster rows.
const cocos2d::Color3B kWhite(255, 255, 255);

// IconTest already brings the gtest base class, so only the parameter interface is added.
class IconById : public IconTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(IconById, GivesKindIconNameAndColour) {
    const IdCase& c = GetParam();
    // Even the gaps and the missing record must leave the RES log empty: the blank frame comes
    // without a line there, unlike a row whose picture cannot be found.
    KitLog log;
    IconManager* icons = IconManager::getInstance();
    EXPECT_EQ(IconManager::kindOf(c.id), c.kind);
    EXPECT_EQ(icons->getSpriteFrameById(c.id), named(c.frame));
    EXPECT_STREQ(icons->getItemNameById(c.id), c.text);
    const cocos2d::Color3B colour = icons->getItemColorById(c.id);
    EXPECT_EQ(colour.r, c.colour.r);
    EXPECT_EQ(colour.g, c.colour.g);
    EXPECT_EQ(colour.b, c.colour.b);
    EXPECT_TRUE(log.under("RES").empty());
}

// The ids stand on both sides of the range borders. Bag items have a hole, 90000 to 90999, between
// 89999 and 91000. "wide70000" is 4294967296 + 70000, which would read as 70000 if cut to 32 bits.
// "missingRecord" is still a BagItem, since the kind follows from the id and not from a row.
// Colours follow the equipment table: quality 2 gives {246, 0, 255} for item 91000 and pet 105001,
// not the gem table's {220, 58, 255}.
INSTANTIATE_TEST_SUITE_P(
    Ids, IconById,
    ::testing::Values(IdCase{"item89999", 89999, ItemIdRange::BagItem, "item_potion.png", "item89999", {0, 246, 255}},
                      IdCase{"gap90000", 90000, ItemIdRange::None, ScreenTest::kBlank, "", kWhite},
                      IdCase{"gap90999", 90999, ItemIdRange::None, ScreenTest::kBlank, "", kWhite},
                      IdCase{"item91000", 91000, ItemIdRange::BagItem, "item_scroll.png", "item91000", {246, 0, 255}},
                      IdCase{"wing57500", 57500, ItemIdRange::Wing, ScreenTest::kBlank, "Wing", kWhite},
                      IdCase{"equip10001", 10001, ItemIdRange::Equipment, "equip_sword.png", "Sword", {255, 144, 0}},
                      IdCase{"gap105000", 105000, ItemIdRange::None, ScreenTest::kBlank, "", kWhite},
                      IdCase{"pet105001", 105001, ItemIdRange::PetItem, "pet_bone.png", "Bone", {246, 0, 255}},
                      IdCase{"pet109900", 109900, ItemIdRange::PetItem, "pet_bone.png", "Bone2", {255, 0, 0}},
                      IdCase{"gap109901", 109901, ItemIdRange::None, ScreenTest::kBlank, "", kWhite},
                      IdCase{"monster2999999", 2999999, ItemIdRange::Monster, "head_monster.png", "Boar", kWhite},
                      IdCase{"fashion3000000", 3000000, ItemIdRange::FashionItem, "item_fashion.png", "Hat", {0, 246, 255}},
                      IdCase{"fashion3019999", 3019999, ItemIdRange::FashionItem, "item_fashion.png", "Hat2", {255, 144, 0}},
                      IdCase{"gap3020000", 3020000, ItemIdRange::None, ScreenTest::kBlank, "", kWhite},
                      IdCase{"wide70000", (1ull << 32) + 70000, ItemIdRange::None, ScreenTest::kBlank, "", kWhite},
                      IdCase{"missingRecord", 70002, ItemIdRange::BagItem, ScreenTest::kBlank, "", kWhite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IconTest, AFrameNoSheetHoldsIsLoggedInRedAndGivesTheBlankFrame) {
    KitLog log;
    EXPECT_EQ(IconManager::getInstance()->getSpriteFrameById(70001), named(kBlank));
    const auto lines = log.under("RES");
    // An assert, because the lines below read element 0.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "not loaded image iconId:70001");
    EXPECT_EQ(lines[0].colour, 0xff0000);
}

// Every scene loader ends by purging the frames and textures nobody holds; the icon sheets'
// pictures stay, so the next scene's first icons do not decode them all again.
TEST_F(IconTest, TheIconSheetsPicturesOutliveTheLoadersPurge) {
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    cocos2d::TextureCache* textures = cocos2d::Director::getInstance()->getTextureCache();
    cocos2d::SpriteFrame* icon = IconManager::getInstance()->getSpriteFrameById(89999);
    ASSERT_NE(icon, named(kBlank));
    cocos2d::Texture2D* iconTexture = icon->getTexture();
    // Copied by value: the purge may free the frame this rectangle belongs to.
    const cocos2d::Rect iconRect = icon->getRect();
    // It serves as the control: its picture has to disappear, which shows that the purge really
    // ran and that the icon sheets did not stay merely because nothing was removed.
    frames->addSpriteFramesWithFile("ui/allplist/Vip.plist");  // a sheet the icon service never adds
    ASSERT_TRUE(frames->isSpriteFramesWithFileLoaded("ui/allplist/Vip.plist"));
    // Counted with the Vip picture loaded, so the count must have dropped after the purge.
    const size_t before = textures->getTextureCount();
    frame();  // the loaders purge in a later frame, the new frames' autoreleases done

    // Frames go first: each one holds a reference to its texture, so a texture purge run before
    // this would still find those pictures in use.
    frames->removeUnusedSpriteFrames();
    textures->removeUnusedTextures();

    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("ui/allplist/Vip.plist"));
    EXPECT_EQ(textures->getTextureForKey("ui/allplist/Vip.png"), nullptr);
    EXPECT_EQ(textures->getTextureForKey("ui/allplist/ItemAttr.png"), iconTexture);
    EXPECT_LT(textures->getTextureCount(), before);
    // Asked for again instead of using the old pointer, which may no longer be valid. The same
    // texture and rectangle show that the picture was not decoded anew.
    cocos2d::SpriteFrame* again = IconManager::getInstance()->getSpriteFrameById(89999);
    EXPECT_EQ(again->getTexture(), iconTexture);
    EXPECT_TRUE(again->getRect() == iconRect);
}

// One row per quality index, with the colour each of the four functions must give. The stone and
// gem columns differ only at index 3.
struct ColourCase {
    int index;
    cocos2d::Color3B equip, stone, henchman, gem;
};

// A plain TEST: the colours depend on the index alone, so neither sheets nor rows are set up.
TEST(QualityColours, FollowTheFourTables) {
    // -2 and -1 are entries of their own. Past the ends (5, 9, -7) equipment, stone and gem fall
    // back to their colour for 0, while henchmen give white, except that 5 is still the red of 4.
    // At index 3 equipment has green 144 and stone 145, so neither table can stand in for the
    // other.
    const ColourCase cases[] = {
        {-2, {106, 104, 102}, {186, 186, 186}, {255, 255, 255}, {186, 186, 186}},
        {-1, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
        {0, {0, 255, 42}, {25, 255, 0}, {0, 255, 42}, {25, 255, 0}},
        {1, {0, 246, 255}, {0, 246, 255}, {0, 246, 255}, {0, 246, 255}},
        {2, {246, 0, 255}, {220, 58, 255}, {246, 0, 255}, {220, 58, 255}},
        {3, {255, 144, 0}, {255, 145, 0}, {255, 120, 0}, {255, 120, 0}},
        {4, {255, 0, 0}, {255, 35, 35}, {255, 0, 0}, {255, 35, 35}},
        {5, {0, 255, 42}, {25, 255, 0}, {255, 0, 0}, {25, 255, 0}},
        {9, {0, 255, 42}, {25, 255, 0}, {255, 255, 255}, {25, 255, 0}},
        {-7, {0, 255, 42}, {25, 255, 0}, {255, 255, 255}, {25, 255, 0}},
    };
    auto same = [](cocos2d::Color3B a, cocos2d::Color3B b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    for (const ColourCase& c : cases) {
        EXPECT_TRUE(same(fightNS::GetEquipColorByType(c.index), c.equip)) << c.index;
        EXPECT_TRUE(same(fightNS::g_GetMingGeColorByType(c.index), c.stone)) << c.index;
        EXPECT_TRUE(same(fightNS::MercenaryManager::getColorByQuality(c.index), c.henchman)) << c.index;
        EXPECT_TRUE(same(fightNS::g_GetItemGeColorByType(c.index), c.gem)) << c.index;
    }
}

// Each function has its own answer for an index outside 0 to 4, so the rows for -1 and 5 are not
// alike: at 5 the equipment frame is grey, the circle is blank, and inner frame, paper and piece
// are green.
TEST_F(IconTest, QualityFramesFollowTheFiveTables) {
    struct FrameCase {
        int index;
        const char *equip, *inner, *circle, *paper, *piece;
    };
    // The names must match the sheets letter for letter, "PaperPurle.png" included. Quality 4 is
    // yellow in the first four columns but red for the piece.
    const FrameCase cases[] = {
        {-1, "GreyFrame1.png", "FrameWhite1.png", kBlank, "PaperGreen.png", "PieceWhite.png"},
        {0, "FrameGreen.png", "FrameGreen1.png", "CircleFrameGreen.png", "PaperGreen.png", "PieceGreen.png"},
        {1, "FrameBlue.png", "FrameBlue1.png", "CircleFrameBlue.png", "PaperBlue.png", "PieceBlue.png"},
        {2, "FramePurple.png", "FramePurple1.png", "CircleFramePurple.png", "PaperPurle.png", "PiecePurple.png"},
        {3, "FrameOrange.png", "FrameOrange1.png", "CircleFrameOrange.png", "PaperOrange.png", "PieceOrange.png"},
        {4, "FrameYellow.png", "FrameYellow1.png", "CircleFrameYellow.png", "PaperYellow.png", "PieceRed.png"},
        {5, "GreyFrame1.png", "FrameGreen1.png", kBlank, "PaperGreen.png", "PieceGreen.png"},
    };
    IconManager* icons = IconManager::getInstance();
    for (const FrameCase& c : cases) {
        EXPECT_EQ(icons->getEquipColorByType(c.index), named(c.equip)) << c.index;
        EXPECT_EQ(icons->getFrameColorByType(c.index), named(c.inner)) << c.index;
        EXPECT_EQ(icons->getEquipCircleColorByType(c.index), named(c.circle)) << c.index;
        EXPECT_EQ(icons->getPaperFrameByColor(c.index), named(c.paper)) << c.index;
        EXPECT_EQ(icons->getPieceFrameByColor(c.index), named(c.piece)) << c.index;
        // Without this, an equipment frame missing from the sheets could pass as null on both
        // sides.
        EXPECT_NE(named(c.equip), nullptr);
    }
}

// Index 1 asks for the two blue frames just taken out of the cache. Unlike the lookup by id, these
// functions give null and not the blank frame, so a caller has to expect it.
TEST_F(IconTest, AMissingQualityFrameIsNullWithItsLine) {
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("PieceBlue.png");
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("FrameBlue1.png");
    KitLog log;
    EXPECT_EQ(IconManager::getInstance()->getPieceFrameByColor(1), nullptr);
    EXPECT_EQ(IconManager::getInstance()->getFrameColorByType(1), nullptr);
    // The lines come in the order of the calls, piece first and inner frame second.
    const auto lines = log.under("RES");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "not getPieceFrameByColor");
    EXPECT_EQ(lines[1].text, "not getFrameColorByType");
    EXPECT_EQ(lines[1].colour, 0xff0000);
}

TEST_F(IconTest, JobSuitabilityOfRewards) {
    // Three rows that differ in job: 5 suits the player although his job is 2, 2 is his own, and 1
    // belongs to another.
    TableRows<tagEquipAttrSet> equips(t.m_EquipAttrSet, {[] {
                                          tagEquipAttrSet e = row<tagEquipAttrSet>(10002, "All", "", 0);
                                          e.job = 5;
                                          return e;
                                      }(),
                                      [] {
                                          tagEquipAttrSet e = row<tagEquipAttrSet>(10003, "Mine", "", 0);
                                          e.job = 2;
                                          return e;
                                      }(),
                                      [] {
                                          tagEquipAttrSet e = row<tagEquipAttrSet>(10004, "Other", "", 0);
                                          e.job = 1;
                                          return e;
                                      }()});
    IconManager* icons = IconManager::getInstance();
    EXPECT_TRUE(icons->isJobReward(10002));
    EXPECT_TRUE(icons->isJobReward(10003));
    EXPECT_FALSE(icons->isJobReward(10004));
    EXPECT_FALSE(icons->isJobReward(70012));  // bound to job 1, the player is 2
    EXPECT_TRUE(icons->isJobReward(70013));
    // 89999 and 91000 are both BagItem with equal kind, rule and param, yet the answers are
    // opposite; the result of kindOf alone does not decide.
    EXPECT_TRUE(icons->isJobReward(89999));
    EXPECT_FALSE(icons->isJobReward(91000));
    EXPECT_TRUE(icons->isJobReward(57500));
    EXPECT_TRUE(icons->isJobReward(8001));
    EXPECT_FALSE(icons->isJobReward(2999999));
}

TEST_F(IconTest, JobAndRankFrames) {
    IconManager* icons = IconManager::getInstance();
    // Kept in a variable because the order in which a macro's arguments are evaluated is not
    // fixed: inside EXPECT_EQ, named("RankOne.png") could run before the sheet is loaded and give
    // null.
    cocos2d::SpriteFrame* first = icons->getRankNum(1);  // loads the ranking sheet
    EXPECT_EQ(first, named("RankOne.png"));
    EXPECT_EQ(icons->getRankNum(2), named("RankiTwo.png"));
    EXPECT_EQ(icons->getRankNum(3), named("RankThree.png"));
    // Ranks outside 1 to 3 fall back to the first rank's frame.
    EXPECT_EQ(icons->getRankNum(4), named("RankOne.png"));
    EXPECT_EQ(icons->getRankNum(0), named("RankOne.png"));
    EXPECT_EQ(icons->getJobSf(4), named("shuangjianVoca.png"));
    // An unknown job gives null here, but the blank frame from getSpriteFrameByJob below.
    EXPECT_EQ(icons->getJobSf(5), nullptr);
    EXPECT_EQ(icons->getSpriteFrameByJob(1), named("19001.png"));
    EXPECT_EQ(icons->getSpriteFrameByJob(0), named(kBlank));
    EXPECT_EQ(icons->getHeadIconSpriteFrameByJob(3), named("9003.png"));
    EXPECT_NE(named("RankiTwo.png"), nullptr);
}

// A cell: the 64 x 64 frame sprite centred on (100, 100) with the 40 x 40 icon over it.
class ItemCellTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        // A failed assert in the base set-up only returns from that function, so without this
        // check the code below would go on with a scene that may not exist.
        if (HasFatalFailure()) return;
        cell_ = cocos2d::Node::create();
        scene_->addChild(cell_);
        frame_sprite = cocos2d::Sprite::createWithSpriteFrame(named("GreyFrame1.png"));
        frame_sprite->setPosition(100, 100);
        icon = cocos2d::Sprite::createWithSpriteFrame(named("item_potion.png"));
        icon->setPosition(100, 100);
        // The frame starts below the icon, order 1 against 2, so a test can see it being raised.
        // Around (100, 100) the frame covers 68 to 132 and the icon 80 to 120 on both axes.
        cell_->addChild(frame_sprite, 1);
        cell_->addChild(icon, 2);
    }
    // Counts the frame sprite's children tagged 65535, the tag of the fragment marker; each
    // comparison adds 0 or 1.
    int markers() const {
        int n = 0;
        for (cocos2d::Node* c : frame_sprite->getChildren()) n += c->getTag() == 65535;
        return n;
    }
    // Plain pointers: the scene holds the cell and the cell holds both sprites.
    cocos2d::Node* cell_ = nullptr;
    cocos2d::Sprite* frame_sprite = nullptr;
    cocos2d::Sprite* icon = nullptr;
};

TEST_F(ItemCellTest, AFragmentShowsThePieceFrameAndOneMarker) {
    IconManager::getInstance()->setItemFrame(70010, frame_sprite, icon, -1);
    // The second call stands for a cell that is filled again: it must not leave a second marker
    // behind.
    IconManager::getInstance()->setItemFrame(70010, frame_sprite, icon, -1);
    EXPECT_EQ(markers(), 1);
    cocos2d::Node* marker = frame_sprite->getChildByTag(65535);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPosition(), cocos2d::Vec2(40, 40));
    EXPECT_EQ(frame_sprite->getLocalZOrder(), 3);  // above the icon
    // The node checks above hold without drawing; the pixel checks need a rendered picture and are
    // left out when there is none.
    if (!render()) return;
    savePicture("kit_fragment_cell");
    // PieceOrange over the icon; the marker's centre at frame (40, 40), world (108, 108).
    EXPECT_TRUE(near(pixel(75, 75), 220, 150, 60));
    EXPECT_TRUE(near(pixel(108, 108), 255, 0, 128));
}

TEST_F(ItemCellTest, ARecipeShowsThePaperFrameWithItsInnerFrame) {
    IconManager::getInstance()->setItemFrame(70011, frame_sprite, icon, -1);
    ASSERT_EQ(frame_sprite->getChildrenCount(), 1u);
    auto* inner = dynamic_cast<cocos2d::Sprite*>(frame_sprite->getChildren()[0]);
    ASSERT_NE(inner, nullptr);
    // Row 70011 has quality 2, which picks purple for both the inner frame and the paper.
    EXPECT_TRUE(inner->isFrameDisplayed(named("FramePurple1.png")));
    EXPECT_EQ(inner->getAnchorPoint(), cocos2d::Vec2(0, 0));
    EXPECT_TRUE(frame_sprite->isFrameDisplayed(named("PaperPurle.png")));
    if (!render()) return;
    savePicture("kit_recipe_cell");
    // The inner frame, anchored at the paper's corner, covers the paper; the icon is on top.
    EXPECT_TRUE(near(pixel(72, 72), 110, 0, 90));
    // The middle shows the potion's red that the fixture gave the icon.
    EXPECT_TRUE(near(pixel(100, 100), 200, 40, 40));
}

// Here the piece hangs on the icon and the frame sprite keeps its grey picture. Its (32, 32)
// counts from the icon's corner at (80, 80), so it lies at (112, 112) in the world.
TEST_F(ItemCellTest, APetItemGetsItsPieceOnTheIcon) {
    IconManager::getInstance()->setItemFrame(105001, frame_sprite, icon, -1);
    ASSERT_EQ(icon->getChildrenCount(), 1u);
    auto* piece = dynamic_cast<cocos2d::Sprite*>(icon->getChildren()[0]);
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->isFrameDisplayed(named("PiecePurple.png")));
    EXPECT_EQ(piece->getPosition(), cocos2d::Vec2(32, 32));
    EXPECT_TRUE(frame_sprite->isFrameDisplayed(named("GreyFrame1.png")));
}

// 70002 falls in the bag item range but has no row, so the cell keeps the picture and the empty
// child list the fixture gave it.
TEST_F(ItemCellTest, AMissingRecordLeavesTheCellAlone) {
    IconManager::getInstance()->setItemFrame(70002, frame_sprite, icon, -1);
    EXPECT_TRUE(frame_sprite->isFrameDisplayed(named("GreyFrame1.png")));
    EXPECT_EQ(frame_sprite->getChildrenCount(), 0u);
}

}  // namespace

namespace {

// Every row of the sample data's kit tables names a frame of the sample sheets.
TEST_F(IconTest, SampleRowsNameFramesOfTheSampleSheets) {
    const std::string dir = build_ + "/sample_data/excelData/";
    // auto makes full copies here, not references. The tables are shared by the whole program and
    // loadData changes them, so the copies are what the end of the test puts back.
    auto items = t.m_ItemAttrSet;
    auto equips = t.m_EquipAttrSet;
    auto rings = t.m_JewelrySet;
    auto titles = t.m_PlayerTitleSet;
    auto pets = t.m_PetItemSet;
    auto hats = t.m_FashionItemSet;
    auto henchEquips = t.m_MaChaiEquipSet;
    auto stones = t.m_MinggeSet;
    ASSERT_EQ(t.m_ItemAttrSet.loadData((dir + "ItemAttrSet.bin").c_str()), 0);
    ASSERT_EQ(t.m_EquipAttrSet.loadData((dir + "EquipAttrSet.bin").c_str()), 0);
    ASSERT_EQ(t.m_JewelrySet.loadData((dir + "JewelrySet.bin").c_str()), 0);
    ASSERT_EQ(t.m_PlayerTitleSet.loadData((dir + "PlayerTitleSet.bin").c_str()), 0);
    ASSERT_EQ(t.m_PetItemSet.loadData((dir + "PetItemSet.bin").c_str()), 0);
    ASSERT_EQ(t.m_FashionItemSet.loadData((dir + "FashionItemSet.bin").c_str()), 0);
    ASSERT_EQ(t.m_MaChaiEquipSet.loadData((dir + "MaChaiEquipSet.bin").c_str()), 0);
    ASSERT_EQ(t.m_MinggeSet.loadData((dir + "MinggeSet.bin").c_str()), 0);
    // Opened after the loading, so that only lines from the lookups count.
    KitLog log;
    const struct {
        uint64_t id;
        const char* frame;
    } rows[] = {{89999, "item_potion.png"},   {70010, "item_fragment.png"},  {70011, "item_scroll.png"},
                {70030, "item_box.png"},      {91000, "item_gem.png"},       {10001, "equip_sword.png"},
                {60001, "ornament_ring.png"}, {59001, "title_hero.png"},     {105001, "pet_bone.png"},
                {3000000, "item_fashion.png"}, {92001, "hequip_blade.png"}, {92002, "hequip_piece.png"},
                {8001, "stone_red_00.png"}};
    for (const auto& r : rows) {
        cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameById(r.id);
        EXPECT_NE(frame, named(kBlank)) << r.id;
        EXPECT_EQ(frame, named(r.frame)) << r.id;
        // Titles and gems are expected to have an empty name and the other kinds a non-empty one.
        // For a title named_kind is false, so empty() must be true.
        const bool named_kind = IconManager::kindOf(r.id) != ItemIdRange::Title && IconManager::kindOf(r.id) != ItemIdRange::Gem;
        EXPECT_EQ(std::string(IconManager::getInstance()->getItemNameById(r.id)).empty(), !named_kind) << r.id;
    }
    EXPECT_TRUE(log.under("RES").empty());
    // Put back before the body ends, because the fixture's TableRows members are destroyed later
    // and should find the tables as they were.
    t.m_ItemAttrSet = items;
    t.m_EquipAttrSet = equips;
    t.m_JewelrySet = rings;
    t.m_PlayerTitleSet = titles;
    t.m_PetItemSet = pets;
    t.m_FashionItemSet = hats;
    t.m_MaChaiEquipSet = henchEquips;
    t.m_MinggeSet = stones;
}

}  // namespace
