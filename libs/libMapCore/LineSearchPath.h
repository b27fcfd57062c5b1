#pragma once
#include "NodePos.h"

namespace fightNS {

class BlockManager;

// Straight-line walkability between two cells of the walk grid.
class LineSearchPath {
public:
    void setBlockManager(BlockManager* manager) { blockManager_ = manager; }

    // 1 when one may walk straight from `start` to `end`: both walkable, the end inside the
    // stage lock, and either one merged square holds both or every cell on the line is free.
    int searchRoad(NodePos& start, NodePos& end);
    // 1 when every cell the line passes after the start (the end included) is walkable; the
    // start cell itself is not tested.
    int lineCloseWalk(NodePos& start, NodePos& end);

private:
    bool sameBlock(const NodePos& a, const NodePos& b) const;
    bool free(int x, int y) const;

    BlockManager* blockManager_ = nullptr;
};

}  // namespace fightNS
