/*
 * Feeds the cumulative-recharge tab from the DTD or the plain configuration and writes the amount
 * from each record answer into "today". Each scroll saves the table's offset, which keptOffset()
 * hands back to the base class.
 */
#include "modules/active/ui/CumulativeRechargeLayer.h"

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/ItemPopupCell.h"

namespace fightNS {

const TiantianyouliSetAnswer& CumulativeRechargeLayer::config() const {
    ActivityHelper* helper = ActivityHelper::getInstance();
    return isDTD() ? helper->getCumData_DTD() : helper->getCumData();
}

CumulativeRechargeLayer::Row CumulativeRechargeLayer::rowAt(size_t position) const {
    const TiantianyouliSetEntry& e = config().data(static_cast<int>(position));
    return rowOf(e, rechargeRowTitle(e));
}

void CumulativeRechargeLayer::scrollViewDidScroll(cocos2d::extension::ScrollView* view) {
    if (view != nullptr) m_savedOffset = view->getContentOffset();
}

void CumulativeRechargeLayer::arrangeNodes() {
    if (cocos2d::Node* today = node("today")) today->setVisible(true);
}

void CumulativeRechargeLayer::setAmount(int amount) {
    if (auto* today = dynamic_cast<cocos2d::Label*>(node("today"))) today->setString(countText("%d", amount));
}

void CumulativeRechargeLayer::afterRecord(const google::protobuf::MessageLite& answer) {
    // The cast is unchecked: the answer has to be the LeijichongzhiInfoAnswer that the class names
    // as its record type. curnum() is the amount shown.
    setAmount(static_cast<int>(static_cast<const LeijichongzhiInfoAnswer&>(answer).curnum()));
}

}  // namespace fightNS
