#pragma once
#include "engine/Macros.h"
#include "engine/Node.h"

namespace fightNS {

// The node that holds one map's layers; the scene root (or a screen) adds it as a child.
class MapHolder : public cocos2d::Node {
public:
    CREATE_FUNC(MapHolder);
};

}  // namespace fightNS
