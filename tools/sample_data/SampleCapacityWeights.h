#pragma once
// The weights of the fighting capacity (formula constant row 1), read both by the sample data's
// writer and by the local game server (the player's capacity, attribute 43), so the two never differ.
namespace sample_data {

// The attribute each weight multiplies, in the row's order; the row counts kCapacityWeightCount.
inline constexpr int kCapacityAttrs[13] = {1, 2, 3, 7, 6, 8, 10, 9, 25, 24, 21, 22, 23};
inline constexpr int kCapacityWeightCount = 2;
// Attack alone weighs.
inline constexpr float kCapacityWeights[13] = {0.0f, 1.0f};

}  // namespace sample_data
