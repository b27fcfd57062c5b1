#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"

class EnterFrameCallSystem;
class TEvent;

namespace fightNS {

// The VIP experience, today's online-time score and the taken VIP gifts. Polls the server (352
// and 190) each time more than the poll interval of frame time has passed, until the daily
// score reaches 12; then polling ends for the process. Owned by the data hub. Main thread only.
class VipDataManage {
public:
    static constexpr uint32_t kDailyScoreCap = 12;

    VipDataManage();
    ~VipDataManage();
    VipDataManage(const VipDataManage&) = delete;
    VipDataManage& operator=(const VipDataManage&) = delete;

    // Sends 352, then 190.
    void requestVipData();
    // Everything back to its start; an ended poll stays ended.
    void clear();

    int32_t getCueExp() const { return m_exp; }
    bool isTheVipLevelHaveGet(int level) const;
    bool isTheFreeVipLevelHaveGet(int level) const;
    // The lowest VIP level up to the player's whose gift is not taken; -1 when none.
    int isNeedPromptTip() const;
    int isNeedPromptFreeGiftTip() const;

    void onEnterFrame(float dt);

    uint32_t getDailyScore() const { return m_dailyScore; }
    uint32_t getPollInterval() const { return m_pollInterval; }
    bool isStopped() const { return m_stopped; }
    bool isPolling() const;
    uint32_t getVipGiftFlags() const { return m_vipGiftFlags; }
    uint32_t getFreeGiftFlags() const { return m_freeGiftFlags; }

private:
    void answerVipData(TEvent* event);
    void onVipFlagCallBack(TEvent* event);
    void onGetSpecialCallBack(TEvent* event);
    void onBuyVipGiftCallBack(TEvent* event);

    uint32_t m_dailyScore = 0;
    double m_elapsed = 0.0;
    int32_t m_exp = 0;
    uint32_t m_vipGiftFlags = 0;
    uint32_t m_freeGiftFlags = 0;
    int32_t m_answersSeen = 0;
    uint32_t m_pollInterval = 600;
    bool m_stopped = false;
    EnterFrameCallSystem* m_pollCall = nullptr;
    std::vector<TEventHandle<VipDataManage>> m_handles;
};

}  // namespace fightNS
