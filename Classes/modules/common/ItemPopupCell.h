#pragma once
#include <string>

#include "engine/Types.h"
#include "modules/common/NodeHelpers.h"

namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// The item cell of the small item popups (sweep, exchange, use-all). Null nodes are skipped.

// The icon shows the item's sprite frame (kept when the id has none) and takes the id as tag.
void showItemIcon(cocos2d::Sprite* icon, int itemId);
// A new centre-anchored sprite of the frame node's own picture, at the frame node's centre and
// added to it, dressed as the item's quality frame around the icon.
void addItemFrame(int itemId, cocos2d::Sprite* frameNode, cocos2d::Sprite* icon);
// The node's position in world space (converted by its parent).
cocos2d::Vec2 worldPositionOf(cocos2d::Node* node);
// Whether `point` lies within dx of `centre` in x and within dy in y.
bool withinBox(cocos2d::Vec2 point, cocos2d::Vec2 centre, float dx, float dy);
// One integer in a fixed format ("x%d", "+%d", "%d").
std::string countText(const char* format, int value);

}  // namespace fightNS
