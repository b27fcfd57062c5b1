#include "BlockManager.h"

#include <algorithm>

namespace fightNS {

void BlockManager::initWithMap(const toolData::mapData::MapSetD& map) {
    columns_ = std::max(0, map.mapwidth() / kCellSize);
    rows_ = std::max(0, map.mapheight() / kCellSize);
    const std::string& cells = map.celldata();
    size_t count = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    walkable_.assign(count, 0);
    size_t available = std::min(count, cells.size());
    for (size_t i = 0; i < available; ++i) walkable_[i] = static_cast<uint8_t>(cells[i]) == 1 ? 1 : 0;
}

void BlockManager::clear() {
    columns_ = rows_ = 0;
    walkable_.clear();
}

bool BlockManager::isCellWalkable(int cellX, int cellY) const {
    if (cellX < 0 || cellY < 0 || cellX >= columns_ || cellY >= rows_) return false;
    return walkable_[static_cast<size_t>(cellX) + static_cast<size_t>(cellY) * static_cast<size_t>(columns_)] != 0;
}

bool BlockManager::isPixelWalkable(float x, float y) const {
    // Truncation toward zero puts x -5 in column 0, as the map tool expects.
    if (!(x > -2147483648.0f && x < 2147483647.0f && y > -2147483648.0f && y < 2147483647.0f)) return false;
    int cx = static_cast<int>(x) / kCellSize;
    int cy = static_cast<int>(y) / kCellSize;
    return isCellWalkable(cx, cy);
}

}  // namespace fightNS
