#pragma once
#include <cstdint>
#include <ctime>

// When the sample world's timed activities (the gold purchase's rewards, the god of wealth and
// the carnival) run, as the local game server tells them: opened a week before the server
// started and closing two days after it, so their countdowns read a few days, as a live
// activity's would.
namespace sample_data {

struct ActivityDate {
    uint32_t year, month, day;
};

// The local calendar day `days` days from `now`.
inline ActivityDate activityDay(std::time_t now, int days) {
    const std::time_t at = now + static_cast<std::time_t>(days) * 86400;
    std::tm local{};
    localtime_r(&at, &local);
    return {static_cast<uint32_t>(local.tm_year + 1900), static_cast<uint32_t>(local.tm_mon + 1), static_cast<uint32_t>(local.tm_mday)};
}

inline constexpr int kActivityOpenedDaysAgo = 7, kActivityClosesInDays = 2;

}  // namespace sample_data
