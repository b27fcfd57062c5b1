#pragma once
#include <cstdint>

// The tower's ranking week, in the game's zone (`getNowTimeSecWithTimezone` seconds, whose
// device-local calendar fields are the game's clock). A week starts at 05:00 on the Monday of
// the Monday-to-Sunday week that holds T; on a Sunday that is six days before. Between Monday
// 00:00 and 05:00 this is 05:00 of the same day, a moment still ahead.
int64_t towerWeekStart(int64_t nowTz);

// The previous week's reward counts as claimed when the last claim is after the week start.
inline bool towerRewardClaimed(uint32_t lastClaim, int64_t weekStart) { return int64_t(lastClaim) > weekStart; }

// Seconds until the next week's start.
inline int64_t secondsUntilNextTowerWeek(int64_t nowTz, int64_t weekStart) { return weekStart + 604800 - nowTz; }

// A floor's bonus flag from an answer replaces the kept one only when it is set.
inline uint32_t mergeFloorFlag(uint32_t kept, uint32_t incoming) { return incoming != 0 ? incoming : kept; }
