#pragma once

namespace cocos2d {
class Node;
}

namespace fightNS {

// The tip of a debt-collection reward cell, chosen by the id's range: a henchman (101000 to
// 101999) opens its card (town 91 on `henchmanHost`, or on the running scene without one, shown,
// then 1230 with the id); henchman equipment, equipment, items and fate stones open the item tip
// on the running scene, hung at the lower right corner of `frame`. Ids outside every range open
// nothing. Main thread only.
void openDebtRewardTip(int id, cocos2d::Node* frame, cocos2d::Node* henchmanHost);

// The target of town screen 116 (the debt-collection main screen), null without it.
cocos2d::Node* debtMainTarget();
// The view of town screen 100, which getting creates when absent; null without a view.
cocos2d::Node* announcementView();

}  // namespace fightNS
