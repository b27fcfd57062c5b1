/*
 * Supplies the single-recharge tab with its settings, row titles and go action, choosing the
 * settings by isDTD.
 */
#include "modules/active/ui/SingleRewardLayer.h"

#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"

namespace fightNS {

const DanbichongzhiSetAnswer& SingleRewardLayer::config() const {
    ActivityHelper* helper = ActivityHelper::getInstance();
    return isDTD() ? helper->getSingleRewardData_DTD() : helper->getSingleRewardData();
}

SingleRewardLayer::Row SingleRewardLayer::rowAt(size_t position) const {
    const DanbichongzhiSetEntry& e = config().data(static_cast<int>(position));
    return rowOf(e, singleRechargeTitle(e, GameConfigData::getInstance()->m_GameConfigJson.getPlatformName()));
}

// Overwrites the saved offset on each scroll, so keptOffset returns the latest position.
void SingleRewardLayer::scrollViewDidScroll(cocos2d::extension::ScrollView* view) {
    if (view != nullptr) m_savedOffset = view->getContentOffset();
}

void SingleRewardLayer::goTo() { openRechargeView(); }

}  // namespace fightNS
