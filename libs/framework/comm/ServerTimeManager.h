#pragma once
#include <cstdint>

namespace fightNS {

// The server's clock as the client sees it: the device clock plus an offset in milliseconds
// that starts at 0 and that nothing changes. Calendar days are counted in the device's zone
// (the C library's `timezone`, read at every call); the display time is based on UTC+8.
// Safe on any thread once created.
class ServerTimeManager {
public:
    // Initialises the C library's zone data.
    ServerTimeManager();

    static ServerTimeManager* getInstance();

    // Milliseconds: device clock plus the offset.
    uint64_t getNowTimeDUsec() const;
    // Seconds: device clock plus the offset.
    uint64_t getNowTimeSec() const;
    double get_server_time_offset() const { return m_serverTimeOffset; }
    // Seconds west of UTC.
    long GetTimezone() const;
    // Seconds that, shown as the device's local time, read as the wall clock of UTC+8 (for
    // devices whole hours away from UTC).
    uint64_t getNowTimeSecWithTimezone() const;
    // Whether `t` (seconds) falls on today's calendar day in the device's zone.
    bool isToday(uint64_t t) const;
    // Day of `t` minus today, in the device's zone; positive for a day ahead.
    int daysDiff(uint64_t t) const;

private:
    double m_serverTimeOffset = 0;
};

}  // namespace fightNS
