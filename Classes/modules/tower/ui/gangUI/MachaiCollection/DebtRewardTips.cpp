/*
 * Picks between two kinds of tip for a reward id and hands out two nodes that tips or popups can
 * be placed on. An id in the henchman range goes to the card mediator, which is placed, shown and
 * then told the id by message. Other ids go to the shared item tip, placed from the cell's frame.
 * Nothing is kept between calls.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/DebtRewardTips.h"

#include "comm/TMessage.h"
#include "engine/Node.h"
#include "inc/GUILayer.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTipsMediator.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"

namespace fightNS {
namespace {
constexpr unsigned kHenchmanTips = 91, kDebtMain = 116, kAnnouncements = 100;
constexpr int kMsgHenchmanTips = 1230;
// Both ends belong to the range: 101999 still opens the card, 102000 goes to the item tip.
constexpr int kHenchmanFirst = 101000, kHenchmanLast = 101999;
}  // namespace

cocos2d::Node* debtMainTarget() {
    CMediator* main = TowerMediatorManager::getInstance()->getMediator(kDebtMain, false);
    return main != nullptr ? static_cast<cocos2d::Node*>(main->getTarget()) : nullptr;
}

cocos2d::Node* announcementView() {
    auto* screen =
        dynamic_cast<ActivityAnnouncementContainerMediator*>(TowerMediatorManager::getInstance()->getMediator(kAnnouncements, true));
    return screen != nullptr ? screen->getView() : nullptr;
}

void openDebtRewardTip(int id, cocos2d::Node* frame, cocos2d::Node* henchmanHost) {
    if (id >= kHenchmanFirst && id <= kHenchmanLast) {
        auto* tips = dynamic_cast<MercenaryTipsMediator*>(TowerMediatorManager::getInstance()->getMediator(kHenchmanTips, true));
        if (tips == nullptr) return;
        // Without its host the card goes on the running scene.
        tips->registerTarget(henchmanHost != nullptr ? henchmanHost : currentSceneNode());
        tips->setVisible(true);
        // The message carries a pointer to this function's own parameter, so it is valid only
        // until the function returns.
        TMessage::getInstance()->sendMsg(kMsgHenchmanTips, &id);
        return;
    }
    if (frame == nullptr || frame->getParent() == nullptr) return;
    // With a centred anchor, half the width right and half the height down is the lower right
    // corner: an 80 by 80 frame at (100, 200) gives (140, 160). That point is in the parent's
    // space, so the parent converts it.
    const cocos2d::Size size = frame->getContentSize();
    const cocos2d::Vec2 point =
        frame->getParent()->convertToWorldSpace(frame->getPosition() + cocos2d::Vec2(size.width / 2, -size.height / 2));
    showItemTips(id, point, currentSceneNode(), kTipsFirstFour);
}

}  // namespace fightNS
