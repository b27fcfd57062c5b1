/*
 * Joins the block grid of a map to the path search that runs over it, and forwards each call to
 * one of the two.
 */
#include "MapDataWalkEnabel.h"

#include "engine/Macros.h"

namespace fightNS {

MapDataWalkEnabel::MapDataWalkEnabel() : manager_(new BlockManager()), aStartPath_(new AStartSearchPath()) {
    aStartPath_->setBlockManager(manager_.get());
}

// Width goes in by reference, so the grid can hand back a different one; height cannot change.
void MapDataWalkEnabel::initData(const std::string& cellData, int& width, int height) {
    manager_->initData(cellData, width, height);
    aStartPath_->setBlockManager(manager_.get());
}

void MapDataWalkEnabel::clear() { manager_->clear(); }

int MapDataWalkEnabel::getPixEnable(int x, int y) const {
    // Integer division drops the fraction towards zero, so pixels just left of or below 0 also
    // land in cell 0.
    return manager_->getBlockEnabel(x / BlockManager::kCellSize, y / BlockManager::kCellSize);
}

int MapDataWalkEnabel::findPath(NodePos& start, NodePos& end, std::list<cocos2d::Vec2>& path, bool straight) {
    CCASSERT(aStartPath_, "m_aStartPath");
    return aStartPath_->searchPath(start, end, path, straight);
}

void MapDataWalkEnabel::getEnableEndPos(NodePos& start, NodePos& end, NodePos& out) const {
    CCASSERT(manager_, "m_manager");
    manager_->searchEnableEnd(start, end, out);
}

NodePos MapDataWalkEnabel::getRandPos() const { return manager_->getRandPos(); }

}  // namespace fightNS
