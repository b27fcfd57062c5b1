/*
 * Decides whether a straight walk between two grid cells is free. searchRoad checks both ends
 * first and then relies on lineCloseWalk, which samples one cell per step along the line. Two
 * cells in the same merged square are accepted without sampling.
 */
#include "LineSearchPath.h"

#include <cstdlib>

#include "BlockManager.h"

namespace fightNS {

bool LineSearchPath::free(int x, int y) const { return blockManager_->getBlockEnabel(x, y) > 0; }

bool LineSearchPath::sameBlock(const NodePos& a, const NodePos& b) const {
    const TCellBlock* ca = blockManager_->getTCellBlock(a.x, a.y);
    const TCellBlock* cb = blockManager_->getTCellBlock(b.x, b.y);
    // A cell outside the grid has no TCellBlock and so never shares a square.
    return ca && cb && ca->blockId == cb->blockId;
}

int LineSearchPath::searchRoad(NodePos& start, NodePos& end) {
    if (!blockManager_) return 0;
    if (!free(start.x, start.y) || blockManager_->isValidGrid(end) <= 0) return 0;
    if (!free(end.x, end.y)) return 0;
    if (sameBlock(start, end)) return 1;
    return lineCloseWalk(start, end);
}

int LineSearchPath::lineCloseWalk(NodePos& start, NodePos& end) {
    if (!blockManager_) return 0;
    if (sameBlock(start, end)) return 1;
    const int sx = start.x, sy = start.y, ex = end.x, ey = end.y;
    if (ex == sx) {
        const int step = ey > sy ? 1 : -1;
        for (int i = 1; i <= std::abs(sy - ey); ++i) {
            if (!free(sx, sy + step * i)) return 0;
        }
        return 1;
    }
    if (ey == sy) {
        const int step = ex > sx ? 1 : -1;
        for (int i = 1; i <= std::abs(sx - ex); ++i) {
            if (!free(sx + step * i, sy)) return 0;
        }
        return 1;
    }
    // Single precision on purpose: the truncated cells must be the ones the map tool walks.
    const float k = static_cast<float>(ey - sy) / static_cast<float>(ex - sx);
    const float b = static_cast<float>(sy) - static_cast<float>(sx) * k;
    // Stepping along the longer axis leaves no gap in the line. From (0,0) to (4,2), k is 0.5 and
    // the cells tested are (1,0), (2,1), (3,1) and (4,2), the row being truncated.
    if (std::abs(ex - sx) >= std::abs(ey - sy)) {
        const int step = ex > sx ? 1 : -1;
        for (int x = sx + step;; x += step) {
            if (!free(x, static_cast<int>(b + k * static_cast<float>(x)))) return 0;
            if (x == ex) break;
        }
    } else {
        const int step = ey > sy ? 1 : -1;
        for (int y = sy + step;; y += step) {
            // Dividing by k is possible here: the line is steeper than 45 degrees, so k is not 0.
            if (!free(static_cast<int>((static_cast<float>(y) - b) / k), y)) return 0;
            if (y == ey) break;
        }
    }
    return 1;
}

}  // namespace fightNS
