#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "LineSearchPath.h"
#include "NodePos.h"
#include "PathMiniHeap.h"
#include "engine/Types.h"

namespace fightNS {

class BlockManager;
struct TCellBlock;

// Path search over the walk grid. Every step costs 1 and cells are taken lowest cost first,
// equal costs in the order they were reached, neighbours tried left, right, down, up; there
// is no estimate towards the goal. With unit steps that order is a first-in first-out queue
// and a cell is never reached more cheaply later, so the open list is a queue and membership
// lives in per-cell stamps that a new search invalidates at once. Searches never nest.
class AStartSearchPath {
public:
    AStartSearchPath();
    ~AStartSearchPath();

    // The grid is not owned; the straight-line search gets the same one.
    void setBlockManager(BlockManager* manager);

    // Start and target cells; the path goes into `path`. Returns the start's grid code (0 or
    // below) when the start is not walkable, -1 without a path (`path` untouched in both), 0
    // for a grid path (points put in front: start, corners, end, end) and 1 for the straight
    // line when `straight` allows it (`path` becomes exactly start, end). The target is first
    // moved to a usable cell (`BlockManager::searchEnableEnd`).
    int searchPath(NodePos& start, NodePos& end, std::list<cocos2d::Vec2>& path, bool straight);
    int searchPath_v2(NodePos& start, NodePos& end, std::list<cocos2d::Vec2>& path);

    // Cells taken off the open list by the last grid search.
    int lastExpandedCount() const { return expanded_; }

private:
    bool seen(int index) const { return stamps_[index] == generation_; }
    void startWorkingSets();

    BlockManager* blockManager_ = nullptr;
    PathMiniHeap heap_;
    std::unique_ptr<LineSearchPath> lineSearch_;

    std::vector<TCellBlock*> open_;
    std::vector<uint32_t> stamps_;
    uint32_t generation_ = 0;
    TCellBlock* current_ = nullptr;
    int expanded_ = 0;
};

}  // namespace fightNS
