/*
 * Keeps the walk grid of a map and answers which cells can be walked on. initData turns the map's
 * cell bytes into an array of cells stored row by row, and mergeblock then marks large open
 * squares in it. The queries work in cell coordinates, while the stage lock is kept in pixels and
 * divided by the cell size where it is compared. getBlockEnabel ignores the lock and isValidGrid
 * honours it, so the choice between them decides whether the lock counts.
 */
#include "BlockManager.h"

#include <algorithm>

#include "comm/GameDebugger.h"
#include "engine/Random.h"

namespace fightNS {
namespace {

// Draws before getRandPos gives up on chance and scans the lock instead.
constexpr int kRandomDraws = 4096;

void logGrid(const char* why, int a, int b) {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "walk grid: %s (%d, %d)", why, a, b);
}

}  // namespace

void BlockManager::initData(const std::string& cellData, int width, int height) {
    // Clearing first means a refused map leaves an empty grid instead of the previous one.
    clear();
    cellData_ = cellData;
    int columns = width / kCellSize;
    int rows = height / kCellSize;
    // Multiplied in 64 bits, so a huge map cannot overflow past the limit. Sizes that are no
    // multiple of the cell size lose their partial last column or row.
    if (columns < 0 || rows < 0 || static_cast<long long>(columns) * rows > kMaxCells) {
        logGrid("map size refused", width, height);
        return;
    }
    if (static_cast<long long>(columns) * rows > static_cast<long long>(cellData.size())) {
        logGrid("cell data shorter than the grid, the rest is blocked", static_cast<int>(cellData.size()),
                columns * rows);
    }
    // Set before the loop because getPosEnable uses columns_ to find a cell's byte.
    columns_ = columns;
    rows_ = rows;
    cellCount_ = columns * rows;
    cells_.reset(cellCount_ > 0 ? new TCellBlock[cellCount_] : nullptr);
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            TCellBlock& cell = cells_[x + y * columns_];
            cell.walkable = getPosEnable(x, y) == 1;
            cell.blockSize = 0;
            cell.blockId = x + y * columns_;
            cell.x = x;
            cell.y = y;
        }
    }
    // Until setStageLock is called, the lock spans the full width of the map.
    lockLeft_ = 0;
    lockRight_ = width;
    mergeLevel_ = 0;
    mergeblock();
}

void BlockManager::initWithMap(const toolData::mapData::MapSetD& map) {
    initData(map.celldata(), map.mapwidth(), map.mapheight());
}

void BlockManager::clear() {
    cells_.reset();
    columns_ = rows_ = cellCount_ = 0;
    cellData_.clear();
}

// Tries aligned squares of side 2, 4, 8 and so on, and gives the cells of a fully walkable square
// its side and the index of its first cell; larger squares overwrite smaller ones. It stops after
// a level with three or fewer squares, whose marks stay, or when no square fits the rows.
void BlockManager::mergeblock() {
    if (!cells_) return;
    int merged = 0;
    do {
        ++mergeLevel_;
        // Past 2^30 no map fits a single square; stop before the shift overflows.
        if (mergeLevel_ > 30) return;
        const int n = 1 << mergeLevel_;
        const int across = columns_ / n;
        const int down = rows_ / n;
        if (down < 1) return;
        merged = 0;
        for (int j = 0; j < down; ++j) {
            for (int k = 0; k < across; ++k) {
                bool all = true;
                for (int y = j * n; all && y < j * n + n; ++y) {
                    for (int x = k * n; x < k * n + n; ++x) {
                        if (!cells_[x + y * columns_].walkable) {
                            all = false;
                            break;
                        }
                    }
                }
                if (!all) continue;
                // With 10 columns, side 4, j 1 and k 1 this is 4 * 10 + 4 = 44, the cell at x 4, y
                // 4.
                const int id = j * n * columns_ + k * n;
                for (int y = j * n; y < j * n + n; ++y) {
                    for (int x = k * n; x < k * n + n; ++x) {
                        cells_[x + y * columns_].blockSize = n;
                        cells_[x + y * columns_].blockId = id;
                    }
                }
                ++merged;
            }
        }
    } while (merged > 3);
}

void BlockManager::setStageLock(int lockLeft, int lockRight) {
    lockLeft_ = lockLeft;
    lockRight_ = lockRight;
}

int BlockManager::getBlockEnabel(int x, int y) const {
    if (!cells_) return kNoCells;
    if (x < 0 || x >= columns_) return kOutsideColumns;
    if (y < 0 || y >= rows_) return kOutsideRows;
    return cells_[x + y * columns_].walkable ? 1 : 0;
}

