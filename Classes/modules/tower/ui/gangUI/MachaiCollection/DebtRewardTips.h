#pragma once

namespace cocos2d {
class Node;
}

namespace fightNS {

// The tip of a reward cell in the debt-collection screens, chosen by the item id's range:
// a henchman (101000 to 101999) opens the henchman tip (town 91) on `henchmanTarget` and names
// the henchman to it (1230); henchman equipment, equipment, items and fate stones open a tip
// panel on the running scene, hung at the lower right corner of `frame`; any other id, or a
// henchman with no target to open on, opens nothing. Main thread only.
void openDebtRewardTip(int id, cocos2d::Node* frame, void* henchmanTarget);

// The target the result panels open the henchman tip on: the view of town 100.
void* resultPanelHenchmanTipTarget();

}  // namespace fightNS
