/*
 * Writes small tool data files to a temporary resource root, reads them back through
 * ProtoBufDataCache and checks what is kept, shared or refused. The later tests skip the files and
 * hand a MapSetD straight to BlockManager, to fix how pixels and cells map to the cell bytes. The
 * files are serialised from the same message types that the cache parses, so a test changes one
 * field and sees whether the cache read the file again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "BlockManager.h"
#include "ProtoBufDataCache.h"
#include "engine/FileUtils.h"
#include "support/ProcessTempDir.h"

namespace {

using toolData::mapData::MapSetD;

// A resource root of its own per test, put first among the search paths.
class ToolDataCache : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name in the path keeps files written by one test from being found by another.
        // The closing slash matters, as the relative names are simply appended.
        root = processTempDir() + "tooldata_cache_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        auto* fu = cocos2d::FileUtils::getInstance();
        fu->createDirectory(root + "map/m1");
        fu->createDirectory(root + "MAP_AI");
        fu->createDirectory(root + "MONSTER_AI");
        // Saved before the new root is added, so that TearDown puts back the list without it. The
        // true argument places the root ahead of the other paths.
        saved = fu->getSearchPaths();
        fu->addSearchPath(root, true);
    }
    void TearDown() override { cocos2d::FileUtils::getInstance()->setSearchPaths(saved); }

    void write(const std::string& rel, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before the next read. Binary mode keeps them unchanged, and trunc drops the old content.
        std::ofstream(root + rel, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string root;
    std::vector<std::string> saved;
    // A member of the fixture, so a test starts with an empty cache.
    fightNS::ProtoBufDataCache cache;
};

TEST_F(ToolDataCache, OneParsePerPathAndAFreshReadAfterClear) {
    MapSetD map;
    map.set_mapwidth(400);
    write("map/m1/mobileData.md", map.SerializeAsString());

    MapSetD* first = cache.getMapSetProtoBufData("map/m1/mobileData.md");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mapwidth(), 400);
    map.set_mapwidth(800);
    write("map/m1/mobileData.md", map.SerializeAsString());
    // The file now says 800, yet the same object comes back: a change on disk goes unseen until
    // clear.
    EXPECT_EQ(cache.getMapSetProtoBufData("map/m1/mobileData.md"), first);  // not read again
    // The key is the path text: another spelling of the same file is another entry.
    MapSetD* other = cache.getMapSetProtoBufData("map//m1/mobileData.md");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    // This spelling was not cached yet, so the file is read now and gives the new width.
    EXPECT_EQ(other->mapwidth(), 800);

    // The pointers handed out before this are not used again; the next call has to fetch a new
    // one.
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.getMapSetProtoBufData("map/m1/mobileData.md")->mapwidth(), 800);
}

// An empty map is read again once it holds one; a damaged map stays refused for the run,
// even when mended.
TEST_F(ToolDataCache, DamagedEmptyOrMissingMapCachesNothing) {
    write("map/m1/mobileData.md", std::string("\x0a\xff\xff\xff", 4));
    EXPECT_EQ(cache.getMapSetProtoBufData("map/m1/mobileData.md"), nullptr);
    write("map/m1/empty.md", "");
    EXPECT_EQ(cache.getMapSetProtoBufData("map/m1/empty.md"), nullptr);
    EXPECT_EQ(cache.getMapSetProtoBufData("map/none/mobileData.md"), nullptr);
    // None of the three refusals counts as an entry.
    EXPECT_EQ(cache.size(), 0u);
    MapSetD map;
    // One field has to be set, because a message without any serialises to zero bytes and would be
    // another empty map.
    map.set_mapheight(60);
    write("map/m1/empty.md", map.SerializeAsString());
    EXPECT_NE(cache.getMapSetProtoBufData("map/m1/empty.md"), nullptr);
    write("map/m1/mobileData.md", map.SerializeAsString());
    EXPECT_EQ(cache.getMapSetProtoBufData("map/m1/mobileData.md"), nullptr);
}

TEST_F(ToolDataCache, MonsterCatalogueKeepsTheFirstRecordOfAnId) {
    toolData::mapData::monster::MonsterDataSetD catalogue;
    auto* a = catalogue.add_monsters();
    a->set_id(7);
    a->set_monstername(111001);
    auto* b = catalogue.add_monsters();
    b->set_id(7);
    b->set_monstername(111002);
    catalogue.add_monsters()->set_id(8);
    // getMonsterDataSet takes no path, so the catalogue has to be written under exactly this name.
    write("map/monsterData.md", catalogue.SerializeAsString());

    fightNS::MonsterDataSet* set = cache.getMonsterDataSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(cache.getMonsterDataSet(), set);
    ASSERT_NE(set->getMonsterSet(7), nullptr);
    // Both records have id 7; 111001 comes from the first one added.
    EXPECT_EQ(set->getMonsterSet(7)->monstername(), 111001);
    EXPECT_NE(set->getMonsterSet(8), nullptr);

    ::testing::internal::CaptureStderr();
    // An unknown id gives null and a line on stderr, so the capture has to begin before this
    // lookup.
    EXPECT_EQ(set->getMonsterSet(9), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("can't find MonsterSet 9"), std::string::npos);
}

TEST_F(ToolDataCache, BehaviourFamilyNeedsBothFilesAndAnEmptyOneOnlyDisablesIt) {
    toolData::behavior::BehaviorsSetD trees;
    auto* tree = trees.add_behaviortreesets();
    tree->set_behaviorname("start");
    tree->mutable_rootnode()->set_nodetype(10004);
    toolData::behavior::BehaviorDefineSetD defines;
    // Setting a field makes the catalogue more than zero bytes, which is what separates the family
    // that loads from the one that does not.
    defines.set_curid(3);
    write("MAP_AI/MAP_AI.airBehaviorD", trees.SerializeAsString());
    write("MAP_AI/MAP_AI.airDefD", defines.SerializeAsString());
    write("MONSTER_AI/MONSTER_AI.airBehaviorD", trees.SerializeAsString());
    write("MONSTER_AI/MONSTER_AI.airDefD", "");  // a catalogue with nothing in it is zero bytes

    toolData::behavior::BehaviorsSetD* mapAI = cache.getMapAIData();
    ASSERT_NE(mapAI, nullptr);
    EXPECT_EQ(mapAI->behaviortreesets(0).behaviorname(), "start");
    EXPECT_EQ(cache.getMapAIData(), mapAI);
    // The trees are the same valid ones as in the other family; the empty catalogue alone makes
    // this null.
    EXPECT_EQ(cache.getMonsterAIData(), nullptr);
    // The family that loaded counts once although it was read from two files, and the disabled one
    // adds nothing.
    EXPECT_EQ(cache.size(), 1u);
}

// A point in pixels and whether the grid lets it be walked on.
struct GridCase {
    const char* name;
    float x, y;
    bool walkable;
};

class WalkGrid : public ::testing::TestWithParam<GridCase> {};

// 95 x 40 pixels: 4 columns and 2 rows; the bottom row is 1 2 1 255, the top row 0 1 1 1.
TEST_P(WalkGrid, OnlyOneIsWalkableAndOutsideIsBlocked) {
    MapSetD map;
    map.set_mapwidth(95);
    map.set_mapheight(40);
    // The explicit length is needed: the data holds a zero byte, at which a plain C string would
    // end after four cells.
    map.set_celldata(std::string("\x01\x02\x01\xff\x00\x01\x01\x01", 8));
    fightNS::BlockManager grid;
    grid.initWithMap(map);
    // Cells are 20 pixels wide, and a part cell is dropped: 95 / 20 gives 4 columns, so the last
    // 15 pixels belong to no cell.
    EXPECT_EQ(grid.getColumns(), 4);
    EXPECT_EQ(grid.getRows(), 2);
    EXPECT_EQ(grid.isPixelWalkable(GetParam().x, GetParam().y), GetParam().walkable);
}

// The cell index is column + row * 4. Point (5, 25) is column 0, row 1, so it reads byte 4, which
// is 0 and blocked; (30, 39) reads byte 5, which is 1. Division truncates towards zero: x = -5
// lands in column 0 and is walkable, while y = -25 gives row -1 and is outside. x = 85 gives
// column 4, one past the last.
INSTANTIATE_TEST_SUITE_P(Cells, WalkGrid,
                         ::testing::Values(GridCase{"bottomLeft", 5, 5, true}, GridCase{"byteTwo", 25, 5, false},
                                           GridCase{"byte255", 65, 19, false},
                                           GridCase{"rowStartsAtLowerEdge", 5, 25, false},
                                           GridCase{"topRow", 30, 39, true},
                                           GridCase{"pastLastColumn", 85, 5, false},
                                           GridCase{"negativeTruncatesToColumnZero", -5, 5, true},
                                           GridCase{"aboveTheGrid", 5, 45, false},
                                           GridCase{"belowTheGrid", 5, -25, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WalkGridShortData, NeverReadsPastTheCellBytes) {
    MapSetD map;
    map.set_mapwidth(200);
    map.set_mapheight(200);
    map.set_celldata(std::string("\x01\x01", 2));  // 100 cells expected, 2 given
    fightNS::BlockManager grid;
    grid.initWithMap(map);
    // The grid has 10 columns, so (1, 0) is the last byte given, (2, 0) the first one missing and
    // (9, 9) would be byte 99. Missing cells count as blocked.
    EXPECT_TRUE(grid.isCellWalkable(1, 0));
    EXPECT_FALSE(grid.isCellWalkable(2, 0));
    EXPECT_FALSE(grid.isCellWalkable(9, 9));
}

}  // namespace
