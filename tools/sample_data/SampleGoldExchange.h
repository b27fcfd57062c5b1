#pragma once

// Diamonds for gold as the sample tables price it, shared by the sample data writer (the
// ClickGoldSet and ClickGoldCountSet rows) and the local game server, which pays an exchange by
// it: the n-th exchange of the day (from 1) costs 10 + 2 (n - 1) diamonds and gives the player's
// level's gold (1000 + 100 x level) times its multiplier, 1 on every row.
namespace sample_data {

constexpr int kClickGoldLevels = 60;
constexpr int kClickGoldRows = 40;
constexpr int kGoldExchangeMultiple = 1;
constexpr int goldExchangeLevelGold(int level) { return 1000 + 100 * level; }
constexpr int goldExchangePrice(int n) { return 10 + 2 * (n - 1); }

}  // namespace sample_data
