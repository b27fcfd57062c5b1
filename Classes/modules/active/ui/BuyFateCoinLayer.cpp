#include "modules/active/ui/BuyFateCoinLayer.h"

#include "modules/active/ActivityHelper.h"

namespace fightNS {
namespace {
constexpr int kFunction = 11;
}  // namespace

const TiantianyouliSetAnswer& BuyFateCoinLayer::config() const {
    ActivityHelper* helper = ActivityHelper::getInstance();
    return isDTD() ? helper->getBuyFateCoinData_DTD() : helper->getBuyFateCoinData();
}

BuyFateCoinLayer::Row BuyFateCoinLayer::rowAt(size_t position) const {
    const TiantianyouliSetEntry& e = config().data(static_cast<int>(position));
    return rowOf(e, rechargeRowTitle(e));
}

// Open or not, there is no screen to go to: only the closed notice shows.
void BuyFateCoinLayer::goTo() { functionOpen(kFunction); }

}  // namespace fightNS
