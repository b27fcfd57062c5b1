#pragma once
#include "TiantianyouliSetAnswer.pb.h"
#include "LeijichongzhiInfoAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "modules/active/ui/ActivityRewardTab.h"

namespace fightNS {

// The fate-coin purchase's reward list: a row per number of purchases; its go button only
// tells that function 11 is closed.
class BuyFateCoinLayer : public RewardTabOver<TiantianyouliSetAnswer, LeijichongzhiInfoAnswer, LeijichongzhiRewardRequest> {
public:
    static BuyFateCoinLayer* create(bool isDTD) { return make<BuyFateCoinLayer>(isDTD); }
    static constexpr Ids kPlainIds{551, 552, 553, 554};
    static constexpr Ids kDTDIds{545, 546, 547, 548};

protected:
    Ids idsFor(bool isDTD) const override { return isDTD ? kDTDIds : kPlainIds; }
    const TiantianyouliSetAnswer& config() const override;
    Row rowAt(size_t position) const override;
    AfterClaim afterClaim() const override { return AfterClaim::TakeAsRecord; }
    int refreshMessage() const override { return 654; }
    void goTo() override;
};

}  // namespace fightNS
