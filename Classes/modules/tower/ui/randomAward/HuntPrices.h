#pragma once
#include <cstdint>

namespace fightNS {

// The treasure hunt's prices (TenActivityPriceSet rows 1, 2 gold tokens; 10, 11 diamonds) and
// the purse they are checked against.
constexpr int kHuntGold1Row = 1, kHuntGold5Row = 2, kHuntDiamond1Row = 10, kHuntDiamond5Row = 11;

// The row's price; 0 without the row.
int huntPrice(int row);
// A diamond price under the running rate multiplier of kind 5, truncated; asked at every use.
int huntDiamondPrice(int row);
// The player's diamonds; 0 before the player is known.
uint32_t huntDiamonds();

}  // namespace fightNS
