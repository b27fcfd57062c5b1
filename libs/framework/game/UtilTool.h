#pragma once
#include "engine/Types.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

// Two routines many screens share. Main thread only.
class UtilTool {
public:
    // Every answer handler passes the result codes it does not handle itself; nothing is shown
    // and nothing changes: the configuration tables are left as they are, loaded or not.
    static void logOutError(int code);
    // Whether `point` (world coordinates) lies in the node's content rectangle placed at the
    // node's world position less its anchor offset; scale and rotation are not applied. False
    // for a null node.
    static bool isInTheSpriteRectGfunction(cocos2d::Node* node, cocos2d::Vec2 point);
};

}  // namespace fightNS
