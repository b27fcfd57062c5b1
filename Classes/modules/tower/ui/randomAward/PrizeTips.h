#pragma once

namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class TipsNode;

// The tips of a touched prize of the treasure hunt's screens: `over` (a tips parent) is raised
// to the icon's z-order + 2; a henchman (101000-101999) opens the henchman card tip (town screen
// 91, registered on `target` when it has none) and posts 1230 with the id; an id of one of
// `ranges` (ItemTipsRange) gets a new panel beside the icon's lower right corner, replacing the
// panel the tips layer showed before. Returns the new panel (the tips layer's), or null.
TipsNode* showPrizeTips(int id, cocos2d::Sprite* icon, cocos2d::Node* over, void* target, unsigned ranges);

}  // namespace fightNS
