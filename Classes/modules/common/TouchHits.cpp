/*
 * Unpacks the touch or menu sender carried by an event and tests world points against nodes. The
 * event's data is an untyped pointer cast without a check, so the caller must pick the reader that
 * matches the event's kind. The points read out then go to the box tests.
 */
#include "modules/common/TouchHits.h"

#include <cmath>

#include "comm/TEvent.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "inc/TouchEventData.h"

namespace fightNS {

cocos2d::Touch* touchOfEvent(TEvent* event) {
    auto* data = event != nullptr ? static_cast<TouchEventData*>(event->data) : nullptr;
    return data != nullptr ? data->touch : nullptr;
}

bool touchLocation(TEvent* event, cocos2d::Vec2& at) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return false;
    at = touch->getLocation();
    return true;
}

cocos2d::Vec2 touchPointOf(TEvent* event) {
    // Stays in place when touchLocation fails, so later hit tests simply miss.
    cocos2d::Vec2 at(-1e9f, -1e9f);
    touchLocation(event, at);
    return at;
}

const std::vector<cocos2d::Touch*>* touchesOfEvent(TEvent* event) {
    auto* data = event != nullptr ? static_cast<TouchsEventData*>(event->data) : nullptr;
    return data != nullptr ? data->touches : nullptr;
}

bool firstTouchLocation(TEvent* event, cocos2d::Vec2& at) {
    const std::vector<cocos2d::Touch*>* touches = touchesOfEvent(event);
    // A null first touch fails even if later entries are valid.
    if (touches == nullptr || touches->empty() || touches->front() == nullptr) return false;
    at = touches->front()->getLocation();
    return true;
}

bool pointInBox(const cocos2d::Node* node, cocos2d::Vec2 point) {
    if (node == nullptr || node->getParent() == nullptr) return false;
    // The bounding box is expressed in the parent's space, so the point is converted there, not
    // into the node's own space.
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(point));
}

bool touchInBox(const cocos2d::Node* node, cocos2d::Touch* touch) {
    return touch != nullptr && pointInBox(node, touch->getLocation());
}

cocos2d::Vec2 worldPositionOf(const cocos2d::Node* node) {
    if (node == nullptr) return cocos2d::Vec2();
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

bool withinBox(cocos2d::Vec2 point, cocos2d::Vec2 centre, float dx, float dy) {
    // Half extents, edges included: centre x 100 with dx 20 accepts 80 to 120.
    return std::fabs(point.x - centre.x) <= dx && std::fabs(point.y - centre.y) <= dy;
}

bool nearCentre(const cocos2d::Node* node, cocos2d::Vec2 point, float dx, float dy) {
    return node != nullptr && withinBox(point, worldPositionOf(node), dx, dy);
}

cocos2d::Node* menuSenderOf(TEvent* event) {
    auto* item = event != nullptr ? static_cast<cocos2d::Ref**>(event->data) : nullptr;
    // A sender that is not a Node gives null.
    return item != nullptr ? dynamic_cast<cocos2d::Node*>(*item) : nullptr;
}

}  // namespace fightNS
