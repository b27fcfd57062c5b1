#pragma once
#include <cstdint>
#include <functional>

#include "comm/PoolItem.h"

namespace fightNS {

// One pending time-out of TimeTickManager.
class TimerCallBackStruct : public PoolItem {
public:
    void reset() override {
        m_id = 0;
        m_dueTime = 0;
        m_callBack = nullptr;
        m_active = false;
        PoolItem::reset();
    }

    int m_id = 0;
    uint64_t m_dueTime = 0;  // wall-clock milliseconds
    std::function<void()> m_callBack;
    bool m_active = false;
    // Tells a fresh schedule from an earlier one held by the same pooled object.
    uint64_t m_serial = 0;
};

}  // namespace fightNS
