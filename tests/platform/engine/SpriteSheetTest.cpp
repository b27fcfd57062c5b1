/*
 * Loads sprite sheets from property lists written on the spot and checks the frames they yield,
 * the ways a sheet is refused, and how rotated frames are drawn. A test writes a .plist and its
 * picture into a temporary folder on the search paths, calls addSpriteFramesWithFile and looks the
 * frames up by name in SpriteFrameCache. That cache and FileUtils are singletons, so SheetFormats
 * destroys both after each test. The suites derived from it reuse its folder and clean-up, while
 * the drawing suite builds on DrawingTest and compares pixels.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "DrawingFixture.h"
#include "EngineFixture.h"
#include "TempDir.h"
#include "TestImages.h"
#include "engine/FileUtils.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

using namespace cocos2d;

namespace {

// Wraps the given frame entries in a complete sheet with its metadata. The frames text and the
// texture name go in as they stand, without escaping, so they must already be valid XML content.
std::string plist(const std::string& frames, int format, const std::string& texture = "sheet.png") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>" + texture + "</string></dict></dict></plist>\n";
}

// One sheet entry together with what the cache must report for it; the fields after frame are the
// expected results.
struct SheetCase {
    // Ends the generated test's name, so it must be unique among the cases and hold nothing but
    // letters, digits and underscores.
    const char* name;
    int format;
    std::string frame;  // the dictionary of frame "a.png"
    Rect rect;
    bool rotated;
    Vec2 offset;
    // The picture's full size, which may exceed the size of rect: 14 x 16 against 10 x 12 in the
    // cases below.
    Size original;
};

// Besides running the format cases it is the base of the plain suites below, which need its
// folder, search path and clean-up.
class SheetFormats : public EngineTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The second argument puts the folder in front of the other search paths, so a short name
        // such as "sheet.plist" finds this test's file first.
        FileUtils::getInstance()->addSearchPath(dir_.path() + "/", true);
        // The default picture of plist(). Its width of 64 also serves as a mark by which a test
        // can tell which picture was loaded.
        testimages::writeFile(dir_.path() + "/sheet.png", testimages::solidPng(64, 64, 9, 9, 9, 255));
    }
    void TearDown() override {
        // Both singletons outlive a single test. Left alone, their frames and search paths would
        // carry over to the next one in the same process, and a path would point into a folder
        // that is gone.
        SpriteFrameCache::destroyInstance();
        FileUtils::destroyInstance();
        EngineTest::TearDown();
    }
    // Destroyed with the fixture object, which is after TearDown, so the files still exist while
    // the caches are taken down.
    TempDir dir_;
};

TEST_P(SheetFormats, GiveTheFramesRectangleRotationOffsetAndOriginalSize) {
    const SheetCase& c = GetParam();
    testimages::writeText(dir_.path() + "/sheet.plist", plist("<key>a.png</key>" + c.frame, c.format));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("sheet.plist");
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));
    SpriteFrame* frame = cache->getSpriteFrameByName("a.png");
    // Fatal, because the checks that follow read through the pointer.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), c.rect);
    EXPECT_EQ(frame->isRotated(), c.rotated);
    EXPECT_EQ(frame->getOffset(), c.offset);
    EXPECT_EQ(frame->getOriginalSize(), c.original);
    ASSERT_NE(frame->getTexture(), nullptr);
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64);
}

// All four layouts describe nearly the same frame, so the expected values hardly differ while the
// keys do. Format 0 stores an original width of -14 and must give 14, its absolute value. Format 2
// has an offset of 1.5, which shows that fractions survive. Format 3 stores its rectangle as 12 x
// 10 but must report the 10 x 12 of spriteSize.
INSTANTIATE_TEST_SUITE_P(
    Formats, SheetFormats,
    ::testing::Values(
        SheetCase{"format0",
                  0,
                  "<dict><key>x</key><integer>2</integer><key>y</key><integer>4</integer><key>width</key><integer>10"
                  "</integer><key>height</key><integer>12</integer><key>offsetX</key><real>1</real><key>offsetY</key>"
                  "<real>-2</real><key>originalWidth</key><integer>-14</integer><key>originalHeight</key><integer>16"
                  "</integer></dict>",
                  Rect(2, 4, 10, 12), false, Vec2(1, -2), Size(14, 16)},
        // Format 1 has no rotation; a "rotated" key is not read.
        SheetCase{"format1",
                  1,
                  "<dict><key>frame</key><string>{{2,4},{10,12}}</string><key>offset</key><string>{1,-2}</string>"
                  "<key>rotated</key><true/><key>sourceSize</key><string>{14,16}</string></dict>",
                  Rect(2, 4, 10, 12), false, Vec2(1, -2), Size(14, 16)},
        SheetCase{"format2",
                  2,
                  "<dict><key>frame</key><string>{{2,4},{10,12}}</string><key>offset</key><string>{1.5,-2}</string>"
                  "<key>rotated</key><true/><key>sourceColorRect</key><string>{{0,0},{1,1}}</string><key>sourceSize"
                  "</key><string>{14,16}</string></dict>",
                  Rect(2, 4, 10, 12), true, Vec2(1.5f, -2), Size(14, 16)},
        // Format 3 takes the size from spriteSize, whatever the stored rectangle's size.
        SheetCase{"format3",
                  3,
                  "<dict><key>aliases</key><array><string>alias.png</string></array><key>spriteOffset</key><string>"
                  "{1,-2}</string><key>spriteSize</key><string>{10,12}</string><key>spriteSourceSize</key><string>"
                  "{14,16}</string><key>textureRect</key><string>{{2,4},{12,10}}</string><key>textureRotated</key>"
                  "<true/></dict>",
                  Rect(2, 4, 10, 12), true, Vec2(1, -2), Size(14, 16)}),
    [](const auto& info) { return std::string(info.param.name); });

// Tests here use TEST_F and so have no parameter; GetParam() must not be called in them, although
// the base class offers it.
class SheetTest : public SheetFormats {};

TEST_F(SheetTest, FormatThreeAliasFindsTheSameFrame) {
    testimages::writeText(dir_.path() + "/sheet.plist",
                          plist("<key>a.png</key><dict><key>aliases</key><array><string>b.png</string></array>"
                                "<key>spriteSize</key><string>{2,2}</string><key>textureRect</key><string>{{0,0},"
                                "{2,2}}</string></dict>",
                                3));
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    // Compares pointers: the alias has to lead to the very frame stored under the main name, not
    // to an equal copy.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("b.png"),
              SpriteFrameCache::getInstance()->getSpriteFrameByName("a.png"));
}

TEST_F(SheetTest, TextureNameDefaultsToThePlistsNameAndSitsBesideIt) {
    ::mkdir((dir_.path() + "/ui").c_str(), 0755);
    testimages::writeFile(dir_.path() + "/ui/icons.png", testimages::solidPng(8, 8, 1, 1, 1, 255));
    // The metadata has no textureFileName, so the name comes from the sheet: ui/icons.plist gives
    // ui/icons.png. This text is written out by hand because plist() always adds that key.
    testimages::writeText(dir_.path() + "/ui/icons.plist",
                          "<plist><dict><key>frames</key><dict><key>i</key><dict><key>frame</key><string>{{0,0},{4,4}}"
                          "</string></dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                          "</dict></dict></plist>");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/icons.plist");
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("i");
    ASSERT_NE(frame, nullptr);
    // A width of 8 identifies ui/icons.png; the fixture's own sheet.png is 64 wide.
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 8);
}

struct BadSheetCase {
    const char* name;
    std::string text;
};

// A separate suite name for sheets that are refused at first or for good; the set-up is that of
// SheetFormats.
class BadSheets : public SheetFormats {};

TEST_F(BadSheets, TruncatedCorruptOrTexturelessSheetsAddNothingAndLog) {
    // A valid sheet whose picture, sheet.png, exists. Its first half serves as the truncated case,
    // and the whole text later replaces each bad sheet, where it would add a frame if it were
    // read.
    const std::string good = plist("<key>a.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict>", 2);
    const BadSheetCase cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"notXml", "\x01\x02 not a plist"},
        {"keyWithoutValue", "<plist><dict><key>frames</key></dict></plist>"},
        {"unknownElement", "<plist><dict><key>frames</key><blob/></dict></plist>"},
        {"formatFour", plist("<key>a.png</key><dict/>", 4)},
        {"missingTexture", plist("<key>a.png</key><dict/>", 2, "nowhere.png")},
        {"deepNesting", "<plist>" + [] {
                                // Opens 100 arrays and closes them all, so the tags balance and
                                // the case is about depth, not about a cut-off text.
                                std::string s;
                                for (int i = 0; i < 100; ++i) s += "<array>";
                                for (int i = 0; i < 100; ++i) s += "</array>";
                                return s;
                            }() + "</plist>"},
    };
    for (const BadSheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a file name of its own. A refused sheet is skipped silently afterwards,
        // so with a shared name the later cases would log nothing and fail the check on the
        // message.
        const std::string name = std::string(c.name) + ".plist";
        testimages::writeText(dir_.path() + "/" + name, c.text);
        ::testing::internal::CaptureStderr();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name);
        const std::string logged = ::testing::internal::GetCapturedStderr();
        // Counts the whole cache, so a frame left behind by an earlier case would show here too.
        EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
        // The quotes are part of the search: the message has to name the sheet exactly as it was
        // asked for.
        EXPECT_NE(logged.find("\"" + name + "\""), std::string::npos) << logged;
        // Refused once, the sheet is not read again: mended now, it still adds nothing, silently.
        testimages::writeText(dir_.path() + "/" + name, good);
        ::testing::internal::CaptureStderr();
        // Repeated to show that the message comes once for a refused sheet and not on every
        // request.
        for (int i = 0; i < 3; ++i) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
    }
}

// A sheet or its picture absent under one set of search paths is read under another that
// holds them: only damage is refused for the run.
TEST_F(BadSheets, ASheetOrPictureAbsentUnderTheSearchPathsLoadsOnceTheyHoldIt) {
    const std::string frame = "<key>a.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict>";
    struct Case { const char* name; bool sheetElsewhere; };
    const Case cases[] = {{"pictureAbsent", false}, {"sheetAbsent", true}};
    // A copy taken before any folder is added, so each round can go back to the same starting
    // paths.
    const std::vector<std::string> ownPaths = FileUtils::getInstance()->getSearchPaths();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New in each round and removed at its end; the search paths are put back before that, so
        // they do not keep a deleted folder.
        TempDir other;
        const std::string name = std::string(c.name) + ".plist";
        const std::string picture = std::string(c.name) + ".png";
        // In the first case the sheet is within reach and just its picture is not; in the second
        // both lie in the other folder.
        testimages::writeText((c.sheetElsewhere ? other.path() : dir_.path()) + "/" + name,
                              plist(frame, 2, picture));
        testimages::writeFile(other.path() + "/" + picture, testimages::solidPng(4, 4, 9, 9, 9, 255));
        ::testing::internal::CaptureStderr();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name);
        ::testing::internal::GetCapturedStderr();
        // Without this check a frame found after the path is added could have come from the first
        // attempt and would prove nothing.
        ASSERT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("a.png"), nullptr);
        FileUtils::getInstance()->addSearchPath(other.path() + "/");
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name);
        EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("a.png"), nullptr);
        // Both cases use the frame name "a.png", so the cache is emptied or the next round would
        // find this one's frame.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        FileUtils::getInstance()->setSearchPaths(ownPaths);
    }
}

// A sheet whose texture name leaves the data folders is refused before anything is opened,
// though the picture it names exists.
TEST_F(BadSheets, ATextureNameOutsideTheDataFoldersIsRefused) {
    ::mkdir((dir_.path() + "/x").c_str(), 0755);
    ::mkdir((dir_.path() + "/x/y").c_str(), 0755);
    ::mkdir((dir_.path() + "/x/y/z").c_str(), 0755);
    const std::string frame = "<key>a.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict>";
    struct Case { const char* name; std::string texture; };
    // Each name leads to the fixture's existing sheet.png, so a missing file cannot be the cause
    // of the refusal. From x/y/z three steps up reach the temporary folder; in the second name the
    // first ".." merely cancels "q" and three remain.
    const Case cases[] = {{"parents", "../../../sheet.png"},
                          {"parentsMidway", "q/../../../../sheet.png"},
                          {"absolute", dir_.path() + "/sheet.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("x/y/z/") + c.name + ".plist";
        testimages::writeText(dir_.path() + "/" + name, plist(frame, 2, c.texture));
        ::testing::internal::CaptureStderr();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name);
        const std::string logged = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("a.png"), nullptr);
        // No texture in the cache either: the refusal comes before a picture is loaded, not after.
        EXPECT_EQ(Director::getInstance()->getTextureCache()->getTextureCount(), 0u);
        // The message must hold the sheet's name and the texture name as written in the sheet, not
        // a resolved path.
        EXPECT_NE(logged.find(name + ": file \"" + c.texture + "\" lies outside the data folders"), std::string::npos)
            << logged;
    }
}

TEST_F(SheetTest, RemoveUnusedFramesKeepsRetainedOnes) {
    testimages::writeText(dir_.path() + "/sheet.plist",
                          plist("<key>a</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict>"
                                "<key>b</key><dict><key>frame</key><string>{{2,0},{2,2}}</string></dict>",
                                2));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("sheet.plist");
    ASSERT_EQ(cache->getSpriteFrameCount(), 2u);
    frames(1);  // the frames' creation references go with the pool
    SpriteFrame* kept = cache->getSpriteFrameByName("a");
    // Frame "a" now has two references, the cache's and this one, while "b" has the cache's alone.
    kept->retain();
    // Drops frames that nobody but the cache holds. Without the frames(1) above, "b" would still
    // have its creation reference and would stay.
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->getSpriteFrameByName("a"), kept);
    EXPECT_EQ(cache->getSpriteFrameByName("b"), nullptr);
    // Given back before the sheet is removed, so the cache holds the last reference again; kept
    // must not be used after this.
    kept->release();
    cache->removeSpriteFramesFromFile("sheet.plist");
}

class RotatedFrameDrawTest : public DrawingTest {
protected:
    // A 2 x 4 picture (top half red, bottom half blue) stored turned clockwise as 4 x 2:
    // its bottom edge runs down the atlas' left columns, so columns 0-1 blue, 2-3 red.
    void loadTallFrame() {
        testimages::Bytes pixels;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                // Both rows come out as blue, blue, red, red. Turned back upright, the left
                // columns become the bottom half and the right ones the top half.
                const bool red = x >= 2;
                pixels.insert(pixels.end(), {static_cast<unsigned char>(red ? 255 : 0), 0,
                                             static_cast<unsigned char>(red ? 0 : 255), 255});
            }
        file("atlas.png", testimages::png(4, 2, 4, pixels));
        // The frame entry gives the upright size, 2 x 4, although the region it takes up in the
        // atlas is 4 x 2; the rotated key accounts for the difference.
        testimages::writeText(dir_.path() + "/atlas.plist",
                              plist("<key>tall</key><dict><key>frame</key><string>{{0,0},{2,4}}</string><key>offset"
                                    "</key><string>{0,0}</string><key>rotated</key><true/><key>sourceSize</key>"
                                    "<string>{2,4}</string></dict>",
                                    2, "atlas.png"));
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas.plist");
    }
};

TEST_F(RotatedFrameDrawTest, NinePartSpriteOfARotatedFrameKeepsItsCapsUpright) {
    loadTallFrame();
    // Caps of one picture row at the top and the bottom, no side caps.
    ui::Scale9Sprite* panel = ui::Scale9Sprite::createWithSpriteFrameName("tall", Rect(0, 1, 2, 2));
    ASSERT_NE(panel, nullptr);
    panel->setPreferredSize(Size(16, 40));  // y 12..51: bottom cap row 12, top cap row 51
    panel->setPosition(32, 32);
    scene_->addChild(panel);
    render();
    EXPECT_TRUE(colorNear(pixel(32, 51), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(32, 12), 0, 0, 255));
    // The centre spreads two picture rows over the 38 pixel rows 13..50. Their texel centres fall
    // at 13 + 9.5 = 22.5 and 13 + 28.5 = 41.5, the middles of pixel rows 22 and 41, so neither
    // probe picks up a mix of the two colours.
    EXPECT_TRUE(colorNear(pixel(32, 22), 0, 0, 255, 4));  // a quarter up the centre: picture row 1
    EXPECT_TRUE(colorNear(pixel(32, 41), 255, 0, 0, 4));  // three quarters: picture row 2
}

TEST_F(RotatedFrameDrawTest, RotatedRegionDrawsUprightAndFlipsWithScale) {
    loadTallFrame();
    Sprite* s = Sprite::createWithSpriteFrameName("tall");
    ASSERT_NE(s, nullptr);
    // The content size is that of the upright picture; layout code never sees the turned 4 x 2
    // region.
    EXPECT_EQ(s->getContentSize(), Size(2, 4));
    s->setScale(8);  // 16 x 32 centred: x 24..39, y 16..47
    s->setPosition(32, 32);
    scene_->addChild(s);
    render();
    // The halves meet at y 32, red above and blue below. Both probes keep well away from that
    // line, where filtering could mix the colours.
    EXPECT_TRUE(colorNear(pixel(32, 42), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(32, 20), 0, 0, 255));
    s->setScaleY(-8);
    render();
    EXPECT_TRUE(colorNear(pixel(32, 42), 0, 0, 255));
    EXPECT_TRUE(colorNear(pixel(32, 20), 255, 0, 0));
}

}  // namespace
