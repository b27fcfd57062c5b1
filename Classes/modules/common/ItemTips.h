#pragma once
#include <functional>

#include "engine/Node.h"
#include "engine/Types.h"

namespace cocos2d {
class Sprite;
}

namespace fightNS {

class TipsNode;

// The id ranges of the things an item tip can show; a caller names the ones its screen shows.
enum ItemTipsRange : unsigned {
    kTipsItems = 1u << 0,              // 70000-89999 and 91000-91999 (a recipe, type 11, shows its piece)
    kTipsEquipment = 1u << 1,          // 10000-56999
    kTipsFateStones = 1u << 2,         // 8000-9999
    kTipsHenchmanEquipment = 1u << 3,  // 92000-98999
    kTipsPetItems = 1u << 4,           // 105001-109900
    kTipsFashion = 1u << 5,            // 3000000-3019999
    kTipsJewels = 1u << 6,             // 60000-69999, a jewel not set into equipment (none: no tips)
    kTipsFirstFour = kTipsItems | kTipsEquipment | kTipsFateStones | kTipsHenchmanEquipment,
    kTipsAllRanges = kTipsFirstFour | kTipsPetItems | kTipsFashion | kTipsJewels,
};

// The one way a screen opens a tips panel: a new panel over `over` (the tips layer, created on
// it when there is none, takes the panel), filled by `fill`, placed at `point`, then the rule of
// keepShownTips below. Null, and nothing shown, for a null node.
TipsNode* openTips(cocos2d::Node* over, cocos2d::Vec2 point, const std::function<void(TipsNode&)>& fill);
// The same for a fill that places the panel itself.
TipsNode* openTips(cocos2d::Node* over, const std::function<void(TipsNode&)>& fill);

// Shows the tips of item id `id` at world point `point` over node `over`: a panel without
// buttons, filled by the content operation of the id's range and placed at the point, held and
// closed by the tips layer (which deletes it). Null, and nothing shown, for a null node or an id
// outside the ranges named in `ranges`. The panel is empty when the id has no record.
TipsNode* showItemTips(int id, cocos2d::Vec2 point, cocos2d::Node* over, unsigned ranges);
// The same, placed beside the lower right corner of a centre-anchored sprite.
TipsNode* showItemTipsBeside(int id, cocos2d::Sprite* sprite, cocos2d::Node* over, unsigned ranges);

// The same, with a recipe shown as a plain item rather than as the piece it makes.
TipsNode* showPlainItemTips(int id, cocos2d::Vec2 point, cocos2d::Node* over, unsigned ranges);

// The item comment of any id, whatever its range, placed at `point` over `over`; null, and
// nothing shown, for a null node.
TipsNode* showItemCommentTips(int id, cocos2d::Vec2 point, cocos2d::Node* over);

// Keeps a panel the tips layer took and frees one it did not take (another panel is shown), so
// a tap over a shown tip never leaves a second panel on the screen. The panel kept, or null.
TipsNode* keepShownTips(TipsNode* tips);

// The range an id falls in (one ItemTipsRange value), or 0.
unsigned itemTipsRangeOf(int id);

}  // namespace fightNS
