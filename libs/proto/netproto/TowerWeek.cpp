#include "TowerWeek.h"

#include <ctime>

int64_t towerWeekStart(int64_t nowTz) {
    std::time_t t = static_cast<std::time_t>(nowTz);
    std::tm c{};
    localtime_r(&t, &c);
    int64_t toMonday = c.tm_wday == 0 ? -518400 : 86400 - 86400 * int64_t(c.tm_wday);
    return nowTz + toMonday + 18000 - 3600 * int64_t(c.tm_hour) - 60 * int64_t(c.tm_min) - c.tm_sec;
}
