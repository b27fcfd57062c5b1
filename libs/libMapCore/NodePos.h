#pragma once
#include "engine/Types.h"

namespace fightNS {

// A cell position of the walk grid (map pixels / 20).
struct NodePos {
    int x = 0;
    int y = 0;
    NodePos() = default;
    NodePos(int xx, int yy) : x(xx), y(yy) {}
    cocos2d::Vec2 toPoint() const { return cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)); }
    bool operator==(const NodePos& o) const { return x == o.x && y == o.y; }
    bool operator!=(const NodePos& o) const { return !(*this == o); }
};

}  // namespace fightNS
