#pragma once

// The guild boss's encouragement prices in diamonds (GangBossBuyBuffSet rows 1 to 3), shared by
// the sample data writer and the local game server: a place's next encouragement costs the row
// after the ones bought, the last row pricing every later one.
namespace sample_data {

constexpr int kGuildEncouragePrices[3] = {10, 20, 30};

}  // namespace sample_data
