#pragma once
#include <cstdint>
#include <vector>

#include "MapSetD.pb.h"

namespace fightNS {

// The walkability grid of a battle map: one cell per 20 x 20 map pixels, filled from the map
// file's cell bytes (row after row from the map's lower edge, left to right within a row).
// Only a byte of 1 is walkable; a cell the bytes do not reach, and any position outside the
// grid, is blocked.
class BlockManager {
public:
    static constexpr int kCellSize = 20;

    // Rebuilds the grid from `map`; never reads past the end of its cell bytes.
    void initWithMap(const toolData::mapData::MapSetD& map);
    void clear();

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }

    // Cell coordinates.
    bool isCellWalkable(int cellX, int cellY) const;
    // Map pixels; truncated to integers, then divided by the cell size toward zero.
    bool isPixelWalkable(float x, float y) const;

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> walkable_;
};

}  // namespace fightNS
