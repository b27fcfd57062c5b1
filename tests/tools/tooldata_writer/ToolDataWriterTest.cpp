/*
 * Writes tool data into a temporary folder, reads it back through the game's own readers and
 * compares the fields. The binary files come by two routes: messages built with helper calls, and
 * JSON descriptions converted with a loaded schema. A sheet is a frame list plus a texture, so its
 * tests read the list as a value map and the texture as an image. Writers get absolute paths from
 * at(), while readToolDataFile and the cache get relative ones, which resolve through the search
 * path the fixture adds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtoBufDataCache.h"
#include "SheetWriter.h"
#include "ToolDataFile.h"
#include "ToolDataJson.h"
#include "ToolDataWriter.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "platform/engine/TempDir.h"
#include "platform/engine/TestImages.h"

namespace {

namespace tw = tooldata_writer;

// Puts the temporary folder among the engine's search paths for the length of one test. FileUtils
// is a process-wide singleton, so the paths found at the start are put back at the end.
class ToolDataWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be taken before the folder is added, or TearDown would restore a list that still
        // holds it.
        saved_ = cocos2d::FileUtils::getInstance()->getSearchPaths();
        // The true flag puts the folder in front of the other search paths, so a relative name
        // finds the file just written before one of the same name elsewhere.
        cocos2d::FileUtils::getInstance()->addSearchPath(dir_.path() + "/", true);
    }
    void TearDown() override { cocos2d::FileUtils::getInstance()->setSearchPaths(saved_); }
    std::string at(const std::string& rel) const { return dir_.path() + "/" + rel; }

    TempDir dir_;
    std::vector<std::string> saved_;
    std::string error_;
};

TEST_F(ToolDataWriterTest, RoleFileAndActionSetReadBack) {
    toolData::ERoleSetD role = tw::role(7, "hero7");
    tw::addHitProperty(role, "slash", 12.5f);
    auto& attack = tw::addAct(role, 8, "attack");
    // In the four numbers of an image the third is the centre's x, which is read back below as 16.
    // In the rectangles passed to addHitRect and addDefendRect the third is the width, as the 60
    // shows.
    tw::addImage(attack, 701, "hero7/attack_01.png", 1, 20, {40, 48, 16, 48});
    tw::addHitRect(attack, 5, 6, 0, {0, 48, 60, 40});
    tw::addDefendRect(attack, 1, 20, {-16, 48, 32, 48});
    tw::addCommand(role, "attack", 8, 0x1);
    ASSERT_TRUE(tw::writeToolData(at(tw::roleFilePath("hero7")), role, error_)) << error_;
    toolData::actionDataSet::ActSetD effect = tw::act(900, "xuanren");
    tw::addImage(effect, 900, "effect/xuanren_01.png", 1, 12, {24, 24, 12, 12});
    ASSERT_TRUE(tw::writeToolData(at(tw::actionSetPath("xuanren")), effect, error_)) << error_;

    toolData::ERoleSetD read;
    ASSERT_EQ(toolData::readToolDataFile("role/hero7.mobile", read), toolData::ReadResult::Ok);
    EXPECT_EQ(read.roleid(), 7);
    ASSERT_EQ(read.acts_size(), 1);
    const auto& act = read.acts(0);
    EXPECT_EQ(act.name(), "attack");
    ASSERT_EQ(act.frameimageset_size(), 1);
    EXPECT_EQ(act.frameimageset(0).type(), 1);
    EXPECT_EQ(act.frameimageset(0).url(), "hero7/attack_01.png");
    EXPECT_EQ(act.frameimageset(0).centerx(), 16);
    ASSERT_EQ(act.framehitrectset_size(), 1);
    // Nothing passed in sets this number: addHitRect marks its set as type 3, addDefendRect as
    // type 4 and addImage as type 1.
    EXPECT_EQ(act.framehitrectset(0).type(), 3);
    EXPECT_FLOAT_EQ(act.framehitrectset(0).rects(0).width(), 60);
    EXPECT_EQ(act.framedefendrectset(0).type(), 4);
    EXPECT_FLOAT_EQ(read.hitrectpropers(0).hitdamage(), 12.5f);
    ASSERT_EQ(read.commands_size(), 1);
    EXPECT_EQ(read.commands(0).actidx(), 8);
    EXPECT_EQ(read.commands(0).commandlist(0).commandvalue(), 1);

    toolData::actionDataSet::ActSetD readEffect;
    ASSERT_EQ(toolData::readToolDataFile("role/xuanren.anm", readEffect), toolData::ReadResult::Ok);
    EXPECT_EQ(readEffect.name(), "xuanren");
    // The image's own id comes back in idx. It is 900 here, the same number as the action set's
    // id, because both were given it.
    EXPECT_EQ(readEffect.frameimageset(0).idx(), 900);
}

TEST_F(ToolDataWriterTest, MapCatalogueAndParticleFileReadBackThroughTheCache) {
    toolData::mapData::MapSetD map = tw::map("m9", 200, 100);
    auto& main = tw::addLayer(map, 2, "main", true);
    tw::addMapImage(main, 201, "m9/ground.png", 0, 0);
    tw::addMapParticle(main, 202, "m9/fire.p", 50, 20);
    // Comes after the map has its size, since the cell data holds one byte of value 1 for each 20
    // by 20 cell: 10 * 5 = 50 bytes for this map.
    tw::setAllWalkable(map);
    toolData::mapData::monster::MonsterDataSetD monsters;
    tw::addMonster(monsters, 3, "monster3");
    ASSERT_TRUE(tw::writeToolData(at(tw::mapFilePath("m9")), map, error_)) << error_;
    ASSERT_TRUE(tw::writeToolData(at(tw::monsterCataloguePath()), monsters, error_)) << error_;
    // particleFilePath takes the same name the layer stores as its resource, "m9/fire.p", but the
    // file is read back as "map/m9/fire.pd".
    ASSERT_TRUE(tw::writeToolData(at(tw::particleFilePath("m9/fire.p")), tw::particleGroup("m9/spark.png", 10, 5, 2),
                                  error_))
        << error_;

    fightNS::ProtoBufDataCache cache;
    // The cache hands out a pointer to its message, and this test does not free it.
    toolData::mapData::MapSetD* read = cache.getMapSetProtoBufData("map/m9/mobileData.md");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->foldername(), "m9");
    ASSERT_EQ(read->layers_size(), 1);
    EXPECT_TRUE(read->layers(0).ismainlayer());
    EXPECT_EQ(read->layers(0).images(0).surl(), "m9/ground.png");
    EXPECT_EQ(read->layers(0).particles(0).resurl(), "m9/fire.p");
    EXPECT_EQ(read->celldata(), std::string(10 * 5, '\1'));  // 200 / 20 by 100 / 20 cells
    ASSERT_NE(cache.getMonsterDataSet(), nullptr);
    ASSERT_NE(cache.getMonsterDataSet()->getMonsterSet(3), nullptr);
    EXPECT_EQ(cache.getMonsterDataSet()->getMonsterSet(3)->viewurl(), "monster3");

    toolData::particleData::EmissionGroupSetD group;
    ASSERT_EQ(toolData::readToolDataFile("map/m9/fire.pd", group), toolData::ReadResult::Ok);
    ASSERT_EQ(group.emissions_size(), 1);
    // The group lists its emissions' ids apart from the emissions themselves, and the two must
    // agree.
    EXPECT_EQ(group.emissionidlist(0), group.emissions(0).idx());
    const auto& system = group.emissions(0).particles(0);
    EXPECT_EQ(system.totalparticles(), 10);
    EXPECT_EQ(system.frameset().textureurl(), "m9/spark.png");
}

TEST_F(ToolDataWriterTest, SheetFramesShowTheirColoursWhereTheListPutsThem) {
    tw::Sheet sheet;
    sheet.frames.push_back({"a.png", tw::solid(4, 6, 0xff0000ff)});
    // Left column green, the rest blue: turned clockwise, the green column becomes the top row.
    tw::Picture turned = tw::solid(3, 5, 0x0000ffff);
    // Pixels lie row by row, four bytes each, so (y * 3) * 4 is the first pixel of row y in a
    // picture 3 wide. For y = 2 that is byte 24; byte 25 (green) becomes 255 and byte 26 (blue)
    // becomes 0.
    for (int y = 0; y < 5; ++y) turned.rgba[(y * 3) * 4 + 1] = 255, turned.rgba[(y * 3) * 4 + 2] = 0;
    // The third value marks the frame as turned. The picture is handed over upright, and
    // writeSheet does the turning.
    sheet.frames.push_back({"b.png", turned, true});
    ASSERT_TRUE(tw::writeSheet(at("role/s/s"), sheet, error_)) << error_;

    cocos2d::ValueMap list = cocos2d::FileUtils::getInstance()->getValueMapFromFile(at("role/s/s.plist"));
    EXPECT_EQ(list["metadata"].asValueMap()["format"].asInt(), 2);
    EXPECT_EQ(list["metadata"].asValueMap()["textureFileName"].asString(), "s.pvr.ccz");
    cocos2d::ValueMap& frames = list["frames"].asValueMap();
    EXPECT_EQ(frames["a.png"].asValueMap()["frame"].asString(), "{{0,0},{4,6}}");
    EXPECT_FALSE(frames["a.png"].asValueMap()["rotated"].asBool());
    // x is 5 because the first frame is 4 wide and a gap of 1 follows it. The size stays that of
    // the upright picture, 3 by 5, although the region in the texture is 5 by 3.
    EXPECT_EQ(frames["b.png"].asValueMap()["frame"].asString(), "{{5,0},{3,5}}");
    EXPECT_TRUE(frames["b.png"].asValueMap()["rotated"].asBool());

    auto* image = new cocos2d::Image();
    ASSERT_TRUE(image->initWithImageFile(at("role/s/s.pvr.ccz")));
    EXPECT_EQ(image->getWidth(), 16);  // 4 + 1 + 5 rounded up to a power of two
    // The taller frame is 6 high, and 6 rounds up to 8.
    EXPECT_EQ(image->getHeight(), 8);
    // Packs red, green and blue into one number and leaves alpha out, so the colours compare with
    // plain hex values.
    auto rgb = [&](int x, int y) {
        const unsigned char* p = image->pixelAt(x, y);
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    };
    EXPECT_EQ(rgb(2, 3), 0xff0000u);
    // A clockwise turn sends source pixel (x, y) to (4 - y, x). Green (0, 2) lands on (2, 0),
    // which is sheet pixel (7, 0) with the region's start at x = 5.
    EXPECT_EQ(rgb(7, 0), 0x00ff00u);  // the turned region is 5 wide, 3 high
    EXPECT_EQ(rgb(7, 2), 0x0000ffu);
    // The frames end at x = 10, so this pixel is padding from the rounding up and must have no
    // colour.
    EXPECT_EQ(rgb(12, 1), 0u);
    // The image is reference counted and starts with the one reference made by new, which this
    // gives back.
    image->release();
}

// Stored premultiplied, as the engine's other pictures are, so a fighter's body blends as its
// shadow and bar do and can share their call.
TEST_F(ToolDataWriterTest, SheetPixelsAreStoredPremultiplied) {
    tw::Sheet sheet;
    sheet.frames.push_back({"half.png", tw::solid(2, 2, 0xc8641e80)});  // 200, 100, 30 at alpha 128
    sheet.frames.push_back({"opaque.png", tw::solid(2, 2, 0x3c78b4ff)});
    ASSERT_TRUE(tw::writeSheet(at("role/p/p"), sheet, error_)) << error_;
    auto* image = new cocos2d::Image();
    ASSERT_TRUE(image->initWithImageFile(at("role/p/p.pvr.ccz")));
    EXPECT_TRUE(image->hasPremultipliedAlpha());
    const unsigned char* half = image->pixelAt(0, 0);
    // Each colour is scaled by alpha / 255: 200 * 128 / 255 = 100.4, stored as 100; likewise 100
    // gives 50 and 30 gives 15. Alpha itself is kept.
    EXPECT_EQ(std::vector<int>(half, half + 4), (std::vector<int>{100, 50, 15, 128}));
    // x = 3 is the second frame's first column, after 2 pixels of the first frame and the gap of
    // 1. Full alpha leaves its colours unchanged.
    const unsigned char* opaque = image->pixelAt(3, 1);
    EXPECT_EQ(std::vector<int>(opaque, opaque + 4), (std::vector<int>{60, 120, 180, 255}));
    image->release();
}

TEST_F(ToolDataWriterTest, UnwritableTargetIsReportedWithItsPath) {
    toolData::ERoleSetD role = tw::role(1, "x");
    const std::string blocked = at("file");
    // A plain file now stands where the next call needs a folder, so "role" cannot be created
    // below it and the write has to fail.
    ASSERT_TRUE(tw::writeToolData(blocked, role, error_));
    EXPECT_FALSE(tw::writeToolData(blocked + "/role/x.mobile", role, error_));
    EXPECT_NE(error_.find(blocked), std::string::npos);
}

}  // namespace

namespace {

// Adds the loaded schema to the search path set up by the base fixture. It is what lets a JSON
// description be matched to a message by its type name.
class JsonDescriptions : public ToolDataWriterTest {
protected:
    void SetUp() override {
        // The override hides the base version, so without this call the temporary folder would not
        // be searched. A failed ASSERT in SetUp makes the framework skip the test body.
        ToolDataWriterTest::SetUp();
        ASSERT_TRUE(schema_.load(tw::ToolDataSchema::defaultFolder(), error_)) << error_;
    }
    tw::ToolDataSchema schema_;
};

TEST_F(JsonDescriptions, RoleDescriptionReadsBackFieldForField) {
    // Takes in whole numbers, a negative one, a fraction, a bool, text and lists nested three
    // deep, so that each kind is converted at least once. Fields left out of the description are
    // simply not checked.
    const std::string json = R"({"roleid": 3, "filename": "hero3", "jumpforce": 12.5,
        "acts": [{"idx": 8, "name": "attack", "walkenable": true,
                  "frameimageset": [{"type": 1, "idx": 301, "posx": -7, "url": "hero3/a.png", "width": 40}],
                  "framehitrectset": [{"type": 3, "rects": [{"x": 1, "y": 48, "width": 60, "height": 40}]}]}],
        "commands": [{"name": "attack", "actidx": 8, "commandlist": [{"commandvalue": 1}]}]})";
    testimages::writeText(at("hero3.json"), json);
    // The message is chosen by its full dotted name in the schema, not by the generated C++ type
    // that later reads the file.
    ASSERT_TRUE(tw::writeToolDataFromJson(schema_, "toolData.ERoleSetD", at("hero3.json"), at("role/hero3.mobile"),
                                          error_))
        << error_;
    toolData::ERoleSetD role;
    ASSERT_EQ(toolData::readToolDataFile("role/hero3.mobile", role), toolData::ReadResult::Ok);
    EXPECT_EQ(role.roleid(), 3);
    EXPECT_EQ(role.filename(), "hero3");
    EXPECT_FLOAT_EQ(role.jumpforce(), 12.5f);
    ASSERT_EQ(role.acts_size(), 1);
    EXPECT_TRUE(role.acts(0).walkenable());
    EXPECT_EQ(role.acts(0).frameimageset(0).posx(), -7);
    EXPECT_EQ(role.acts(0).frameimageset(0).url(), "hero3/a.png");
    EXPECT_FLOAT_EQ(role.acts(0).framehitrectset(0).rects(0).width(), 60);
    EXPECT_EQ(role.commands(0).commandlist(0).commandvalue(), 1);
}

// One description that must be refused. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct BadDescription {
    const char* name;
    const char* json;
    const char* field;  // the error names it
};

// The fixture already derives from the framework's Test class, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class JsonRefusals : public JsonDescriptions, public ::testing::WithParamInterface<BadDescription> {};

TEST_P(JsonRefusals, NameTheFileAndTheField) {
    testimages::writeText(at("bad.json"), GetParam().json);
    EXPECT_FALSE(tw::writeToolDataFromJson(schema_, "toolData.ERoleSetD", at("bad.json"), at("role/bad.mobile"), error_));
    EXPECT_NE(error_.find("bad.json"), std::string::npos) << error_;
    EXPECT_NE(error_.find(GetParam().field), std::string::npos) << error_;
    // A refusal must leave no file at the target, so a half-converted role cannot be picked up
    // later.
    EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist(at("role/bad.mobile")));
}

// Each case breaks one rule: names must be known and values are not converted, so "1" is no
// number, 1.5 no integer and 1 no bool. The expected field is a path with list positions counted
// from zero; "acts[0].speed" is the speed of the first act.
INSTANTIATE_TEST_SUITE_P(Descriptions, JsonRefusals, ::testing::Values(
    BadDescription{"unknownField", R"({"roleid": 1, "rolename": "x"})", "rolename"},
    BadDescription{"unknownNestedField", R"({"acts": [{"idx": 1, "speed": 2}]})", "acts[0].speed"},
    BadDescription{"textForANumber", R"({"roleid": "1"})", "roleid"},
    BadDescription{"fractionForAnInteger", R"({"roleid": 1.5})", "roleid"},
    BadDescription{"numberForABool", R"({"acts": [{"walkenable": 1}]})", "acts[0].walkenable"},
    BadDescription{"objectForAList", R"({"acts": {"idx": 1}})", "acts"},
    BadDescription{"negativeForUnsigned", R"({"acts": [{"colorblendmodeset": [{"endcolortransform": {"color": -1}}]}]})",
                   "acts[0].colorblendmodeset[0].endcolortransform.color"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
