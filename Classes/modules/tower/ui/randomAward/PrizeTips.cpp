/*
 * Chooses the tips for a touched prize by its id: henchmen go to a screen of their own through a
 * message, other ids to a panel beside the icon if the caller allows their range. A null result
 * therefore does not mean that nothing was opened.
 */
#include "modules/tower/ui/randomAward/PrizeTips.h"

#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "inc/CMediator.h"
#include "modules/common/ItemTips.h"
#include "modules/tower/ui/randomAward/HandBoxes.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {
constexpr unsigned kHenchmanTip = 91, kTipsLayer = 74;
constexpr int kMsgHenchmanTip = 1230;
}  // namespace

TipsNode* showPrizeTips(int id, cocos2d::Sprite* icon, cocos2d::Node* over, void* target, unsigned ranges) {
    if (icon == nullptr) return nullptr;
    if (over != nullptr) over->setLocalZOrder(icon->getLocalZOrder() + 2);
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    if (id >= 101000 && id <= 101999) {
        CMediator* tip = town->getMediator(kHenchmanTip, true);
        if (tip == nullptr) return nullptr;
        // The screen gets its target before the message is sent, and one that already has a target
        // keeps it.
        if (tip->getTarget() == nullptr) tip->registerTarget(target);
        // The message carries the address of a local, so a listener may read the id only while
        // sendMsg runs.
        int shown = id;
        TMessage::getInstance()->sendMsg(kMsgHenchmanTip, &shown);
        return nullptr;
    }
    if ((itemTipsRangeOf(id) & ranges) == 0) return nullptr;
    // The tips layer keeps its first panel only: a new touch means a new panel.
    if (town->getMediator(kTipsLayer, false) != nullptr) town->releaseMediator(kTipsLayer);
    // With w at (300, 200) and an icon of 100 x 100, the panel is asked for at (350, 150).
    const cocos2d::Vec2 w = worldPositionOf(icon);
    const cocos2d::Size size = icon->getContentSize();
    return showItemTips(id, cocos2d::Vec2(w.x + size.width / 2, w.y - size.height / 2), over, ranges);
}

}  // namespace fightNS
