#pragma once

// What the sample tables say a fight's end pays or costs, shared by the sample data writer and
// the local game server, which moves the purse by them: the arena's coins (the same at every
// level), and the tower's gold pass, charged per floor it clears.
namespace sample_data {

constexpr int kArenaWinCoins = 35;
constexpr int kArenaLosePercent = 50;  // of the win's coins, after a loss
constexpr int kTowerRapidPassGold = 300;

// The arena coins a fight pays: all of them for a win, the loss's share otherwise.
constexpr int arenaCoins(bool won) { return won ? kArenaWinCoins : kArenaWinCoins * kArenaLosePercent / 100; }

}  // namespace sample_data
