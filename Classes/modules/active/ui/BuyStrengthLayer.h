#pragma once
#include "TiantianyouliSetAnswer.pb.h"
#include "LeijichongzhiInfoAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "modules/active/ui/ActivityRewardTab.h"

namespace fightNS {

// The stamina purchase's reward list: a row per number of purchases; the go button opens the
// stamina purchase once function 7 is open.
class BuyStrengthLayer : public RewardTabOver<TiantianyouliSetAnswer, LeijichongzhiInfoAnswer, LeijichongzhiRewardRequest> {
public:
    static BuyStrengthLayer* create(bool isDTD) { return make<BuyStrengthLayer>(isDTD); }
    static constexpr Ids kPlainIds{527, 528, 529, 530};
    static constexpr Ids kDTDIds{521, 522, 523, 524};

protected:
    Ids idsFor(bool isDTD) const override { return isDTD ? kDTDIds : kPlainIds; }
    const TiantianyouliSetAnswer& config() const override;
    Row rowAt(size_t position) const override;
    AfterClaim afterClaim() const override { return AfterClaim::TakeAsRecord; }
    int refreshMessage() const override { return 655; }
    void goTo() override;
};

}  // namespace fightNS
