#include "modules/common/TouchHits.h"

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

bool touchInBox(const cocos2d::Node* node, cocos2d::Touch* touch) {
    if (node == nullptr || touch == nullptr || node->getParent() == nullptr) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(touch->getLocation()));
}

cocos2d::Node* menuSenderOf(TEvent* event) {
    auto* item = event != nullptr ? static_cast<cocos2d::Ref**>(event->data) : nullptr;
    return item != nullptr ? dynamic_cast<cocos2d::Node*>(*item) : nullptr;
}

}  // namespace fightNS
