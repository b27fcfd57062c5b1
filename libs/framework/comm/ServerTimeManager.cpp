/*
 * Derives server time, day comparisons and a UTC+8 display time from the device clock, the stored
 * offset and the C library's zone.
 */
#include "comm/ServerTimeManager.h"

#include <ctime>

#include "comm/SingletonHolder.h"
#include "comm/WallClock.h"

namespace fightNS {
namespace {
const int64_t kSecondsPerDay = 86400;

int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // Division truncates toward zero; this step rounds down instead, so -1 second falls on day -1
    // and not on day 0.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Calendar day number of `seconds` in the device's zone.
int64_t localDay(uint64_t seconds) {
    // `timezone` counts seconds west, so it is subtracted: at UTC+8 it is -28800, and second 57600
    // becomes 86400, the start of day 1.
    return floorDiv(static_cast<int64_t>(seconds) - static_cast<int64_t>(timezone), kSecondsPerDay);
}
}  // namespace

ServerTimeManager::ServerTimeManager() {
    tzset();
}

ServerTimeManager* ServerTimeManager::getInstance() {
    return SingletonHolder<ServerTimeManager>::Instance();
}

uint64_t ServerTimeManager::getNowTimeDUsec() const {
    return static_cast<uint64_t>(static_cast<double>(getNowTimeUsec()) + m_serverTimeOffset);
}

uint64_t ServerTimeManager::getNowTimeSec() const {
    timeval now{};
    getClientNowTime(now);
    return static_cast<uint64_t>(static_cast<double>(now.tv_sec) + m_serverTimeOffset / 1000.0);
}

long ServerTimeManager::GetTimezone() const {
    return timezone;
}

uint64_t ServerTimeManager::getNowTimeSecWithTimezone() const {
    const long zone = timezone;
    // For UTC+5:30, -19800 becomes -18000.
    const long wholeHours = zone - zone % 3600;  // C's remainder keeps the sign of `zone`
    return static_cast<uint64_t>(static_cast<int64_t>(getNowTimeSec()) + wholeHours + 28800);
}

bool ServerTimeManager::isToday(uint64_t t) const {
    return localDay(t) == localDay(getNowTimeSec());
}

int ServerTimeManager::daysDiff(uint64_t t) const {
    // Counts midnights passed, not full 24 hours: from 23:59 to 00:01 is 1.
    return static_cast<int>(localDay(t) - localDay(getNowTimeSec()));
}

}  // namespace fightNS
