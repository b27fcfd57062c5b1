#pragma once
#include "DanbichongzhiSetAnswer.pb.h"
#include "DanbichongzhiInfoAnswer.pb.h"
#include "RechargeGetRewardRequest.pb.h"
#include "modules/active/ui/ActivityRewardTab.h"

namespace fightNS {

// The single-recharge list: a row per amount recharged at once (the second amount on the
// platform "default"); it keeps its own scroll offset; the go button opens the recharge view.
class SingleRewardLayer : public RewardTabOver<DanbichongzhiSetAnswer, DanbichongzhiInfoAnswer, RechargeGetRewardRequest> {
public:
    static SingleRewardLayer* create(bool isDTD) { return make<SingleRewardLayer>(isDTD); }
    static constexpr Ids kPlainIds{459, 460, 461, 462};
    static constexpr Ids kDTDIds{485, 486, 487, 488};
    void scrollViewDidScroll(cocos2d::extension::ScrollView* view) override;

protected:
    Ids idsFor(bool isDTD) const override { return isDTD ? kDTDIds : kPlainIds; }
    const DanbichongzhiSetAnswer& config() const override;
    Row rowAt(size_t position) const override;
    AfterClaim afterClaim() const override { return AfterClaim::AskRecord; }
    void goTo() override;
    cocos2d::Vec2 keptOffset() const override { return m_savedOffset; }
};

}  // namespace fightNS
