/*
 * Feeds the everyday-recharge tab from the DTD or the plain configuration and words the bottom
 * line by giving today's amount to the first row's title.
 */
#include "modules/active/ui/EverydayRechargeLayer.h"

#include "modules/active/ActivityHelper.h"

namespace fightNS {

const TiantianyouliSetAnswer& EverydayRechargeLayer::config() const {
    ActivityHelper* helper = ActivityHelper::getInstance();
    return isDTD() ? helper->getEveryRewardData_DTD() : helper->getEveryRewardData();
}

EverydayRechargeLayer::Row EverydayRechargeLayer::rowAt(size_t position) const {
    const TiantianyouliSetEntry& e = config().data(static_cast<int>(position));
    return rowOf(e, rechargeRowTitle(e));
}

void EverydayRechargeLayer::arrangeNodes() {
    // Relative to where the tip stands, so a second call on the same layout would move it another
    // 20.
    if (cocos2d::Node* tip = node("bottomTip")) tip->setPositionX(tip->getPositionX() + kBottomShift);
}

// Without a first row there are no words to tell the amount in: the line stays hidden.
void EverydayRechargeLayer::afterRecord(const google::protobuf::MessageLite& answer) {
    const TiantianyouliSetAnswer& c = config();
    if (c.data_size() == 0) return;
    TiantianyouliSetEntry first = c.data(0);
    // The amount replaces the quota on a copy, which leaves the first row's real goal untouched.
    first.set_quota(static_cast<const LeijichongzhiInfoAnswer&>(answer).curnum());
    setAmount(rechargeRowTitle(first));
}

}  // namespace fightNS
