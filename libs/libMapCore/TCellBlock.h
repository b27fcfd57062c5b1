#pragma once

namespace fightNS {

// One cell of the walk grid. `blockId` is the index of the top-left cell of the largest aligned
// all-walkable square holding this cell (its own index when none) and `blockSize` that square's
// side in cells (0 when none). The search fields are scratch of the last path search.
struct TCellBlock {
    bool walkable = false;
    int blockId = 0;
    int blockSize = 0;
    int x = 0;
    int y = 0;
    int searchCost = 0;
    int searchValueA = 0;
    int searchValueB = 0;
    TCellBlock* parent = nullptr;

    void reset() {
        searchCost = 0;
        searchValueA = 0;
        searchValueB = 0;
        parent = nullptr;
    }
};

}  // namespace fightNS
