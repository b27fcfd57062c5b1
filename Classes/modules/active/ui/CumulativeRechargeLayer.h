#pragma once
#include "LeijichongzhiInfoAnswer.pb.h"
#include "RechargeGetRewardRequest.pb.h"
#include "TiantianyouliSetAnswer.pb.h"
#include "modules/active/ui/ActivityRewardTab.h"

namespace fightNS {

// The cumulative-recharge list: a row per amount recharged during the activity, the amount so
// far in "today"; it keeps its own scroll offset; the go button opens the recharge view.
class CumulativeRechargeLayer
    : public RewardTabOver<TiantianyouliSetAnswer, LeijichongzhiInfoAnswer, RechargeGetRewardRequest> {
public:
    static CumulativeRechargeLayer* create(bool isDTD) { return make<CumulativeRechargeLayer>(isDTD); }
    static constexpr Ids kPlainIds{427, 428, 429, 430};
    static constexpr Ids kDTDIds{473, 474, 475, 476};
    void scrollViewDidScroll(cocos2d::extension::ScrollView* view) override;
    void setAmount(int amount);

protected:
    Ids idsFor(bool isDTD) const override { return isDTD ? kDTDIds : kPlainIds; }
    const TiantianyouliSetAnswer& config() const override;
    Row rowAt(size_t position) const override;
    AfterClaim afterClaim() const override { return AfterClaim::AskRecord; }
    void goTo() override { openRechargeView(); }
    // "today" keeps the layout's text until the first record.
    void arrangeNodes() override;
    void afterRecord(const google::protobuf::MessageLite& answer) override;
    cocos2d::Vec2 keptOffset() const override { return m_savedOffset; }
};

}  // namespace fightNS
