#pragma once
#include <sys/time.h>

#include <cstdint>

namespace fightNS {

// The device wall clock. Every time reading of the game goes through getClientNowTime, so a
// test can put a clock of its own in place of gettimeofday. Safe on any thread.
void getClientNowTime(timeval& now);
// Wall time in milliseconds (the name is historical: the unit is not microseconds).
uint64_t getNowTimeUsec();

using ClockSource = void (*)(timeval& now);
// Replaces the wall clock; null restores gettimeofday.
void setClockSource(ClockSource source);

}  // namespace fightNS
