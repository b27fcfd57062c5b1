#pragma once

#include <vector>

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
// The location of the touch the event carries, or a point far off every screen without one.
cocos2d::Vec2 touchPointOf(TEvent* event);
// The touches a layer's multi-touch event (1000005 to 1000008) carries, or null.
const std::vector<cocos2d::Touch*>* touchesOfEvent(TEvent* event);
// The location of the first touch a multi-touch event carries, in `at`; false (and `at`
// untouched) without one.
bool firstTouchLocation(TEvent* event, cocos2d::Vec2& at);
// Whether the world point lies in the node's bounding box, in its parent's space; false for a
// null node or a node without a parent.
bool pointInBox(const cocos2d::Node* node, cocos2d::Vec2 point);
// The same for the touch's location; false for a null touch.
bool touchInBox(const cocos2d::Node* node, cocos2d::Touch* touch);
// The node's position in world space (converted by its parent); the origin for a null node.
cocos2d::Vec2 worldPositionOf(const cocos2d::Node* node);
// Whether `point` lies within dx of `centre` in x and within dy in y.
bool withinBox(cocos2d::Vec2 point, cocos2d::Vec2 centre, float dx, float dy);
// Whether `point` lies within dx in x and dy in y of the node's world position; false for a null node.
bool nearCentre(const cocos2d::Node* node, cocos2d::Vec2 point, float dx, float dy);
// The menu item a menu selector's event names (its data is the address of the item pointer), or null.
cocos2d::Node* menuSenderOf(TEvent* event);

}  // namespace fightNS
