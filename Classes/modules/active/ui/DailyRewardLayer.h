#pragma once
#include "TiantianyouliSetAnswer.pb.h"
#include "TiantianyouliInfoAnswer.pb.h"
#include "TiantianyouliRewardRequest.pb.h"
#include "modules/active/ui/ActivityRewardTab.h"

namespace fightNS {

// The daily recharge list, last entry first, the current day's goal on the bottom line; the go
// button opens the recharge view.
class DialyRewardLayer : public RewardTabOver<TiantianyouliSetAnswer, TiantianyouliInfoAnswer, TiantianyouliRewardRequest> {
public:
    static DialyRewardLayer* create(bool isDTD) { return make<DialyRewardLayer>(isDTD); }
    static constexpr Ids kPlainIds{423, 424, 425, 426};
    static constexpr Ids kDTDIds{469, 470, 471, 472};

protected:
    Ids idsFor(bool isDTD) const override { return isDTD ? kDTDIds : kPlainIds; }
    const TiantianyouliSetAnswer& config() const override;
    Row rowAt(size_t position) const override;
    AfterClaim afterClaim() const override { return AfterClaim::AskRecord; }
    void goTo() override;
    void afterRecord(const google::protobuf::MessageLite& answer) override;
};

}  // namespace fightNS
