/*
 * Reads the time from a replaceable source, falling back on the system clock when none is set.
 */
#include "comm/WallClock.h"

#include <atomic>

namespace fightNS {
namespace {
std::atomic<ClockSource> clockSource{nullptr};
}  // namespace

void getClientNowTime(timeval& now) {
    ClockSource source = clockSource.load(std::memory_order_acquire);
    if (source != nullptr) {
        source(now);
    } else {
        gettimeofday(&now, nullptr);
    }
}

uint64_t getNowTimeUsec() {
    timeval now{};
    getClientNowTime(now);
    // 2 s and 345678 us give 2345; the part below a millisecond is cut off.
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_usec) / 1000u;
}

void setClockSource(ClockSource source) {
    clockSource.store(source, std::memory_order_release);
}

}  // namespace fightNS
