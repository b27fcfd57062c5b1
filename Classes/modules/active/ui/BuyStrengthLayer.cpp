/*
 * Feeds the stamina-purchase tab from the DTD or the plain configuration; its go button shows the
 * stamina screen by message, once the function is open and the screen's mediator is there.
 */
#include "modules/active/ui/BuyStrengthLayer.h"

#include "comm/TMessage.h"
#include "modules/active/ActivityHelper.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {
namespace {
constexpr int kFunction = 7, kMsgShow = 913;
constexpr unsigned kStaminaScreen = 96;
}  // namespace

const TiantianyouliSetAnswer& BuyStrengthLayer::config() const {
    ActivityHelper* helper = ActivityHelper::getInstance();
    return isDTD() ? helper->getBuyStrengthData_DTD() : helper->getBuyStrengthData();
}

BuyStrengthLayer::Row BuyStrengthLayer::rowAt(size_t position) const {
    const TiantianyouliSetEntry& e = config().data(static_cast<int>(position));
    return rowOf(e, rechargeRowTitle(e));
}

void BuyStrengthLayer::goTo() {
    if (!functionOpen(kFunction)) return;
    CMediator* stamina = TowerMediatorManager::getInstance()->getMediator(kStaminaScreen, true);
    if (stamina == nullptr) return;
    // The target is registered before 913 goes out, so whatever the message shows finds its parent
    // set. Without a city node the message is still sent.
    if (cocos2d::Node* city = cityTarget()) stamina->registerTarget(city);
    TMessage::getInstance()->sendMsg(kMsgShow);
}

}  // namespace fightNS
