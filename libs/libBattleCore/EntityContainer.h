#pragma once
#include "engine/Node.h"

namespace fightNS {

// The node the entities of one map hang under; nothing of its own.
class EntityContainer : public cocos2d::Node {
public:
    EntityContainer() { init(); }
};

}  // namespace fightNS
