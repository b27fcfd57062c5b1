#pragma once
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

#include <ctime>
#include <string>

#include "comm/WallClock.h"

namespace group_tables {

// The device zone and the wall clock pinned for a test; both restored afterwards.
class PinnedClock {
public:
    explicit PinnedClock(const char* zone) {
        const char* old = getenv("TZ");
        hadZone_ = old != nullptr;
        if (old) oldZone_ = old;
        setenv("TZ", zone, 1);
        tzset();
        fightNS::setClockSource(&PinnedClock::source);
    }
    ~PinnedClock() {
        fightNS::setClockSource(nullptr);
        if (hadZone_) {
            setenv("TZ", oldZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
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
    bool hadZone_ = false;
    std::string oldZone_;
};

}  // namespace group_tables
