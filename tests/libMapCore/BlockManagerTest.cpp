#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

#include "AsciiGrid.h"
#include "BlockManager.h"
#include "engine/Random.h"

namespace {

using fightNS::BlockManager;
using fightNS::NodePos;
using mapcore_test::walkGrid;

TEST(WalkGridCells, ThousandByFourHundredHasFiftyByTwentyCells) {
    std::string bytes(50 * 20, '\0');
    bytes.back() = 1;  // only cell (49, 19)
    fightNS::MapDataWalkEnabel walk;
    int width = 1000;
    walk.initData(bytes, width, 400);
    BlockManager& grid = walk.blockManager();
    EXPECT_EQ(grid.getColumns(), 50);
    EXPECT_EQ(grid.getRows(), 20);
    EXPECT_EQ(grid.getCellCount(), 1000);
    EXPECT_EQ(walk.getPixEnable(999, 399), 1);
    EXPECT_EQ(walk.getPixEnable(980, 380), 1);
    EXPECT_EQ(walk.getPixEnable(979, 399), 0);
    EXPECT_EQ(walk.getPixEnable(999, 379), 0);
    EXPECT_EQ(grid.getBlockEnabel(50, 0), BlockManager::kOutsideColumns);
    EXPECT_EQ(grid.getBlockEnabel(-1, 0), BlockManager::kOutsideColumns);
    EXPECT_EQ(grid.getBlockEnabel(0, 20), BlockManager::kOutsideRows);
    EXPECT_EQ(grid.getBlockEnabel(0, -1), BlockManager::kOutsideRows);
    EXPECT_EQ(grid.getBlockEnabel(50, 20), BlockManager::kOutsideColumns);  // x is judged first
    EXPECT_EQ(grid.getTCellBlock(50, 0), nullptr);
    EXPECT_EQ(grid.getTCellBlock(49, 19)->x, 49);
    EXPECT_EQ(grid.getTCellBlock(49, 19)->y, 19);

    walk.clear();
    EXPECT_EQ(grid.getBlockEnabel(49, 19), BlockManager::kNoCells);
    EXPECT_EQ(walk.getPixEnable(999, 399), BlockManager::kNoCells);
    EXPECT_EQ(BlockManager().getBlockEnabel(0, 0), BlockManager::kNoCells);
}

struct SizeCase {
    const char* name;
    int width, height;
    size_t bytes;
    int columns, rows;
};

class WalkGridSizes : public ::testing::TestWithParam<SizeCase> {};

// A size that is negative or would hold an unbounded number of cells gives an empty grid.
TEST_P(WalkGridSizes, RefusedSizesLeaveNoCells) {
    const SizeCase& c = GetParam();
    BlockManager grid;
    grid.initData(std::string(c.bytes, '\x01'), c.width, c.height);
    EXPECT_EQ(grid.getColumns(), c.columns);
    EXPECT_EQ(grid.getRows(), c.rows);
    EXPECT_EQ(grid.getBlockEnabel(0, 0), c.columns * c.rows > 0 ? 1 : BlockManager::kNoCells);
    if (c.columns * c.rows == 0) {
        NodePos start(0, 0), end(3, 0);
        std::list<cocos2d::Vec2> path;
        fightNS::AStartSearchPath search;
        search.setBlockManager(&grid);
        EXPECT_EQ(search.searchPath(start, end, path, false), BlockManager::kNoCells);
        EXPECT_TRUE(path.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WalkGridSizes,
                         ::testing::Values(SizeCase{"negativeWidth", -400, 400, 100, 0, 0},
                                           SizeCase{"negativeHeight", 400, -400, 100, 0, 0},
                                           SizeCase{"huge", INT_MAX, INT_MAX, 100, 0, 0},
                                           SizeCase{"belowOneCell", 19, 400, 100, 0, 20},
                                           SizeCase{"small", 80, 40, 8, 4, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BlockCase {
    int x, y;
    int blockId, blockSize;
};

// 8 x 4 cells, only (7, 3) blocked: seven 2 x 2 squares merge, so a second pass runs and merges
// the left 4 x 4 square; the right one holds the blocked cell.
TEST(WalkGridMerge, CellsTakeTheLargestAlignedOpenSquare) {
    auto walk = walkGrid({".......#",
                          "........",
                          "........",
                          "........"});
    BlockManager& grid = walk->blockManager();
    EXPECT_EQ(grid.getMergeLevel(), 2);
    const BlockCase cases[] = {
        {0, 0, 0, 4}, {3, 3, 0, 4}, {1, 2, 0, 4},  // left 4 x 4
        {4, 0, 4, 2}, {5, 1, 4, 2},                // 2 x 2 at (4, 0)
        {6, 0, 6, 2}, {4, 3, 20, 2},               // 2 x 2 at (6, 0) and (4, 2)
        {6, 2, 22, 0}, {7, 3, 31, 0},              // the square with the blocked cell
    };
    for (const BlockCase& c : cases) {
        const fightNS::TCellBlock* cell = grid.getTCellBlock(c.x, c.y);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->blockId, c.blockId) << c.x << "," << c.y;
        EXPECT_EQ(cell->blockSize, c.blockSize) << c.x << "," << c.y;
    }
}

struct MergeCase {
    const char* name;
    std::vector<std::string> art;
    int level;
};

class WalkGridMergeRounds : public ::testing::TestWithParam<MergeCase> {};

TEST_P(WalkGridMergeRounds, AnotherPassOnlyAfterMoreThanThreeSquares) {
    EXPECT_EQ(walkGrid(GetParam().art)->blockManager().getMergeLevel(), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, WalkGridMergeRounds,
    ::testing::Values(MergeCase{"threeSquaresStop", {"...#", "....", "....", "...."}, 1},
                      MergeCase{"fourSquaresGoOn", {"....", "....", "....", "...."}, 2},
                      MergeCase{"fourApartGoOn", {"..#...", "..#...", "......", "##...."}, 2},
                      MergeCase{"oneRowNeverMerges", {"........"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Inside one merged square the line is not walked: a cell blocked after the merge is not seen.
TEST(WalkGridMerge, OneSquareNeedsNoLineWalk) {
    auto walk = walkGrid({".......#",
                          "........",
                          "........",
                          "........"});
    BlockManager& grid = walk->blockManager();
    fightNS::LineSearchPath line;
    line.setBlockManager(&grid);
    grid.getTCellBlock(1, 2)->walkable = false;
    grid.getTCellBlock(5, 2)->walkable = false;
    NodePos a(0, 2), b(3, 2);
    EXPECT_EQ(line.searchRoad(a, b), 1);
    NodePos c(4, 2), d(6, 2);  // two squares: walked, and (5, 2) stops it
    EXPECT_EQ(line.searchRoad(c, d), 0);
    NodePos e(4, 1), f(6, 1);
    EXPECT_EQ(line.searchRoad(e, f), 1);
}

struct LineCase {
    const char* name;
    NodePos start, end;
    std::vector<NodePos> cells;  // the cells the walk must test, worked out by hand
};

class LineWalk : public ::testing::TestWithParam<LineCase> {};

// On a 5 x 5 grid where only the named cells are free the walk succeeds, so it tests no other
// cell; blocking any named cell fails it; blocking the start does not.
TEST_P(LineWalk, TestsExactlyTheCellsAfterTheStart) {
    const LineCase& c = GetParam();
    fightNS::MapDataWalkEnabel walk;
    int width = 100;
    walk.initData(std::string(25, '\0'), width, 100);
    BlockManager& grid = walk.blockManager();
    for (const NodePos& p : c.cells) grid.getTCellBlock(p.x, p.y)->walkable = true;
    fightNS::LineSearchPath line;
    line.setBlockManager(&grid);
    NodePos s = c.start, e = c.end;
    EXPECT_EQ(line.lineCloseWalk(s, e), 1);
    for (const NodePos& p : c.cells) {
        grid.getTCellBlock(p.x, p.y)->walkable = false;
        EXPECT_EQ(line.lineCloseWalk(s, e), 0) << p.x << "," << p.y;
        grid.getTCellBlock(p.x, p.y)->walkable = true;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slopes, LineWalk,
    ::testing::Values(
        // y = 0.5 x: 0.5 -> 0, 1, 1.5 -> 1, 2
        LineCase{"slopeHalf", {0, 0}, {4, 2}, {{1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        // x = y / 2 with the slope 2
        LineCase{"slopeTwo", {0, 0}, {2, 4}, {{0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        // y = 2 - 0.5 x walked leftwards: 0.5 -> 0, 1, 1.5 -> 1, 2
        LineCase{"slopeMinusHalfLeftwards", {4, 0}, {0, 2}, {{3, 0}, {2, 1}, {1, 1}, {0, 2}}},
        // x = (y - 4) / -2 from (0, 4) down to (2, 0): 0.5 -> 0, 1, 1.5 -> 1, 2
        LineCase{"slopeMinusTwoDownwards", {0, 4}, {2, 0}, {{0, 3}, {1, 2}, {1, 1}, {2, 0}}},
        LineCase{"vertical", {3, 4}, {3, 1}, {{3, 3}, {3, 2}, {3, 1}}},
        LineCase{"horizontal", {0, 2}, {3, 2}, {{1, 2}, {2, 2}, {3, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValidCase {
    const char* name;
    NodePos pos;
    int code;
};

class WalkGridValid : public ::testing::TestWithParam<ValidCase> {};

// 10 x 2 cells, lock 40 ... 150 pixels: cells 2 ... 7; (5, 1) blocked.
TEST_P(WalkGridValid, LockThenGridThenCell) {
    auto walk = walkGrid({".....#....", ".........."});
    walk->setStageLock(40, 150);
    EXPECT_EQ(walk->blockManager().isValidGrid(GetParam().pos), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Codes, WalkGridValid,
                         ::testing::Values(ValidCase{"lockLeftCell", {2, 0}, 1}, ValidCase{"lockRightCell", {7, 0}, 1},
                                           ValidCase{"leftOfLock", {1, 0}, -1}, ValidCase{"rightOfLock", {8, 0}, -1},
                                           ValidCase{"blocked", {5, 1}, 0}, ValidCase{"aboveRows", {3, 2}, -3},
                                           ValidCase{"belowRows", {3, -1}, -3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WalkGridValidColumns, LockWiderThanTheGridGivesTheColumnCode) {
    auto walk = walkGrid({"...."});
    walk->setStageLock(-100, 400);
    NodePos left(-1, 0), right(4, 0);
    EXPECT_EQ(walk->blockManager().isValidGrid(left), -2);
    EXPECT_EQ(walk->blockManager().isValidGrid(right), -2);
}

struct EndCase {
    const char* name;
    std::vector<std::string> art;
    int lockRight;  // pixels; the lock starts at 0
    NodePos start, end, out;
};

class EnableEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(EnableEnd, HalvesBackTowardsTheStart) {
    const EndCase& c = GetParam();
    auto walk = walkGrid(c.art);
    walk->setStageLock(0, c.lockRight);
    NodePos start = c.start, end = c.end, out(-99, -99);
    walk->getEnableEndPos(start, end, out);
    EXPECT_EQ(out.x, c.out.x);
    EXPECT_EQ(out.y, c.out.y);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EnableEnd,
    ::testing::Values(
        EndCase{"usableEnd", {".........."}, 200, {0, 0}, {9, 0}, {9, 0}},
        // 9 -> mid 4 usable, mid 6 blocked, mid 5 usable, 5 and 6 adjacent
        EndCase{"intoWall", {"......####"}, 200, {0, 0}, {9, 0}, {5, 0}},
        // mid 4 usable; mid (6, 0) is blocked although 7 is free: halving skips it
        EndCase{"halvingSkipsAFreeCell", {"......#.##"}, 200, {0, 0}, {9, 0}, {5, 0}},
        EndCase{"adjacentGivesStart", {"..#"}, 60, {1, 0}, {2, 0}, {1, 0}},
        // lock right 100 pixels is cell 5: mid 4, mid 6 outside, mid 5
        EndCase{"outsideTheLock", {".........."}, 100, {0, 0}, {9, 0}, {5, 0}},
        // (8, 3): mid (4, 1) usable, then mid (6, 2) blocked, (5, 1) usable, adjacent
        EndCase{"diagonal", {"......##..", "......##..", ".........."}, 200, {0, 0}, {8, 3}, {5, 1}},
        EndCase{"farOutsideTheGrid", {"...."}, 80, {0, 0}, {INT_MAX, INT_MIN}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WalkGridRandom, DrawsWalkableCellsInsideTheLock) {
    auto walk = walkGrid({"#.#.#.#.#.", ".#.#.#.#.#"});
    walk->setStageLock(40, 160);  // cells 2 ... 8, x drawn from pixels 41 ... 159
    cocos2d::seedRandom(7);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 500; ++i) {
        NodePos p = walk->getRandPos();
        EXPECT_GE(p.x, 2);
        EXPECT_LE(p.x, 7);
        EXPECT_EQ(walk->blockManager().getBlockEnabel(p.x, p.y), 1) << p.x << "," << p.y;
        seen.insert({p.x, p.y});
    }
    EXPECT_EQ(seen.size(), 6u);  // every walkable cell of columns 2 ... 7 comes up
}

struct RandCase {
    const char* name;
    std::vector<std::string> art;
    int lockLeft, lockRight;
    NodePos pos;
};

class WalkGridRandomGuard : public ::testing::TestWithParam<RandCase> {};

// A lock whose drawn column holds nothing, a lock with no walkable cell and a lock narrower
// than two pixels all end: a walkable cell of the lock when one exists, else its first cell.
TEST_P(WalkGridRandomGuard, EndsWithoutLuck) {
    const RandCase& c = GetParam();
    auto walk = walkGrid(c.art);
    walk->setStageLock(c.lockLeft, c.lockRight);
    cocos2d::seedRandom(3);
    for (int i = 0; i < 20; ++i) {
        NodePos p = walk->getRandPos();
        EXPECT_EQ(p.x, c.pos.x);
        EXPECT_EQ(p.y, c.pos.y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Guards, WalkGridRandomGuard,
    ::testing::Values(RandCase{"oneCellInTheLastColumn", {"#########.", "##########"}, 0, 200, {9, 1}},
                      RandCase{"noWalkableCell", {"#####.", "#####."}, 20, 80, {1, 0}},
                      RandCase{"narrowLock", {"......"}, 60, 61, {3, 0}},
                      RandCase{"noCells", {}, 20, 80, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
