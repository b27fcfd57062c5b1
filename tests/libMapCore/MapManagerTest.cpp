/*
 * Drives MapManager from map files written by each test: loadMap warms the image records, initMap
 * builds the layers and the walk grid, and the checks then query size, lock, movement, view and
 * paths. The battle map and the second map have holders and caches of their own but share the
 * manager's size, lock and grid, so loading one changes the answers for the other. Since initMap
 * sets the stage lock to the whole map, tests of a narrower lock set it after the build. The
 * parameterised cases give movement and view limits with hand-computed results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "CameraMover.h"
#include "MapFixture.h"
#include "MapHolder.h"
#include "MapItem.h"
#include "MapLayer.h"
#include "SampleBattleData.h"
#include "SampleBossData.h"
#include "inc/GameConfigData.h"

namespace {

namespace tw = tooldata_writer;
using fightNS::MapLayer;
using toolData::mapData::MapSetD;

// A child that is not a MapLayer becomes a null entry, so indexes match the holder's children and
// callers can test for it.
std::vector<MapLayer*> layersOf(cocos2d::Node* holder) {
    std::vector<MapLayer*> out;
    for (cocos2d::Node* child : holder->getChildren()) out.push_back(dynamic_cast<MapLayer*>(child));
    return out;
}

// 1,000 x 400 pixels, three layers with the main one in the middle, cell (3, 0) blocked.
MapSetD threeLayerMap(const std::string& folder) {
    MapSetD map = tw::map(folder, 1000, 400);
    tw::addMapImage(tw::addLayer(map, 1, "far", false), 11, folder + "/a.png", 0, 0);
    tw::addMapImage(tw::addLayer(map, 2, "main", true), 21, folder + "/b.png", 0, 0);
    tw::addLayer(map, 3, "near", false);
    // 1000 / 20 columns by 400 / 20 rows, stored row by row: 1 is walkable, 0 blocked. Index 3 is
    // thus column 3 of row 0, the pixels x 60 to 79.
    std::vector<uint8_t> cells(50 * 20, 1);
    cells[3] = 0;
    tw::setCells(map, cells);
    return map;
}

TEST_F(MapTest, InitMapBuildsTheLayersInFileOrderWithTheEntitiesOnTheMainLayer) {
    writeMap("t1", threeLayerMap("t1"));
    writeSheet("t1", {{"a.png", 0xff0000ff}, {"b.png", 0x00ff00ff}});
    // Lock, margins and sign are set before the build to show that initMap resets them.
    map_->setStageLock(10, 20, 3, 4);
    map_->setGogogoAni(true);
    build("t1");

    std::vector<MapLayer*> layers = layersOf(map_->getBattleHolder());
    ASSERT_EQ(layers.size(), 3u);
    const char* names[] = {"far", "main", "near"};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(layers[i], nullptr);
        EXPECT_EQ(layers[i]->getLayerData()->layername(), names[i]);
        EXPECT_EQ(layers[i]->isMainLayer(), i == 1);
    }
    // The build moves the shared entity node onto the main layer, between far and near.
    EXPECT_EQ(entities_->getParent(), layers[1]);
    EXPECT_EQ(map_->getMapWidth(), 1000);
    EXPECT_EQ(map_->getMapHeight(), 400);
    EXPECT_EQ(map_->getLockLeft(), 0);
    EXPECT_EQ(map_->getLockRight(), 1000);
    EXPECT_EQ(map_->getLeftMargin(), 0);
    EXPECT_EQ(map_->getRightMargin(), 0);
    EXPECT_FALSE(map_->isHaveGogogoAni());
    ASSERT_NE(map_->getMapData(), nullptr);
    EXPECT_EQ(map_->getMapBehaviorData().m_mapData, map_->getMapData());
    EXPECT_EQ(map_->getWalkEnabel().blockManager().getColumns(), 50);
    // Pixel 50 falls in column 2 (50 / 20), pixel 65 in column 3.
    EXPECT_TRUE(map_->checkEnabel(100, 0, 50, 10));
    EXPECT_FALSE(map_->checkEnabel(100, 0, 65, 10));  // cell (3, 0)

    map_->clear();
    EXPECT_TRUE(map_->getBattleHolder()->getChildren().empty());
    // Clearing drops layers and grid, while size and name stay as they were.
    EXPECT_EQ(map_->getWalkEnabel().getPixEnable(50, 10), fightNS::BlockManager::kNoCells);
    EXPECT_EQ(map_->getMapWidth(), 1000);
    EXPECT_EQ(map_->getMapName(), "t1");
}

// Leaving a town or a battle clears the map and then empties the resource cache that owns the
// map's record: a stage command heard before the next map is built must find no map at all.
TEST_F(MapTest, AClearedMapHoldsNoRecordOnceTheCacheIsEmptied) {
    writeMap("t1", threeLayerMap("t1"));
    writeSheet("t1", {{"a.png", 0xff0000ff}, {"b.png", 0x00ff00ff}});
    build("t1");
    ASSERT_NE(map_->getMapData(), nullptr);

    map_->clear();
    // The record belongs to this cache. The map has to let go of it first, or it would keep a
    // pointer to a deleted record.
    cache_->clear();
    EXPECT_EQ(map_->getMapData(), nullptr);
    EXPECT_EQ(map_->getMapBehaviorData().m_mapData, nullptr);

    // The next build reads the map again from the emptied cache.
    build("t1");
    ASSERT_NE(map_->getMapData(), nullptr);
    EXPECT_EQ(map_->getMapData()->mapwidth(), 1000);
}

TEST_F(MapTest, LoadMapOnlyWarmsTheImageRecords) {
    writeMap("t1", threeLayerMap("t1"));
    writeSheet("t1", {{"a.png", 0xff0000ff}, {"b.png", 0x00ff00ff}});
    std::string name = "t1";
    map_->loadMap(name);
    EXPECT_EQ(map_->getMapName(), "t1");
    EXPECT_TRUE(map_->getBattleHolder()->getChildren().empty());
    // One record for each image of the far and main layers; the near layer has none.
    EXPECT_EQ(cache_->imageInfoCount(), 2u);
    EXPECT_EQ(map_->getMapData(), nullptr);
}

TEST_F(MapTest, WithoutAMapFileNothingIsBuiltAndNothingIsWalkable) {
    build("missing");
    EXPECT_TRUE(map_->getBattleHolder()->getChildren().empty());
    EXPECT_EQ(map_->getMapData(), nullptr);
    EXPECT_FALSE(map_->checkEnabel(0, 0, 10, 10));
    cocos2d::Vec2 start(1, 1), end(3, 1);
    std::list<cocos2d::Vec2> path;
    EXPECT_EQ(map_->searchPath(start, end, path, true), fightNS::BlockManager::kNoCells);
    EXPECT_TRUE(path.empty());
    // With no layers and no record a frame has nothing to move, and the call only has to return.
    map_->onEnterFrame(1 / 60.0f);
}

TEST_F(MapTest, DamagedSizesAndCellsGiveAnEmptyOrPartialGrid) {
    MapSetD negative = tw::map("neg", -1000, 400);
    tw::addLayer(negative, 1, "main", true);
    writeMap("neg", negative);
    build("neg");
    // The layer is built from the file whatever the size says; only the grid stays without
    // walkable cells.
    EXPECT_EQ(layersOf(map_->getBattleHolder()).size(), 1u);
    EXPECT_FALSE(map_->checkEnabel(-10, 0, -10, 10));
    map_->clear();

    // Each side would give about 107 million cells, and their product is far beyond a 32-bit int.
    // The grid is left empty instead.
    MapSetD huge = tw::map("huge", std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    writeMap("huge", huge);
    build("huge");
    EXPECT_EQ(map_->getWalkEnabel().blockManager().getCellCount(), 0);
    map_->clear();

    // 200 x 40 pixels need 10 x 2 cells, but the data below holds 3. Cells past its end count as
    // blocked: x 65 is cell 3, and y 25 is in row 1, which starts at cell 10.
    MapSetD shortCells = tw::map("short", 200, 40);
    shortCells.set_celldata(std::string(3, '\x01'));
    writeMap("short", shortCells);
    build("short");
    EXPECT_TRUE(map_->checkEnabel(0, 0, 45, 5));    // cell 2 is in the data
    EXPECT_FALSE(map_->checkEnabel(0, 0, 65, 5));   // cell 3 is past its end
    EXPECT_FALSE(map_->checkEnabel(0, 0, 5, 25));
}

TEST_F(MapTest, SecondMapBuildsIntoItsOwnHolderAndUnloadRestoresTheNamedMap) {
    writeMap("t1", threeLayerMap("t1"));
    MapSetD second = tw::map("z1", 600, 200);
    tw::addMapImage(tw::addLayer(second, 1, "main", true), 31, "z1/c.png", 0, 0);
    tw::setAllWalkable(second);
    writeMap("z1", second);
    writeSheet("z1", {{"c.png", 0x0000ffff}});

    cocos2d::Node* parent = cocos2d::Node::create();
    cocos2d::Node* oldParent = cocos2d::Node::create();
    // The node starts under another parent, so the load has to detach it before it can join the
    // new layer.
    oldParent->addChild(secondEntities_);
    std::string name = "z1";
    map_->loadZhuizhaiMap(name, parent, 5, cocos2d::Vec2(10, 20));
    fightNS::MapHolder* holder = map_->getZhuizhaiHolder();
    EXPECT_EQ(holder->getParent(), parent);
    EXPECT_EQ(holder->getLocalZOrder(), 5);
    EXPECT_EQ(holder->getPosition(), cocos2d::Vec2(10, 20));
    std::vector<MapLayer*> layers = layersOf(holder);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(secondEntities_->getParent(), layers[0]);
    EXPECT_TRUE(oldParent->getChildren().empty());
    // Images of the second map go to the second cache alone, so unloading can empty it without
    // touching the battle's.
    EXPECT_EQ(secondCache_->imageInfoCount(), 1u);
    EXPECT_EQ(cache_->imageInfoCount(), 0u);
    EXPECT_EQ(map_->getMapWidth(), 600);
    // Size, lock and grid now describe z1, although it hangs in a holder of its own.
    EXPECT_EQ(map_->getLockRight(), 600);
    EXPECT_TRUE(map_->checkEnabel(0, 0, 590, 190));
    EXPECT_TRUE(map_->getBattleHolder()->getChildren().empty());

    // Changed again so that the unload has something to reset.
    map_->setGogogoAni(true);
    map_->setStageLock(100, 200, 5, 5);
    std::string back = "t1";
    // t1 was never built here: size and grid come back from its file by name, and no layers are
    // needed for that.
    map_->unloadZhuizhaiMap(back);
    EXPECT_TRUE(holder->getChildren().empty());
    EXPECT_EQ(holder->getParent(), nullptr);
    EXPECT_EQ(secondCache_->imageInfoCount(), 0u);
    EXPECT_FALSE(map_->isHaveGogogoAni());
    EXPECT_EQ(map_->getMapWidth(), 1000);
    EXPECT_EQ(map_->getMapHeight(), 400);
    EXPECT_EQ(map_->getLockLeft(), 0);
    EXPECT_EQ(map_->getLockRight(), 1000);
    EXPECT_EQ(map_->getLeftMargin(), 0);
    EXPECT_EQ(map_->getRightMargin(), 0);
    EXPECT_FALSE(map_->checkEnabel(100, 0, 65, 10));  // t1's grid again
}

TEST_F(MapTest, SampleStageMapBuilds) {
    std::string error;
    ASSERT_TRUE(sample_data::writeSampleBattleData(dir(), error)) << error;
    build("stage1");
    std::vector<MapLayer*> layers = layersOf(map_->getBattleHolder());
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->getLayerData()->layername(), "back");
    EXPECT_EQ(layers[1]->getLayerData()->layername(), "main");
    EXPECT_EQ(entities_->getParent(), layers[1]);
    EXPECT_EQ(map_->getLockRight(), 1200);
    EXPECT_EQ(map_->getWalkEnabel().blockManager().getColumns(), 60);
    EXPECT_EQ(map_->getWalkEnabel().blockManager().getRows(), 32);
    EXPECT_TRUE(map_->checkEnabel(600, 0, 1199, 639));
    EXPECT_EQ(layers[0]->getChildrenCount(), 1u);  // the sky
    ASSERT_EQ(layers[1]->getChildrenCount(), 3u);  // the ground, the fire and the entities
    auto* fire = dynamic_cast<fightNS::MapItem*>(layers[1]->getChildren()[1]);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getKind(), fightNS::MapItem::kParticle);
    EXPECT_EQ(fire->getId(), 202);
}

// Copies the bytes into a real Row, because the byte buffer promises no alignment for one. The
// size check shows when the writer and the struct no longer agree on the layout.
template <class Row>
Row rowOf(const table_writer::RecordBytes& bytes) {
    Row row;
    EXPECT_EQ(bytes.size(), sizeof(Row));
    std::memcpy(&row, bytes.bytes().data(), sizeof(Row));
    return row;
}

// The world boss's raid: its row leads from the waiting city to a boss raid map whose file
// (read by the row's scene name) builds, with the boss the battle loads.
TEST_F(MapTest, SampleBossRaidMapBuildsFromTheWaitedBosssRow) {
    const auto boss = rowOf<tagWorldBossSet>(sample_data::waitedWorldBossRow());
    const auto raid = rowOf<tagMapSet>(sample_data::bossRaidMapRow());
    const auto monster = rowOf<tagMonsterSet>(sample_data::bossMonsterRow());
    // The rows are packed: their fields are copied (unary +) before the checks bind to them.
    EXPECT_EQ(+boss.waitSceneId, 60);
    // The rows are linked by id: the boss row names the raid map, and the raid map names the
    // monster.
    EXPECT_EQ(+boss.bossSceneId, +raid.id);
    EXPECT_EQ(+raid.id, 3003);
    EXPECT_EQ(+raid.type, 5);  // a boss raid
    EXPECT_EQ(+raid.bossId, +monster.id);
    EXPECT_EQ(+monster.hp, 8000);
    EXPECT_FLOAT_EQ(+boss.hpPerLevel, 8000.0f);  // the boss sent at 8000 keeps its rates
    EXPECT_EQ(+raid.iMountGroupNum, 0);
    // A name that fills the whole array has no terminator, so the length is bounded by the field's
    // size.
    const std::string scene(raid.sceneName, strnlen(raid.sceneName, sizeof raid.sceneName));
    ASSERT_EQ(scene, "bossden");

    std::string error;
    ASSERT_TRUE(sample_data::writeSampleBattleData(dir(), error)) << error;
    build(scene);
    std::vector<MapLayer*> layers = layersOf(map_->getBattleHolder());
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->getLayerData()->layername(), "back");
    EXPECT_EQ(layers[1]->getLayerData()->layername(), "main");
    EXPECT_EQ(map_->getLockRight(), 1200);
    // 1200 x 640 in cells of 20.
    EXPECT_EQ(map_->getWalkEnabel().blockManager().getColumns(), 60);
    EXPECT_EQ(map_->getWalkEnabel().blockManager().getRows(), 32);
    // The birth point and the boss's place are walkable.
    EXPECT_TRUE(map_->checkEnabel(250, 0, 250, 300));
    EXPECT_TRUE(map_->checkEnabel(600, 0, 600, 300));
}

struct MoveCase {
    const char* name;
    float currentX, newX, newY;
    bool allowed;
};

class MapMoves : public MapTest, public ::testing::WithParamInterface<MoveCase> {};

// 200 x 40 pixels, cell (3, 0) (x 60 ... 79, y 0 ... 19) blocked, lock 40 ... 150.
TEST_P(MapMoves, LockThenGround) {
    // 10 x 2 cells of 20 pixels, hence the 20 entries below.
    MapSetD map = tw::map("m", 200, 40);
    std::vector<uint8_t> cells(20, 1);
    cells[3] = 0;
    tw::setCells(map, cells);
    writeMap("m", map);
    build("m");
    // Comes after the build, which would put the lock back to 0 and 200.
    map_->setStageLock(40, 150, 0, 0);
    const MoveCase& c = GetParam();
    // The second argument has no effect on the answer, so each case is repeated with ordinary,
    // huge and non-numeric values.
    for (float unused : {0.0f, 1e9f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(map_->checkEnabel(c.currentX, unused, c.newX, c.newY), c.allowed) << unused;
    }
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// The lock binds only a mover whose current x is inside it, both ends included; from outside only
// the ground counts. Coordinates are truncated first: 150.9 becomes 150, which is inside, so 151
// is refused, while 39.9 becomes 39, which is outside, so 151 is allowed. Likewise 59.99 becomes
// 59 and stays in column 2, before the blocked cell. x 205 would be column 10 of a grid that ends
// at 9.
INSTANTIATE_TEST_SUITE_P(
    Moves, MapMoves,
    ::testing::Values(MoveCase{"insideToInside", 50, 100, 5, true}, MoveCase{"insideToLockRight", 50, 150, 5, true},
                      MoveCase{"insideToOneBeyondLockRight", 50, 151, 5, false},
                      MoveCase{"insideToOneBeforeLockLeft", 50, 39, 5, false},
                      MoveCase{"insideToBlocked", 50, 65, 5, false},
                      MoveCase{"outsideIntoTheLock", 10, 100, 5, true},
                      MoveCase{"outsideToOutside", 10, 5, 5, true},
                      MoveCase{"outsideToBlocked", 160, 65, 5, false},
                      MoveCase{"outsideToBeyondTheMap", 190, 205, 5, false},
                      MoveCase{"currentTruncatedIntoTheLock", 150.9f, 151.5f, 5, false},
                      MoveCase{"currentTruncatedOutOfTheLock", 39.9f, 151, 5, true},
                      MoveCase{"newXTruncatedBeforeTheWall", 160, 59.99f, 5, true},
                      MoveCase{"newYTruncated", 50, 100, 39.9f, true},
                      MoveCase{"notANumber", 50, kNaN, 5, false},
                      MoveCase{"infiniteCurrent", kInf, 100, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen's width is known only at run time, so an expected value is given as a share of it
// plus an offset.
struct ViewCase {
    const char* name;
    int mapWidth;
    int lockLeft, lockRight, leftMargin, rightMargin;
    float in;
    // expected = screen width x screenShare + offset
    float screenShare, offset;
};

class MapViewClamp : public MapTest, public ::testing::WithParamInterface<ViewCase> {};

// The clamp keeps the view within 80 pixels and the margins of the lock, and on the map.
TEST_P(MapViewClamp, KeepsTheViewNearTheLock) {
    const ViewCase& c = GetParam();
    writeMap("v", tw::map("v", c.mapWidth, 400));
    build("v");
    const float screen = map_->getScreenSize().width;
    // The 40-pixel case needs a wider screen: only then does its lower bound lie above the upper
    // one.
    ASSERT_GT(screen, 40.0f);
    map_->setStageLock(c.lockLeft, c.lockRight, c.leftMargin, c.rightMargin);
    float view = c.in;
    // Clamps the value in place.
    map_->judgeMapviewPosX(view);
    EXPECT_FLOAT_EQ(view, screen * c.screenShare + c.offset);
}

// A lock at the map's edges gets none of the 80 extra pixels, which would show ground beyond the
// map: the bounds screen - 3080 and 80 are cut to screen - 3000 and 0. With the lock at 500 to
// 1500 there is room, so margin and 80 both count, as in 1500 + 40 + 80 = 1620.
INSTANTIATE_TEST_SUITE_P(
    Views, MapViewClamp,
    ::testing::Values(
        // lock 0 ... 3000: between screen - 3000 and 0
        ViewCase{"wholeMapFarLeft", 3000, 0, 3000, 0, 0, -5000, 1, -3000},
        ViewCase{"wholeMapFarRight", 3000, 0, 3000, 0, 0, 500, 0, 0},
        ViewCase{"wholeMapInside", 3000, 0, 3000, 0, 0, -1000, 0, -1000},
        // lock 500 ... 1500, margins 30 and 40: from screen - 1620 up to 30 - 500 + 80 = -390
        ViewCase{"marginsLowerBound", 3000, 500, 1500, 30, 40, -5000, 1, -1620},
        ViewCase{"marginsUpperBound", 3000, 500, 1500, 30, 40, 0, 0, -390},
        // a 40-pixel map: the lower bound screen - 40 lies above the upper bound 0, which wins
        ViewCase{"narrowerThanTheScreen", 40, 0, 40, 0, 0, -5000, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapTest, PathOperationsTruncatePositionsAndRefuseNonFiniteOnes) {
    MapSetD map = tw::map("p", 200, 40);
    tw::setAllWalkable(map);
    writeMap("p", map);
    build("p");
    // Path positions are in cells, not pixels, and lose their fraction: the start is cell (0, 0)
    // and the end cell (4, 0).
    cocos2d::Vec2 start(0.9f, 0.2f), end(4.7f, 0.9f);
    std::list<cocos2d::Vec2> path;
    EXPECT_EQ(map_->searchPath(start, end, path, false), 0);
    // The path begins with the start cell and holds the end cell twice.
    EXPECT_EQ(path, (std::list<cocos2d::Vec2>{{0, 0}, {4, 0}, {4, 0}}));
    cocos2d::Vec2 bad(kNaN, 0);
    // Emptied so that the check below shows the two refused searches added nothing.
    path.clear();
    EXPECT_EQ(map_->searchPath(bad, end, path, false), fightNS::BlockManager::kOutsideColumns);
    EXPECT_EQ(map_->searchPath(start, bad, path, false), -1);
    EXPECT_TRUE(path.empty());

    // Pixel 100 is column 5 (100 / 20), so the wanted end in column 9 is pulled back to 5.
    map_->setStageLock(0, 100, 0, 0);
    // out starts at a value no valid cell has, so the result must have been written by the call.
    cocos2d::Vec2 far(9, 0), out(-1, -1);
    map_->getEnableEndPoint(start, far, out);
    EXPECT_EQ(out, cocos2d::Vec2(5, 0));
    map_->getEnableEndPoint(start, bad, out);
    EXPECT_EQ(out, cocos2d::Vec2(0, 0));
    fightNS::NodePos random = map_->getRandPos();
    // With the lock at 0 to 100 the random cell stays in columns 0 to 4.
    EXPECT_GE(random.x, 0);
    EXPECT_LE(random.x, 4);
    map_->mapViewAtPos(kNaN, 0, 0);
    // A position that is not a number must not reach the camera, where it would spoil later sums;
    // the target is 0.
    EXPECT_EQ(map_->getCamera()->getTargetX(), 0);
}

}  // namespace
