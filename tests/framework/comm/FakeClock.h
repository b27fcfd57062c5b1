#pragma once
#include <sys/time.h>

#include <cstdint>

#include "comm/WallClock.h"

// Puts a settable clock in place of the device clock for the life of the object.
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
    void advance(int64_t ms) { nowMs() = static_cast<uint64_t>(static_cast<int64_t>(nowMs()) + ms); }
    uint64_t now() const { return nowMs(); }

private:
    static uint64_t& nowMs() {
        static uint64_t value = 0;
        return value;
    }
    static void read(timeval& tv) {
        tv.tv_sec = static_cast<time_t>(nowMs() / 1000);
        tv.tv_usec = static_cast<suseconds_t>((nowMs() % 1000) * 1000);
    }
};
