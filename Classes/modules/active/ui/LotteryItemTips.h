#pragma once

namespace cocos2d {
class Node;
}

namespace fightNS {

// The item tip of a lottery screen's prize icon, chosen by the range of the icon's tag (the item
// id). A henchman opens its card (town 91 on the activity window's target, or on the running
// scene while that window has none, shown, then 1230 with the id); henchman equipment,
// equipment, items, fate stones and, with `withPets`, pet items open a tips panel over the
// running scene at the icon's lower right corner. Any other id, a null icon or one without a
// parent opens nothing. Main thread only.
void showLotteryItemTips(cocos2d::Node* icon, bool withPets);

}  // namespace fightNS
