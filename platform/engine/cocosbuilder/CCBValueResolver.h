#pragma once
#include "engine/Types.h"
#include "engine/cocosbuilder/CCBDocument.h"

namespace cocos2d {
class Node;
}

namespace cocosbuilder {

// Layouts are drawn at one resolution here: the "times the resolution scale" kinds multiply by 1.
constexpr float kResolutionScale = 1.0f;

// A Position (or Point) property measured against the parent's size, by its kind.
cocos2d::Vec2 resolvePosition(const CCBProperty& p, const cocos2d::Size& parentSize);
// A Size property measured against the parent's size, by its kind.
cocos2d::Size resolveSize(const CCBProperty& p, const cocos2d::Size& parentSize);
float resolveScale(float value, int kind);

// Timeline properties beyond the node's own (the sprite frame shown); unknown names are ignored.
void applyExtraTrackValue(cocos2d::Node* node, const CCBProperty& value);
void captureExtraTrackValue(cocos2d::Node* node, CCBProperty& value);

}  // namespace cocosbuilder
