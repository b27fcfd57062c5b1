#pragma once
#include <cstdint>

// The role levels of the sample experience table, read both by the sample data's writer and by
// the local game server (the level a reward's experience reaches), so the two never differ.
namespace sample_data {

inline constexpr uint32_t kTopSampleLevel = 30;

// The experience total at which `level` begins.
inline constexpr uint32_t levelStartExp(uint32_t level) { return level * 100; }

}  // namespace sample_data
