#pragma once
#include "engine/Node.h"

// A node's bounding box in world points (no rotation), the box its parent draws it in.
inline cocos2d::Rect worldBox(const cocos2d::Node* node) {
    const cocos2d::Rect box = node->getBoundingBox();
    if (node->getParent() == nullptr) return box;
    const cocos2d::Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
    const cocos2d::Vec2 high =
        node->getParent()->convertToWorldSpace(box.origin + cocos2d::Vec2(box.size.width, box.size.height));
    return cocos2d::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Whether two boxes share more than an edge.
inline bool boxesOverlap(const cocos2d::Rect& a, const cocos2d::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// Whether `inner` lies wholly in `outer`, edges included.
inline bool boxInside(const cocos2d::Rect& inner, const cocos2d::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}
