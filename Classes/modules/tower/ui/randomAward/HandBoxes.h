#pragma once
#include "engine/Types.h"
#include "modules/common/ItemPopupCell.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

// The hand-made touch boxes of the treasure hunt's screens: whether `p` lies within the half
// sizes of the node's position in world space, whatever its size and scale; false for null.
bool nearNode(cocos2d::Node* node, const cocos2d::Vec2& p, float halfWidth, float halfHeight);

}  // namespace fightNS
