#pragma once
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

#include <ctime>
#include <string>

#include "comm/WallClock.h"
#include "support/TzGuard.h"

namespace group_tables {

// The device zone and the wall clock pinned for a test; both restored afterwards.
class PinnedClock {
public:
    // The zone is pinned first and put back last, around the clock.
    explicit PinnedClock(const char* zone) : zone_(zone) { fightNS::setClockSource(&PinnedClock::source); }
    ~PinnedClock() { fightNS::setClockSource(nullptr); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;

    // Sets the clock to a local date and time of the pinned zone.
    static time_t setLocal(int year, int month, int day, int hour, int minute, int second) {
        tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        t.tm_isdst = -1;
        now() = mktime(&t);
        return now();
    }
    static void setEpoch(time_t seconds) { now() = seconds; }

private:
    static time_t& now() {
        static time_t value = 0;
        return value;
    }
    static void source(timeval& tv) {
        tv.tv_sec = now();
        tv.tv_usec = 0;
    }
    TzGuard zone_;
};

}  // namespace group_tables
