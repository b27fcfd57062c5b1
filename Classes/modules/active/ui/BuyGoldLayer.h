#pragma once
#include "TiantianyouliSetAnswer.pb.h"
#include "LeijichongzhiInfoAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "modules/active/ui/ActivityRewardTab.h"

namespace fightNS {

// The gold purchase's reward list: a row per number of purchases; the go button opens the
// gold purchase over the city.
class BuyGoldLayer : public RewardTabOver<TiantianyouliSetAnswer, LeijichongzhiInfoAnswer, LeijichongzhiRewardRequest> {
public:
    static BuyGoldLayer* create(bool isDTD) { return make<BuyGoldLayer>(isDTD); }
    static constexpr Ids kPlainIds{563, 564, 565, 566};
    static constexpr Ids kDTDIds{557, 558, 559, 560};

protected:
    Ids idsFor(bool isDTD) const override { return isDTD ? kDTDIds : kPlainIds; }
    const TiantianyouliSetAnswer& config() const override;
    Row rowAt(size_t position) const override;
    AfterClaim afterClaim() const override { return AfterClaim::TakeAsRecord; }
    int refreshMessage() const override { return 656; }
    void goTo() override;
};

}  // namespace fightNS
