#pragma once
#include "LeijichongzhiInfoAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "TiantianyouliSetAnswer.pb.h"
#include "modules/active/ui/ActivityRewardTab.h"

namespace fightNS {

// The everyday-recharge list: a row per amount recharged today, today's amount told on the
// bottom line in the first row's words (nothing before the first record); the go button opens
// the recharge view.
class EverydayRechargeLayer
    : public RewardTabOver<TiantianyouliSetAnswer, LeijichongzhiInfoAnswer, LeijichongzhiRewardRequest> {
public:
    static EverydayRechargeLayer* create(bool isDTD) { return make<EverydayRechargeLayer>(isDTD); }
    static constexpr Ids kPlainIds{491, 492, 493, 494};
    static constexpr Ids kDTDIds{497, 498, 499, 500};
    static constexpr float kBottomShift = 20.0f;

protected:
    Ids idsFor(bool isDTD) const override { return isDTD ? kDTDIds : kPlainIds; }
    const TiantianyouliSetAnswer& config() const override;
    Row rowAt(size_t position) const override;
    AfterClaim afterClaim() const override { return AfterClaim::AskRecord; }
    void goTo() override { openRechargeView(); }
    void arrangeNodes() override;
    void afterRecord(const google::protobuf::MessageLite& answer) override;
};

}  // namespace fightNS
