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

bool touchInBox(cocos2d::Node* node, cocos2d::Touch* touch) {
    if (node == nullptr || touch == nullptr || node->getParent() == nullptr) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(touch->getLocation()));
}

}  // namespace fightNS
