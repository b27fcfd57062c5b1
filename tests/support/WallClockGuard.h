#pragma once
#include <sys/time.h>

#include <ctime>

#include "comm/WallClock.h"

// Holds the client's wall clock (and so the server clock read from it) at a settable second
// for one scope, then gives the real clock back.
class WallClockGuard {
public:
    explicit WallClockGuard(time_t t) {
        now().tv_sec = t;
        now().tv_usec = 0;
        fightNS::setClockSource(&read);
    }
    ~WallClockGuard() { fightNS::setClockSource(nullptr); }
    WallClockGuard(const WallClockGuard&) = delete;
    WallClockGuard& operator=(const WallClockGuard&) = delete;
    void set(time_t t) { now().tv_sec = t; }

private:
    static timeval& now() {
        static timeval held{};
        return held;
    }
    static void read(timeval& t) { t = now(); }
};
