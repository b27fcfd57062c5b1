#pragma once
#include "HuodesuipianInfoAnswer.pb.h"
#include "HuodesuipianSetAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "modules/active/ui/ActivityRewardTab.h"

namespace fightNS {

// The henchman chip collection: a row per chip and count to gather, claimable once the
// progress reaches it; the go button opens the treasure hunt once function 19 is open, and the
// end of a hunt's reveal (346) asks for the progress again.
class BuyMCChipLayer : public RewardTabOver<HuodesuipianSetAnswer, HuodesuipianInfoAnswer, LeijichongzhiRewardRequest> {
public:
    static BuyMCChipLayer* create(bool isDTD) { return make<BuyMCChipLayer>(isDTD); }
    static constexpr Ids kPlainIds{539, 540, 541, 542};
    static constexpr Ids kDTDIds{533, 534, 535, 536};

protected:
    Ids idsFor(bool isDTD) const override { return isDTD ? kDTDIds : kPlainIds; }
    const HuodesuipianSetAnswer& config() const override;
    Row rowAt(size_t position) const override;
    AfterClaim afterClaim() const override { return AfterClaim::TakeAsRecord; }
    int refreshMessage() const override { return 346; }
    void goTo() override;
};

}  // namespace fightNS
