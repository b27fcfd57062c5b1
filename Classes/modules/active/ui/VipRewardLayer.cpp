/*
 * Supplies the shared reward tab with VIP data: rows and bottom line both read config(), which
 * picks one of the helper's two answers by isDTD().
 */
#include "modules/active/ui/VipRewardLayer.h"

#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/active/ActivityHelper.h"

namespace fightNS {

const TiantianyouliSetAnswer& VipRewardLayer::config() const {
    ActivityHelper* helper = ActivityHelper::getInstance();
    return isDTD() ? helper->getVipRewardData_DTD() : helper->getVipRewardData();
}

VipRewardLayer::Row VipRewardLayer::rowAt(size_t position) const {
    const TiantianyouliSetEntry& e = config().data(static_cast<int>(position));
    return rowOf(e, rechargeRowTitle(e));
}

void VipRewardLayer::goTo() { openRechargeView(); }

void VipRewardLayer::afterRecord(const google::protobuf::MessageLite&) {
    const TiantianyouliSetAnswer& c = config();
    if (c.data_size() == 0) return;
    // Works on a copy because config() is const. With the own level as its quota, the entry gets
    // its text from the same title function as the rows.
    TiantianyouliSetEntry first = c.data(0);
    first.set_quota(GameServerData::getInstance()->getPlayerMyself()->getMyselfVipLevel());
    setAmount(rechargeRowTitle(first));
}

}  // namespace fightNS
