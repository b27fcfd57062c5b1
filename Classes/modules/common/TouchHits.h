#pragma once

#include "engine/Types.h"

class TEvent;

namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// The touch a layer's touch event (1000001 to 1000004) carries, or null.
cocos2d::Touch* touchOfEvent(TEvent* event);
// The location of the touch the event carries, in `at`; false (and `at` untouched) without one.
bool touchLocation(TEvent* event, cocos2d::Vec2& at);
// Whether the touch lies in the node's bounding box, in its parent's space; false for a null
// node or touch, or a node without a parent.
bool touchInBox(const cocos2d::Node* node, cocos2d::Touch* touch);
// The menu item a menu selector's event names (its data is the address of the item pointer), or null.
cocos2d::Node* menuSenderOf(TEvent* event);

}  // namespace fightNS
