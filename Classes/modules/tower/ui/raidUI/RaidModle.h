#pragma once
#include "comm/TEventHandle.h"
#include "inc/CModle.h"
#include "modules/common/RequestLock.h"

class TEvent;

namespace fightNS {

// The stage map's wire side: leaving the raid (78, answer 79), the stages the player occupies
// (394; 393 is only checked for a refusal) and the answer to a chapter gift claim (347).
class RaidModle : public CModle {
public:
    static constexpr int kLeaveRequest = 78, kLeaveAnswer = 79;
    static constexpr int kGiftAnswer = 347;
    static constexpr int kOccupyList = 393, kMyStagesRequest = 394;

    ~RaidModle() override;
    void inited() override;
    void onMainCityCall();
    void onMyRaidCall();
    void onMainCityBack(TEvent* event);
    void onRaidGiftBack(TEvent* event);
    void onRaidOccupationBack(TEvent* event);
    // The chest claim (346) out until its answer (347) or its report after a drop; the gift
    // popup, gone at once, sends under it, and its end gives the chests back.
    RequestLock& giftOut() { return m_giftOut; }

private:
    RequestLock m_giftOut;
    bool m_listening = false;
    bool m_leaving = false;  // our 78 is out
    TEventHandle<RaidModle> m_leave{this, &RaidModle::onMainCityBack};
    TEventHandle<RaidModle> m_gift{this, &RaidModle::onRaidGiftBack};
    TEventHandle<RaidModle> m_occupy{this, &RaidModle::onRaidOccupationBack};
};

}  // namespace fightNS
