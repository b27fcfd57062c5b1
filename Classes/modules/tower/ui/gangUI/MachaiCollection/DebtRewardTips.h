#pragma once

namespace cocos2d {
class Node;
}

namespace fightNS {

// The tip of a debt-collection reward cell: a henchman's card (town 91 on `henchmanHost`, shown,
// then 1230 with the id) or the item tip of the id's range on the current scene, hung at the
// lower right corner of the cell's frame. Ids outside every range open nothing.
void openDebtRewardTip(int id, cocos2d::Node* frame, cocos2d::Node* henchmanHost);

// The target of town screen 116 (the debt-collection main screen), null without it.
cocos2d::Node* debtMainTarget();
// The view of town screen 100, which getting creates when absent; null without a view.
cocos2d::Node* announcementView();

}  // namespace fightNS
