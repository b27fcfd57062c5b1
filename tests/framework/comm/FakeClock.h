#pragma once
#include <sys/time.h>

#include <atomic>
#include <cstdint>

#include "comm/WallClock.h"

// Puts a settable clock in place of the device clock for the life of the object. The test's
// thread sets it while the socket thread reads it.
class FakeClock {
public:
    explicit FakeClock(uint64_t startMs) {
        nowMs() = startMs;
        fightNS::setClockSource(&read);
    }
    ~FakeClock() { fightNS::setClockSource(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void set(uint64_t ms) { nowMs() = ms; }
    // A negative step counts back.
    void advance(int64_t ms) { nowMs().fetch_add(static_cast<uint64_t>(ms)); }
    uint64_t now() const { return nowMs(); }

private:
    static std::atomic<uint64_t>& nowMs() {
        static std::atomic<uint64_t> value{0};
        return value;
    }
    static void read(timeval& tv) {
        const uint64_t ms = nowMs().load();  // one reading: seconds and microseconds agree
        tv.tv_sec = static_cast<time_t>(ms / 1000);
        tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    }
};
