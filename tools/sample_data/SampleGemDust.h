#pragma once
// The gem dust holes take, read both by the sample data's writer (its item row) and by the local
// game server (what a unit bought for diamonds costs), so the two never differ.
namespace sample_data {

inline constexpr int kGemDust = 84100;
inline constexpr int kGemDustDiamonds = 5;

}  // namespace sample_data
