#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"

class TEvent;

namespace fightNS {

// The first top-up state as the server reports it (403) and whether the main city's first
// top-up button shows its effect. The way back to login leaves it. Owned by the data hub. Main
// thread only.
class FirstTopUpManage {
public:
    FirstTopUpManage();
    FirstTopUpManage(const FirstTopUpManage&) = delete;
    FirstTopUpManage& operator=(const FirstTopUpManage&) = delete;

    void clear() {}
    // True unless both the total recharged and the reward flag are non-zero.
    bool isNeeShowTopUpEffect() const { return m_totalRmb == 0 || m_flag == 0; }
    // Posts 926 with 1 when the effect is not needed, 0 when it is.
    void checkIsNeeShowTopUpEffect();

    uint32_t getTotalRmb() const { return m_totalRmb; }
    uint32_t getFlag() const { return m_flag; }

private:
    void onNotifyUpdataTopUpManage(TEvent* event);

    uint32_t m_totalRmb = 0;
    uint32_t m_flag = 0;
    TEventHandle<FirstTopUpManage> m_handle;
};

}  // namespace fightNS
