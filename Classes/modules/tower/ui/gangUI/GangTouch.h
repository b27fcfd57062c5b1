#pragma once
#include "comm/TEvent.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "inc/TouchEventData.h"

namespace fightNS {

// The touch a layer's touch event carries, or null.
inline cocos2d::Touch* gangTouchOf(TEvent* event) {
    auto* data = event ? static_cast<TouchEventData*>(event->data) : nullptr;
    return data ? data->touch : nullptr;
}

// The menu item a menu selector's event names (its data is the address of the item pointer), or null.
inline cocos2d::Node* gangMenuSender(TEvent* event) {
    auto* item = event != nullptr ? static_cast<cocos2d::Ref**>(event->data) : nullptr;
    return item != nullptr ? dynamic_cast<cocos2d::Node*>(*item) : nullptr;
}

// Whether the touch lies in the node's bounding box (in its parent's space); false for a node
// without a parent.
inline bool gangTouchInside(const cocos2d::Node* node, cocos2d::Touch* touch) {
    if (node == nullptr || touch == nullptr || node->getParent() == nullptr) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(touch->getLocation()));
}

}  // namespace fightNS
