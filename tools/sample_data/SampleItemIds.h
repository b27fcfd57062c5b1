#pragma once

// The sample items more than one writer and the local game server name: gold and diamonds as a
// reward names them (paid into the purse, shown with their own pictures), and the strengthening
// stone, a bag item of its own.
namespace sample_data {

inline constexpr int kGoldItem = 83300;
inline constexpr int kDiamondItem = 87300;
inline constexpr int kStrengthenStone = 70020;

}  // namespace sample_data
