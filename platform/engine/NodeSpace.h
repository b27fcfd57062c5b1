#pragma once
#include "engine/Types.h"

namespace cocos2d {

class Node;

// Points between a node's own space and the world (the scene's space, whatever the scene's
// own anchor), from each node's position, anchor, content size, scale and clockwise rotation
// up the parent chain.
Vec2 nodeToWorldPoint(const Node* node, const Vec2& point);
Vec2 worldToNodePoint(const Node* node, const Vec2& point);
// The node's bounding box (its parent's space) carried into world space.
Rect worldBoundingBox(const Node* node);

}  // namespace cocos2d
