#pragma once
#include "TiantianyouliSetAnswer.pb.h"
#include "LeijichongzhiInfoAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "modules/active/ui/ActivityRewardTab.h"

namespace fightNS {

// The VIP reward list: a row per VIP level reached, the own effective level on the bottom line;
// the go button opens the recharge view.
class VipRewardLayer : public RewardTabOver<TiantianyouliSetAnswer, LeijichongzhiInfoAnswer, LeijichongzhiRewardRequest> {
public:
    static VipRewardLayer* create(bool isDTD) { return make<VipRewardLayer>(isDTD); }
    static constexpr Ids kPlainIds{503, 504, 505, 506};
    static constexpr Ids kDTDIds{509, 510, 511, 512};

protected:
    Ids idsFor(bool isDTD) const override { return isDTD ? kDTDIds : kPlainIds; }
    const TiantianyouliSetAnswer& config() const override;
    Row rowAt(size_t position) const override;
    AfterClaim afterClaim() const override { return AfterClaim::AskRecord; }
    void goTo() override;
    void afterRecord(const google::protobuf::MessageLite& answer) override;
};

}  // namespace fightNS
