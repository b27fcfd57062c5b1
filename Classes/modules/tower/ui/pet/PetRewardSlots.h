#pragma once
#include <vector>

namespace cocos2d {
class Node;
class Sprite;
class Vec2;
}  // namespace cocos2d
class GUINode;

namespace fightNS {

// A reward slot of the pet boss and renown screens: its frame sprite is shown carrying a centred
// copy of its own picture fitted with the item's quality frame; its icon shows the item's picture,
// is tagged with the item id and joins `icons`, the screen's touch targets. False, and nothing
// drawn, when the layout lacks either.
bool fillPetRewardSlot(cocos2d::Sprite* frame, cocos2d::Sprite* icon, int itemId, std::vector<cocos2d::Sprite*>& icons);
// Slot k of a row layout ("frame<k>", "Icon<k>", "number<k>") hidden, its quality frame gone.
void clearPetRewardSlot(GUINode* row, int k);

// The first icon whose box (its whole width and height halved, centred on its world position)
// holds `point`; null when none does.
cocos2d::Sprite* petRewardIconAt(const std::vector<cocos2d::Sprite*>& icons, const cocos2d::Vec2& point);
// The item tips of the icon's item beside its lower right corner, inside `holder` raised above it.
void showPetRewardTips(cocos2d::Sprite* icon, cocos2d::Node* holder);

}  // namespace fightNS
