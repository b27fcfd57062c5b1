/*
 * Feeds the daily-recharge tab from the DTD or the plain configuration in reverse order and puts
 * the title of the current day's entry on the bottom line.
 */
#include "modules/active/ui/DailyRewardLayer.h"

#include "modules/active/ActivityHelper.h"

namespace fightNS {

const TiantianyouliSetAnswer& DialyRewardLayer::config() const {
    ActivityHelper* helper = ActivityHelper::getInstance();
    return isDTD() ? helper->getDialyData_DTD() : helper->getDialyData();
}

DialyRewardLayer::Row DialyRewardLayer::rowAt(size_t position) const {
    const TiantianyouliSetAnswer& c = config();
    // Of 5 entries, position 0 takes data(4) and position 4 takes data(0).
    const TiantianyouliSetEntry& e = c.data(c.data_size() - 1 - static_cast<int>(position));
    return rowOf(e, dailyGiftTitle(e));
}

void DialyRewardLayer::goTo() { openRechargeView(); }

void DialyRewardLayer::afterRecord(const google::protobuf::MessageLite& answer) {
    const TiantianyouliSetAnswer& c = config();
    if (c.data_size() == 0) return;
    // Before the current day is known the first goal shows with no days done.
    TiantianyouliSetEntry first = c.data(0);
    // Changed on a copy, so the configuration that the rows read keeps its own days.
    first.set_days(0);
    setAmount(dailyGiftTitle(first));
    const std::optional<uint32_t> current = dailyGiftCurrentRow(static_cast<const TiantianyouliInfoAnswer&>(answer));
    if (!current) return;
    // Matches by id and not by position. With no match, the first goal's text set above stays.
    for (const TiantianyouliSetEntry& e : c.data())
        if (e.id() == *current) {
            setAmount(dailyGiftTitle(e));
            return;
        }
}

}  // namespace fightNS
