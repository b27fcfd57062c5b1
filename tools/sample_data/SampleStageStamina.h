#pragma once
#include <cstdint>

// The stamina the run's solo stages cost, read both by the sample data's writer (the stage rows)
// and by the local game server (what entering the stage's battle takes), so the two never differ.
namespace sample_data {

inline constexpr uint32_t kSoloStageStamina = 6;
inline constexpr uint32_t kSoloEliteStageStamina = 12;

}  // namespace sample_data
