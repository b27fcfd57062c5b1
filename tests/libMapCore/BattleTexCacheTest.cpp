/*
 * Checks how a LoadDataCache turns image entries of action and map data into shared records with
 * sprite frames, and how its BattleTexManager loads sheets and hands out their frames. A frame is
 * known by its full path, and its directory names the sheet: role/hero1/attack_01.png lies on
 * role/hero1/hero1. A known frame is delivered at once; for an unknown one the handle waits until
 * addSpriteFrame() brings it or the textures are released. Map records pass a late arrival on
 * through their own dispatcher. The second map cache bypasses this manager and uses the engine's
 * frame cache.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BattleTexManager.h"
#include "LoadDataCache.h"
#include "LoaderControler.h"
#include "SheetWriter.h"
#include "ToolDataWriter.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "support/BattleDrawingFixture.h"

namespace {

namespace tw = tooldata_writer;
using fightNS::BattleTexManager;
using fightNS::ImageFrameInfo;
using fightNS::ImageMapInfo;
using fightNS::LoadDataCache;
using toolData::actionDataSet::actions::FrameImageSetD;
using toolData::mapData::mapElements::MapImageSetD;

// The url is relative to the role folder. The sizes and cx, cy only feed the anchor, so they need
// not match the picture on the sheet.
FrameImageSetD frameImage(int idx, const std::string& url, float width = 32, float height = 48, int cx = 8,
                          int cy = 12) {
    // The entry is returned by value, so it outlives this local action set.
    toolData::actionDataSet::ActSetD act;
    return tw::addImage(act, idx, url, 1, 10, {width, height, cx, cy});
}

// The surl is relative to the map folder, and each entry sits at 10, 20.
MapImageSetD mapImage(int id, const std::string& surl) {
    toolData::mapData::LayerSetD layer;
    return tw::addMapImage(layer, id, surl, 10, 20);
}

// Counts the frames delivered to it.
struct Receiver {
    void onFrame(cocos2d::SpriteFrame* frame) { frames.push_back(frame); }
    // Keeps the data pointer, so that a test can compare it with the record that announced itself.
    void onEvent(TEvent* event) { events.push_back(event->data); }
    std::vector<cocos2d::SpriteFrame*> frames;
    std::vector<void*> events;
};

class BattleTexCache : public BattleDrawingTest {
protected:
    void SetUp() override {
        BattleDrawingTest::SetUp();
        // A skip or fatal failure in the base SetUp does not stop this one. Returning here leaves
        // cache_ null, which the delete in TearDown accepts.
        if (IsSkipped() || HasFatalFailure()) return;
        cache_ = new LoadDataCache();
    }
    void TearDown() override {
        // The cache goes while the base fixture is still set up.
        delete cache_;
        BattleDrawingTest::TearDown();
    }
    // The sheet role/hero1/hero1 with two frames in colours of their own.
    void writeHeroSheet() {
        tw::Sheet sheet;
        sheet.frames.push_back({"attack_01.png", tw::solid(8, 8, 0xff0000ff)});
        sheet.frames.push_back({"attack_02.png", tw::solid(8, 8, 0x00ff00ff)});
        std::string error;
        ASSERT_TRUE(tw::writeSheet(dir() + "/role/hero1/hero1", sheet, error)) << error;
    }
    BattleTexManager* tex() { return cache_->getTexManager(); }

    LoadDataCache* cache_ = nullptr;
};

TEST_F(BattleTexCache, ImageOfASheetArrivesUnderItsPathAndTheSheetLoadsOnce) {
    writeHeroSheet();
    ImageFrameInfo* first = cache_->getImageFrameInfo(frameImage(1, "hero1/attack_01.png"));
    ASSERT_NE(first->m_spriteFrame, nullptr);
    EXPECT_EQ(first->m_path, "role/hero1/attack_01.png");
    EXPECT_EQ(tex()->findFrame("role/hero1/attack_01.png"), first->m_spriteFrame);
    // Asking for one frame registers the whole sheet. The second frame starts at x 9, after the 8
    // pixels of the first and one spare column.
    EXPECT_EQ(tex()->findFrame("role/hero1/attack_02.png")->getRect(), cocos2d::Rect(9, 0, 8, 8));
    // No loader is left over once the request has returned.
    EXPECT_EQ(tex()->getLoaderControlerCount(), 0);
    EXPECT_EQ(tex()->textureCount(), 1u);
    std::string texturePath = "role/hero1/hero1.pvr.ccz";
    EXPECT_EQ(tex()->getTexture(texturePath), first->m_spriteFrame->getTexture());

    // With the files gone, a second image of the sheet can only come from what was loaded.
    std::remove((dir() + "/role/hero1/hero1.pvr.ccz").c_str());
    std::remove((dir() + "/role/hero1/hero1.plist").c_str());
    // A new idx makes a new record; with idx 1 the first record would come back and prove nothing
    // about the sheet.
    ImageFrameInfo* second = cache_->getImageFrameInfo(frameImage(2, "hero1/attack_02.png"));
    ASSERT_NE(second->m_spriteFrame, nullptr);
    EXPECT_EQ(second->m_spriteFrame->getTexture(), first->m_spriteFrame->getTexture());
}

TEST_F(BattleTexCache, FrameRecordValuesAnchorsAndSharingByIdx) {
    writeHeroSheet();
    FrameImageSetD image = frameImage(5, "hero1/attack_01.png", 32, 48, 8, 12);
    image.set_posx(-3);
    image.set_posy(7);
    image.set_layerindex(2);
    image.set_ignoredir(true);
    ImageFrameInfo* info = cache_->getImageFrameInfo(image);
    EXPECT_FLOAT_EQ(info->m_anchorX, 0.25f);  // 8 / 32
    // The data measures the centre from the top and the anchor counts from the bottom, hence the
    // subtraction: 36 of 48.
    EXPECT_FLOAT_EQ(info->m_anchorY, 0.75f);  // (48 - 12) / 48
    EXPECT_FLOAT_EQ(info->m_x, -3);
    EXPECT_FLOAT_EQ(info->m_y, 7);
    EXPECT_EQ(info->m_layerIndex, 2);
    EXPECT_TRUE(info->m_ignoreDir);
    // Another action set's record of the same idx shares the first one's values.
    ImageFrameInfo* again = cache_->getImageFrameInfo(frameImage(5, "hero1/attack_02.png", 10, 10, 0, 0));
    // The idx alone is the key. Values taken from the second entry would give anchors 0 and 1 and
    // the path of attack_02.
    EXPECT_EQ(again, info);
    EXPECT_FLOAT_EQ(again->m_anchorX, 0.25f);
    EXPECT_EQ(again->m_path, "role/hero1/attack_01.png");
    // An empty url gives a record without a frame, cached like the others.
    ImageFrameInfo* empty = cache_->getImageFrameInfo(frameImage(6, ""));
    EXPECT_EQ(empty->m_spriteFrame, nullptr);
    EXPECT_TRUE(empty->m_path.empty());
    EXPECT_EQ(cache_->getImageFrameInfo(frameImage(6, "")), empty);
    // Four requests made two records, one for idx 5 and one for idx 6.
    EXPECT_EQ(cache_->frameInfoCount(), 2u);
}

TEST_F(BattleTexCache, MissingFrameAskedTwiceBySameTargetWaitsOnceAndArrivesWhenAdded) {
    writeHeroSheet();
    Receiver a, b;
    std::string missing = "role/hero1/attack_09.png";
    fightNS::TSpriteFrameHandle<Receiver> ha(&a, &Receiver::onFrame), hb(&b, &Receiver::onFrame);
    // This request loads the sheet, which has no such frame, so the handle stays behind and waits.
    tex()->addSyncLoad(missing, ha);
    // The same target and key are already waiting, so a later arrival must not call the receiver
    // twice.
    tex()->addSyncLoad(missing, ha);
    EXPECT_EQ(tex()->waitingHandleCount(), 1u);
    tex()->addSyncLoad(missing, hb);
    EXPECT_EQ(tex()->waitingHandleCount(), 2u);
    EXPECT_TRUE(a.frames.empty());
    // A frame added later under the key serves the waiting handles, in order, once.
    cocos2d::SpriteFrame* frame = tex()->findFrame("role/hero1/attack_01.png");
    tex()->addSpriteFrame(missing, frame);
    ASSERT_EQ(a.frames.size(), 1u);
    ASSERT_EQ(b.frames.size(), 1u);
    EXPECT_EQ(a.frames[0], frame);
    // Served handles are dropped, so adding the key again could not deliver to them a second time.
    EXPECT_EQ(tex()->waitingHandleCount(), 0u);
    // A known frame is served at once.
    tex()->addSyncLoad(missing, ha);
    EXPECT_EQ(a.frames.size(), 2u);
}

TEST_F(BattleTexCache, MapImageRecordAnnouncesItsFrameOnItsOwnDispatcher) {
    tw::Sheet sheet;
    sheet.frames.push_back({"sky.png", tw::solid(16, 8, 0x3070d0ff)});
    std::string error;
    ASSERT_TRUE(tw::writeSheet(dir() + "/map/m1/m1", sheet, error)) << error;
    ImageMapInfo* sky = cache_->getImageMapInfo(mapImage(101, "m1/sky.png"));
    ASSERT_NE(sky->m_spriteFrame, nullptr);
    EXPECT_EQ(sky->m_path, "map/m1/sky.png");
    EXPECT_FLOAT_EQ(sky->m_x, 10);
    EXPECT_FLOAT_EQ(sky->m_scaleX, 1);
    EXPECT_EQ(sky->m_blendMode, "normal");

    // An image whose frame comes later: its listener hears 2000001 with the record.
    ImageMapInfo* late = cache_->getImageMapInfo(mapImage(102, "m1/late.png"));
    // The sheet m1 is there but does not hold late.png, so the record exists before its picture.
    EXPECT_EQ(late->m_spriteFrame, nullptr);
    Receiver r;
    TEventHandle<Receiver> h(&r, &Receiver::onEvent);
    // The listener has to be in place before addSpriteFrame(), which announces the arrival during
    // the call.
    late->m_events->addEventListener(2000001, h);
    std::string key = "map/m1/late.png";
    tex()->addSpriteFrame(key, sky->m_spriteFrame);
    EXPECT_EQ(late->m_spriteFrame, sky->m_spriteFrame);
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0], late);
    // The id alone is the key here too: the other url is ignored and the waiting record's entry is
    // reused.
    EXPECT_EQ(cache_->getImageMapInfo(mapImage(102, "m1/other.png")), late);
    EXPECT_EQ(cache_->imageInfoCount(), 2u);
}

TEST_F(BattleTexCache, SecondCacheTakesFramesFromTheEnginesFrameCache) {
    tw::Sheet sheet;
    sheet.frames.push_back({"wall.png", tw::solid(8, 8, 0x102030ff)});
    std::string error;
    ASSERT_TRUE(tw::writeSheet(dir() + "/map/z1/z1", sheet, error)) << error;
    ImageMapInfo* wall = cache_->getZhuizhaiImageMapInfo(mapImage(1, "z1/wall.png"));
    ASSERT_NE(wall->m_spriteFrame, nullptr);
    // The engine's cache knows the frame by its bare name, without the map/z1 path used by the
    // battle's own cache.
    EXPECT_EQ(wall->m_spriteFrame, cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("wall.png"));
    EXPECT_EQ(tex()->frameCount(), 0u);  // nothing of the battle's own cache
    // A frame the sheet lacks leaves the record without a picture.
    ImageMapInfo* none = cache_->getZhuizhaiImageMapInfo(mapImage(2, "z1/none.png"));
    EXPECT_EQ(none->m_spriteFrame, nullptr);
    // This url has no directory, so there is no sheet name to derive from it.
    ImageMapInfo* nowhere = cache_->getZhuizhaiImageMapInfo(mapImage(3, "nowhere.png"));
    EXPECT_EQ(nowhere->m_spriteFrame, nullptr);
}

// Picture names in action and map data that leave the data folders are refused with a line,
// though the sheets they reach exist and hold the frame: the record stays without a picture.
TEST_F(BattleTexCache, PictureNamesOutsideTheDataFoldersAreRefused) {
    writeHeroSheet();
    tw::Sheet sheet;
    sheet.frames.push_back({"wall.png", tw::solid(8, 8, 0x102030ff)});
    std::string error;
    ASSERT_TRUE(tw::writeSheet(dir() + "/map/z1/z1", sheet, error)) << error;
    // The folders x and q must exist for the paths through .. to resolve on disk. Without them a
    // missing file could explain the null frame, not the refusal.
    std::filesystem::create_directories(dir() + "/role/x");
    std::filesystem::create_directories(dir() + "/map/q");
    enum class Reader { Action, Map, SecondCache };
    struct Case { const char* name; Reader reader; std::string url; const char* file; };
    const Case cases[] = {{"actionParent", Reader::Action, "x/../hero1/attack_01.png", "action data"},
                          {"actionAbsolute", Reader::Action, dir() + "/role/hero1/attack_01.png", "action data"},
                          {"mapParent", Reader::Map, "q/../z1/wall.png", "map data"},
                          {"secondCacheParent", Reader::SecondCache, "q/../z1/wall.png", "map data"}};
    // Every case takes a fresh id, because a repeated one would return the earlier record without
    // looking at the url.
    int id = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::testing::internal::CaptureStderr();
        cocos2d::SpriteFrame* frame = nullptr;
        if (c.reader == Reader::Action) frame = cache_->getImageFrameInfo(frameImage(++id, c.url))->m_spriteFrame;
        if (c.reader == Reader::Map) frame = cache_->getImageMapInfo(mapImage(++id, c.url))->m_spriteFrame;
        if (c.reader == Reader::SecondCache) frame = cache_->getZhuizhaiImageMapInfo(mapImage(++id, c.url))->m_spriteFrame;
        const std::string logged = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(frame, nullptr);
        // The log line quotes the url as written in the data, not the path it resolves to.
        EXPECT_NE(logged.find(std::string(c.file) + ": file \"" + c.url + "\" lies outside the data folders"),
                  std::string::npos)
            << logged;
    }
    // The refusal comes before any loading, so the manager holds no texture even though the sheets
    // are on disk.
    EXPECT_EQ(tex()->textureCount(), 0u);
}

TEST_F(BattleTexCache, ReleaseDropsTexturesFramesAndHandlesAndClearFreesEveryRecord) {
    writeHeroSheet();
    cache_->getImageFrameInfo(frameImage(1, "hero1/attack_01.png"));
    cache_->getImageFrameInfo(frameImage(2, "hero1/attack_07.png"));  // waits
    // An empty url makes a record but asks for no frame, so the only waiting handle is that of
    // attack_07.
    cache_->getImageMapInfo(mapImage(1, ""));
    EXPECT_EQ(tex()->waitingHandleCount(), 1u);
    cocos2d::TextureCache* engine = director()->getTextureCache();
    ASSERT_NE(engine->getTextureForKey("role/hero1/hero1.pvr.ccz"), nullptr);

    cache_->clear();
    // The texture must leave the engine's cache as well, not just the manager's own table.
    EXPECT_EQ(engine->getTextureForKey("role/hero1/hero1.pvr.ccz"), nullptr);
    EXPECT_EQ(tex()->textureCount(), 0u);
    EXPECT_EQ(tex()->frameCount(), 0u);
    EXPECT_EQ(tex()->waitingHandleCount(), 0u);
    EXPECT_EQ(cache_->frameInfoCount(), 0u);
    EXPECT_EQ(cache_->imageInfoCount(), 0u);
    // The records go back to their pools, so a used count above 0 would mean that one was lost.
    EXPECT_EQ(cache_->frameInfoPool().getUsedCount(), 0);
    EXPECT_EQ(cache_->imageInfoPool().getUsedCount(), 0);
    // The next battle loads the sheet again.
    ImageFrameInfo* again = cache_->getImageFrameInfo(frameImage(1, "hero1/attack_01.png"));
    EXPECT_NE(again->m_spriteFrame, nullptr);
}

// Bad sheets: one log line, no frame, the handle waits until the textures are released.
struct BadSheetCase {
    const char* name;
    const char* imagePath;
    // Writes the faulty files under the given test directory, before the frame is asked for.
    void (*damage)(const std::string& dir);
};

// The frame list is whole but the texture file is cut to half its bytes, so the fault shows only
// when the texture is read.
void truncateTexture(const std::string& d) {
    tw::Sheet sheet;
    sheet.frames.push_back({"a.png", tw::solid(8, 8, 0xff0000ff)});
    std::vector<uint8_t> bytes = tw::sheetTextureBytes(sheet);
    bytes.resize(bytes.size() / 2);
    testimages::writeFile(d + "/role/bad/bad.pvr.ccz", testimages::Bytes(bytes.begin(), bytes.end()));
    testimages::writeText(d + "/role/bad/bad.plist", tw::sheetFrameList(sheet, "bad.pvr.ccz"));
}
// The texture is whole but its frame list ends after 200 characters, in the middle of the
// document.
void damageList(const std::string& d) {
    tw::Sheet sheet;
    sheet.frames.push_back({"a.png", tw::solid(8, 8, 0xff0000ff)});
    std::vector<uint8_t> bytes = tw::sheetTextureBytes(sheet);
    testimages::writeFile(d + "/role/bad/bad.pvr.ccz", testimages::Bytes(bytes.begin(), bytes.end()));
    testimages::writeText(d + "/role/bad/bad.plist", tw::sheetFrameList(sheet, "bad.pvr.ccz").substr(0, 200));
}
// The list names bad.pvr.ccz, which is never written.
void missingTexture(const std::string& d) {
    tw::Sheet sheet;
    sheet.frames.push_back({"a.png", tw::solid(8, 8, 0xff0000ff)});
    testimages::writeText(d + "/role/bad/bad.plist", tw::sheetFrameList(sheet, "bad.pvr.ccz"));
}
// Moves the 8 x 8 frame down to y 4, so it would end at 12 in a texture 8 pixels high.
void frameOutsideTexture(const std::string& d) {
    tw::Sheet sheet;
    sheet.frames.push_back({"a.png", tw::solid(8, 8, 0xff0000ff)});
    std::vector<uint8_t> bytes = tw::sheetTextureBytes(sheet);  // a 16 x 8 texture
    testimages::writeFile(d + "/role/bad/bad.pvr.ccz", testimages::Bytes(bytes.begin(), bytes.end()));
    std::string list = tw::sheetFrameList(sheet, "bad.pvr.ccz");
    // 13 is the length of the text replaced. If the list did not contain it, find() would give
    // npos and replace() would throw, so the case cannot quietly test an undamaged list.
    list.replace(list.find("{{0,0},{8,8}}"), 13, "{{0,4},{8,8}}");
    testimages::writeText(d + "/role/bad/bad.plist", list);
}
// For the cases where the requested path itself is at fault and no file is needed.
void nothing(const std::string&) {}

class BadSheets : public BattleTexCache, public ::testing::WithParamInterface<BadSheetCase> {};

TEST_P(BadSheets, GiveNoFrameAndNoCrash) {
    // The damage functions write into this folder, so it has to exist first.
    std::filesystem::create_directories(dir() + "/role/bad");
    GetParam().damage(dir());
    Receiver r;
    std::string path = GetParam().imagePath;
    fightNS::TSpriteFrameHandle<Receiver> h(&r, &Receiver::onFrame);
    tex()->addSyncLoad(path, h);
    EXPECT_TRUE(r.frames.empty());
    EXPECT_EQ(tex()->frameCount(), 0u);
    // A failed load must not leave its loader behind, or the manager would seem busy for good.
    EXPECT_EQ(tex()->getLoaderControlerCount(), 0);
    // The waiting handle points at the local receiver, so it has to be dropped before this test
    // returns.
    tex()->relaseTexs();
    EXPECT_EQ(tex()->waitingHandleCount(), 0u);
}

// The first four cases ask for the same path and differ in the files behind it; the last two give
// no directory to name a sheet. The names become part of the test names, so they must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Sheets, BadSheets, ::testing::Values(
    BadSheetCase{"truncatedTexture", "role/bad/a.png", truncateTexture},
    BadSheetCase{"damagedList", "role/bad/a.png", damageList},
    BadSheetCase{"missingTexture", "role/bad/a.png", missingTexture},
    BadSheetCase{"frameOutsideTexture", "role/bad/a.png", frameOutsideTexture},
    BadSheetCase{"noDirectory", "a.png", nothing},
    BadSheetCase{"onlyLeadingSlash", "/a.png", nothing}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
