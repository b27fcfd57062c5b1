#pragma once
#include <memory>
#include <string>

#include "MapSetD.pb.h"
#include "NodePos.h"
#include "TCellBlock.h"

namespace fightNS {

// The walkability grid of a battle map: one cell per 20 x 20 map pixels, filled from the map
// file's cell bytes (row after row from the map's lower edge, left to right within a row).
// Only a byte of 1 is walkable; a cell the bytes do not reach, and any position outside the
// grid, is blocked. Walkable cells are grouped into aligned squares so that a straight walk
// inside one square needs no cell test. The stage lock (map pixels) limits the cells that
// count as usable targets; it is the whole map after every build until the map manager sets
// another. Main thread only.
class BlockManager {
public:
    static constexpr int kCellSize = 20;
    // A map whose grid would hold more cells is refused: an unbounded allocation otherwise.
    static constexpr long long kMaxCells = 1LL << 21;

    // Grid codes of getBlockEnabel and isValidGrid.
    static constexpr int kOutsideLock = -1;
    static constexpr int kOutsideColumns = -2;
    static constexpr int kOutsideRows = -3;
    static constexpr int kNoCells = -4;

    BlockManager() = default;
    BlockManager(const BlockManager&) = delete;
    BlockManager& operator=(const BlockManager&) = delete;

    // Rebuilds the grid of width / 20 x height / 20 cells from `cellData`, never reading past
    // its end; a negative or oversized map gives an empty grid with a log line.
    void initData(const std::string& cellData, int width, int height);
    void initWithMap(const toolData::mapData::MapSetD& map);
    void clear();
    void mergeblock();

    void setStageLock(int lockLeft, int lockRight);

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    int getCellCount() const { return cellCount_; }
    int getMergeLevel() const { return mergeLevel_; }

    // 1 walkable, 0 blocked, or one of the negative grid codes above.
    int getBlockEnabel(int x, int y) const;
    // 1 when the cell's byte is 1.
    int getPosEnable(int x, int y) const;
    // Null outside the grid.
    TCellBlock* getTCellBlock(int x, int y) const;
    // kOutsideLock when x lies outside the stage lock's cells, else the grid codes.
    int isValidGrid(const NodePos& pos) const;

    // The end when it is usable, else a usable point found by halving the segment back
    // towards `start` (the start itself when nothing nearer is usable).
    void searchEnableEnd(NodePos start, NodePos end, NodePos& out) const;
    // A random walkable cell inside the stage lock. A lock without a walkable cell gives its
    // first cell with a log line.
    NodePos getRandPos() const;

    // Cell and pixel tests as booleans.
    bool isCellWalkable(int cellX, int cellY) const { return getBlockEnabel(cellX, cellY) > 0; }
    // Map pixels; truncated to integers, then divided by the cell size toward zero.
    bool isPixelWalkable(float x, float y) const;

private:
    int columns_ = 0;
    int rows_ = 0;
    int cellCount_ = 0;
    std::string cellData_;
    std::unique_ptr<TCellBlock[]> cells_;
    int mergeLevel_ = 0;
    int lockLeft_ = 0;
    int lockRight_ = 0;
};

}  // namespace fightNS
