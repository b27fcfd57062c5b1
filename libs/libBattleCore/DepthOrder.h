#pragma once

namespace cocos2d {
class Node;
}

namespace fightNS {

// Gives the node the depth `z` among its siblings exactly as setLocalZOrder does (behind every
// sibling of the same or a lower z), but leaves its parent's child list alone when the node
// already stands there: a fighter is placed every step, most often on the row it stood on.
void setDepthOrder(cocos2d::Node* node, int z);

}  // namespace fightNS
