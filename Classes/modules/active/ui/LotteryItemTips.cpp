/*
 * Opens the tip for a lottery prize icon, reading the item id from the icon's tag. An id in the
 * henchman range goes to the henchman card; the rest go to the plain tips panel with a mask of the
 * kinds it may show.
 */
#include "modules/active/ui/LotteryItemTips.h"

#include "engine/Node.h"
#include "inc/CMediator.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtRewardTips.h"

namespace fightNS {
namespace {

// Both ends belong to the range.
constexpr int kHenchmanFirst = 101000, kHenchmanLast = 101999;

cocos2d::Node* activityWindowTarget() {
    CMediator* window = TowerMediatorManager::getInstance()->getMediator(ActivityAnnouncementContainerMediator::kTownScreen, true);
    return window != nullptr ? static_cast<cocos2d::Node*>(window->getTarget()) : nullptr;
}

}  // namespace

void showLotteryItemTips(cocos2d::Node* icon, bool withPets) {
    // The parent is needed below, since the icon's position is in the parent's coordinates.
    if (icon == nullptr || icon->getParent() == nullptr) return;
    const int id = icon->getTag();
    if (id >= kHenchmanFirst && id <= kHenchmanLast) {
        openDebtRewardTip(id, icon, activityWindowTarget());
        return;
    }
    // Recipes show their plain comment here, and fashion has no tip.
    const unsigned shown = kTipsFirstFour | (withPets ? kTipsPetItems : 0u);
    const cocos2d::Size size = icon->getContentSize();
    // Half the size right and down from the position, which is the lower right corner for an icon
    // anchored at its centre: 80 x 80 at (200, 300) gives (240, 260), then turned into world
    // coordinates.
    const cocos2d::Vec2 point =
        icon->getParent()->convertToWorldSpace(icon->getPosition() + cocos2d::Vec2(size.width / 2, -size.height / 2));
    showPlainItemTips(id, point, currentSceneNode(), shown);
}

}  // namespace fightNS