int BlockManager::getPosEnable(int x, int y) const {
    if (x < 0 || y < 0 || x >= columns_) return 0;
    const long long index = static_cast<long long>(x) + static_cast<long long>(y) * columns_;
    // The data's length bounds the row here, so cells beyond short data read as blocked.
    if (index >= static_cast<long long>(cellData_.size())) return 0;
    return static_cast<unsigned char>(cellData_[static_cast<size_t>(index)]) == 1 ? 1 : 0;
}

TCellBlock* BlockManager::getTCellBlock(int x, int y) const {
    if (!cells_ || x < 0 || y < 0 || x >= columns_ || y >= rows_) return nullptr;
    return &cells_[x + y * columns_];
}

int BlockManager::isValidGrid(const NodePos& pos) const {
    // Tested ahead of the grid limits, so a cell outside both reports the lock. The cells holding
    // either lock edge count as inside.
    if (pos.x < lockLeft_ / kCellSize || pos.x > lockRight_ / kCellSize) return kOutsideLock;
    if (pos.x < 0 || pos.x >= columns_) return kOutsideColumns;
    if (pos.y < 0 || pos.y >= rows_) return kOutsideRows;
    return getBlockEnabel(pos.x, pos.y);
}

// Halves the line between start and end until end is usable or next to start. With cells 0 to 6
// usable in a row, start 0 and end 10: middle 5 becomes start, 7 becomes end, 6 becomes start, and
// 6 is the result. start is returned untested, so it has to be usable beforehand. The halving
// assumes no order of cells, so a usable cell nearer to end can be passed over.
void BlockManager::searchEnableEnd(NodePos start, NodePos end, NodePos& out) const {
    for (;;) {
        if (isValidGrid(end) >= 1) {
            out = end;
            return;
        }
        const long long dx = static_cast<long long>(start.x) - end.x;
        const long long dy = static_cast<long long>(start.y) - end.y;
        if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
            out = start;
            return;
        }
        // Summed in 64 bits: two far-apart ints must not overflow on the way to their middle.
        const NodePos mid(static_cast<int>((static_cast<long long>(start.x) + end.x) / 2),
                          static_cast<int>((static_cast<long long>(start.y) + end.y) / 2));
        if (isValidGrid(mid) >= 1) {
            start = mid;
        } else {
            end = mid;
        }
    }
}

NodePos BlockManager::getRandPos() const {
    // A narrower lock leaves no pixel strictly between its edges to draw from, so it goes straight
    // to the scan.
    if (lockRight_ - lockLeft_ >= 2) {
        auto drawX = [this] { return cocos2d::random(lockLeft_ + 1, lockRight_ - 1) / kCellSize; };
        int x = drawX();
        int y = cocos2d::random(0, rows_);
        for (int draw = 0; draw < kRandomDraws; ++draw) {
            const int code = getBlockEnabel(x, y);
            if (code > 0) return NodePos(x, y);
            // x is drawn again only if it lies outside the grid; otherwise just the row changes. A
            // column without a walkable cell therefore uses up the draws and leaves the rest to
            // the scan. Row rows_ can be drawn too and simply costs another draw.
            if (code == kOutsideColumns) x = drawX();
            y = cocos2d::random(0, rows_);
        }
    }
    const NodePos first(lockLeft_ / kCellSize, 0);
    // The scan is clamped to the grid, but the fallback cell is not, so callers can receive a cell
    // that is blocked or outside.
    const int fromX = std::max(0, first.x);
    const int toX = std::min(columns_ - 1, lockRight_ / kCellSize);
    for (int x = fromX; x <= toX; ++x) {
        for (int y = 0; y < rows_; ++y) {
            if (getBlockEnabel(x, y) > 0) return NodePos(x, y);
        }
    }
    logGrid("no walkable cell inside the stage lock", lockLeft_, lockRight_);
    return first;
}

// The range test comes before the casts because converting a float that does not fit an int is
// undefined; NaN fails the comparisons and counts as not walkable. The stage lock plays no part
// here.
bool BlockManager::isPixelWalkable(float x, float y) const {
    // Truncation toward zero puts x -5 in column 0, as the map tool expects.
    if (!(x > -2147483648.0f && x < 2147483647.0f && y > -2147483648.0f && y < 2147483647.0f)) return false;
    return getBlockEnabel(static_cast<int>(x) / kCellSize, static_cast<int>(y) / kCellSize) > 0;
}

}  // namespace fightNS
