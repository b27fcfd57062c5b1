#pragma once

class TEvent;

namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// The touch a layer's touch event (1000001 to 1000004) carries, or null.
cocos2d::Touch* touchOfEvent(TEvent* event);
// Whether the touch lies in the node's bounding box, in its parent's space; false for a null
// node or touch, or a node without a parent.
bool touchInBox(cocos2d::Node* node, cocos2d::Touch* touch);

}  // namespace fightNS
