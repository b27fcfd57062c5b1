#pragma once
#include <list>
#include <memory>
#include <string>

#include "AStartSearchPath.h"
#include "BlockManager.h"
#include "NodePos.h"

namespace fightNS {

// The walk grid of the current map together with its searches. All positions are cells
// except getPixEnable's, which takes map pixels.
class MapDataWalkEnabel {
public:
    MapDataWalkEnabel();

    void initData(const std::string& cellData, int& width, int height);
    void clear();
    void setStageLock(int lockLeft, int lockRight) { manager_->setStageLock(lockLeft, lockRight); }

    int getPixEnable(int x, int y) const;
    int findPath(NodePos& start, NodePos& end, std::list<cocos2d::Vec2>& path, bool straight);
    void getEnableEndPos(NodePos& start, NodePos& end, NodePos& out) const;
    NodePos getRandPos() const;

    BlockManager& blockManager() { return *manager_; }
    AStartSearchPath& aStartPath() { return *aStartPath_; }

private:
    std::unique_ptr<BlockManager> manager_;
    std::unique_ptr<AStartSearchPath> aStartPath_;
};

}  // namespace fightNS
