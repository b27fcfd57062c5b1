#pragma once
#include "HuodesuipianSetAnswer.pb.h"
#include "HuodesuipianInfoAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "modules/active/ui/ActivityRewardTab.h"

namespace fightNS {
// The text id of a henchman quality's name (0 to 5); 0 outside them.
int g_getColorByQuality(unsigned quality);
}  // namespace fightNS

namespace fightNS {

// The henchman star-up reward list: a row per count of star-ups of a quality, claimable once the
// progress reaches it; the go button opens the henchman formation once function 6 is open.
class MazaiShengxingJiangliLayer : public RewardTabOver<HuodesuipianSetAnswer, HuodesuipianInfoAnswer, LeijichongzhiRewardRequest> {
public:
    static MazaiShengxingJiangliLayer* create(bool isDTD) { return make<MazaiShengxingJiangliLayer>(isDTD); }
    static constexpr Ids kPlainIds{575, 576, 577, 578};
    static constexpr Ids kDTDIds{569, 570, 571, 572};

protected:
    Ids idsFor(bool isDTD) const override { return isDTD ? kDTDIds : kPlainIds; }
    const HuodesuipianSetAnswer& config() const override;
    Row rowAt(size_t position) const override;
    AfterClaim afterClaim() const override { return AfterClaim::TakeAsRecord; }
    int refreshMessage() const override { return 1223; }
    void goTo() override;
};

}  // namespace fightNS
