#pragma once
#include <string>

#include "engine/Types.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"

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
// One integer in a fixed format ("x%d", "+%d", "%d").
std::string countText(const char* format, int value);

}  // namespace fightNS
