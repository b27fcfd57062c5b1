#pragma once
#include <cstdint>

// The role levels of the sample experience table, read both by the sample data's writer and by
// the local game server (the level a reward's experience reaches), so the two never differ; and
// the stamina cap of each level.
namespace sample_data {

inline constexpr uint32_t kTopSampleLevel = 30;

// The experience total at which `level` begins: each level takes 100 times its number more than
// the one before (level 12 begins at 6600, 13 at 7800), so one fight's reward rises a level at
// most.
inline constexpr uint32_t levelStartExp(uint32_t level) { return 50 * level * (level - 1); }

// The stamina cap at `level`: room for a purchase (120) over a new role's stamina, rising by
// what a level-up adds to the stamina (10).
inline constexpr uint32_t levelStaminaCap(uint32_t level) { return 100 + 10 * level; }

// A point of stamina comes back every six minutes below the cap (formula row 13); the timed and
// the lifetime recharge cards raise the cap by 8 and 16 (the third values of rows 29 and 30).
inline constexpr uint32_t kStaminaInterval = 360;
inline constexpr uint32_t kTimedCardStamina = 8, kLifetimeCardStamina = 16;

}  // namespace sample_data
