/*
 * Finds a path between two grid cells, first by a straight line if the caller allows it, else by a
 * breadth-first search. searchPath checks the start, moves the target to a usable cell and picks
 * the method. The grid search keeps cost and parent in the block manager's own cells, so a result
 * has to be read back before another search overwrites them. Stamps tell which of those cells
 * belong to the current search.
 */
#include "AStartSearchPath.h"

#include <algorithm>

#include "BlockManager.h"
#include "PathNodes.h"
#include "engine/Macros.h"

namespace fightNS {
namespace {

// Direction of `cell` seen from `prev`: 1 left, 2 right, 3 down, 4 up, 0 the same cell.
int directionFrom(const NodePos& prev, const TCellBlock& cell) {
    if (cell.x < prev.x) return 1;
    if (cell.x > prev.x) return 2;
    if (cell.y < prev.y) return 3;
    if (cell.y > prev.y) return 4;
    return 0;
}

}  // namespace

AStartSearchPath::AStartSearchPath() : lineSearch_(new LineSearchPath()) {}

AStartSearchPath::~AStartSearchPath() = default;

void AStartSearchPath::setBlockManager(BlockManager* manager) {
    blockManager_ = manager;
    lineSearch_->setBlockManager(manager);
}

int AStartSearchPath::searchPath(NodePos& start, NodePos& end, std::list<cocos2d::Vec2>& path, bool straight) {
    CCASSERT(blockManager_, "m_blockManager");
    CCASSERT(lineSearch_, "m_lineSearch");
    const int code = blockManager_->getBlockEnabel(start.x, start.y);
    if (code <= 0) return code;
    NodePos target;
    blockManager_->searchEnableEnd(start, end, target);
    // The caller's end is overwritten, so afterwards it holds the cell the path really leads to.
    end = target;
    if (straight && lineSearch_->searchRoad(start, end) == 1) {
        heap_.clear();
        heap_.push(start);
        heap_.push(end);
        path_nodes::resize(path, 2);
        path.front() = heap_.at(0).toPoint();
        path.back() = heap_.at(1).toPoint();
        return 1;
    }
    return searchPath_v2(start, end, path);
}

void AStartSearchPath::startWorkingSets() {
    const size_t cells = static_cast<size_t>(blockManager_->getCellCount());
    if (stamps_.size() != cells) {
        stamps_.assign(cells, 0);
        generation_ = 0;
    }
    // Raising the generation makes older stamps stale without touching them. When the counter
    // wraps to 0, stamps from long ago could match again, so they are zeroed and counting restarts
    // at 1; 0 stands for a cell not yet reached.
    if (++generation_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        generation_ = 1;
    }
    open_.clear();
    current_ = nullptr;
    expanded_ = 0;
}

int AStartSearchPath::searchPath_v2(NodePos& start, NodePos& end, std::list<cocos2d::Vec2>& path) {
    TCellBlock* startBlock = blockManager_->getTCellBlock(start.x, start.y);
    TCellBlock* endBlock = blockManager_->getTCellBlock(end.x, end.y);
    CCASSERT(startBlock, "startBlock");
    CCASSERT(endBlock, "endBlock");
    if (!startBlock || !endBlock) return -1;

    startWorkingSets();
    TCellBlock* const cells = blockManager_->getTCellBlock(0, 0);
    const int columns = blockManager_->getColumns();
    const int rows = blockManager_->getRows();
    startBlock->reset();
    open_.push_back(startBlock);
    stamps_[static_cast<size_t>(startBlock - cells)] = generation_;

    auto reach = [&](TCellBlock* next) {
        // The pointer difference is the cell's index, which relies on the cells lying row by row
        // in one array; the neighbour steps of 1 and columns below rely on it too.
        const size_t index = static_cast<size_t>(next - cells);
        // A cell already reached was reached at a cost no higher than this one's.
        if (!next->walkable || next == current_ || stamps_[index] == generation_) return;
        next->searchCost = current_->searchCost + 1;
        next->parent = current_;
        stamps_[index] = generation_;
        open_.push_back(next);
    };

    bool found = false;
    // The queue is read by index because reach appends to open_ during the loop, and growth may
    // move its storage.
    for (size_t head = 0; head < open_.size();) {
        current_ = open_[head++];
        ++expanded_;
        if (current_->x == endBlock->x && current_->y == endBlock->y) {
            found = true;
            break;
        }
        TCellBlock* const here = current_;
        if (here->x > 0) reach(here - 1);
        if (here->x < columns - 1) reach(here + 1);
        if (here->y > 0) reach(here - columns);
        if (here->y < rows - 1) reach(here + columns);
    }
    if (!found) return -1;

    path_nodes::pushFront(path, end.toPoint());
    NodePos prev = end;
    int prevDirection = 0;
    // Walks the parents from goal to start and drops the middle of straight runs. From (0,0) to
    // (2,0) the front grows to (1,0), (2,0), (2,0); at (0,0) the direction is 1 again, so (1,0) is
    // popped and (0,0), (2,0), (2,0) remains. The goal itself has direction 0, which pops nothing,
    // hence its double entry.
    for (const TCellBlock* cell = current_; cell; cell = cell->parent) {
        const int direction = directionFrom(prev, *cell);
        if (prevDirection != 0 && prevDirection == direction) path_nodes::popFront(path);
        path_nodes::pushFront(path, cocos2d::Vec2(static_cast<float>(cell->x), static_cast<float>(cell->y)));
        prevDirection = direction;
        prev = NodePos(cell->x, cell->y);
    }
    return 0;
}

}  // namespace fightNS
