#include "modules/tower/ui/gangUI/MachaiCollection/DebtRewardTips.h"

#include "comm/TMessage.h"
#include "engine/Node.h"
#include "inc/GUILayer.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTipsMediator.h"

namespace fightNS {

namespace {
constexpr unsigned kHenchmanTips = 91, kAnnouncements = 100;
constexpr int kMsgHenchmanTip = 1230;
constexpr int kFirstHenchman = 101000, kLastHenchman = 101999;
}  // namespace

void openDebtRewardTip(int id, cocos2d::Node* frame, void* henchmanTarget) {
    if (id >= kFirstHenchman && id <= kLastHenchman) {
        if (henchmanTarget == nullptr) return;
        auto* tip = dynamic_cast<MercenaryTipsMediator*>(TowerMediatorManager::getInstance()->getMediator(kHenchmanTips, true));
        if (tip == nullptr) return;
        tip->registerTarget(henchmanTarget);
        tip->setVisible(true);
        TMessage::getInstance()->sendMsg(kMsgHenchmanTip, &id);
        return;
    }
    if (frame == nullptr || frame->getParent() == nullptr) return;
    const cocos2d::Size size = frame->getContentSize();
    const cocos2d::Vec2 point =
        frame->getParent()->convertToWorldSpace(frame->getPosition() + cocos2d::Vec2(size.width / 2, -size.height / 2));
    showItemTips(id, point, currentSceneNode(), kTipsFirstFour);
}

void* resultPanelHenchmanTipTarget() {
    auto* announcements = dynamic_cast<ActivityAnnouncementContainerMediator*>(
        TowerMediatorManager::getInstance()->getMediator(kAnnouncements, true));
    return announcements != nullptr ? static_cast<void*>(announcements->getView()) : nullptr;
}

}  // namespace fightNS
