/*
 * Feeds the gold-purchase reward tab from the DTD or the plain configuration, as isDTD() tells,
 * turns one entry into a titled row and sends the go button to the gold exchange over
 * cityTarget().
 */
#include "modules/active/ui/BuyGoldLayer.h"

#include "modules/active/ActivityHelper.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {

const TiantianyouliSetAnswer& BuyGoldLayer::config() const {
    ActivityHelper* helper = ActivityHelper::getInstance();
    return isDTD() ? helper->getBuyGoldData_DTD() : helper->getBuyGoldData();
}

BuyGoldLayer::Row BuyGoldLayer::rowAt(size_t position) const {
    const TiantianyouliSetEntry& e = config().data(static_cast<int>(position));
    return rowOf(e, rechargeRowTitle(e));
}

void BuyGoldLayer::goTo() { openGoldExchange(cityTarget()); }

}  // namespace fightNS
