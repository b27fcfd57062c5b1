#pragma once

// The sample VIP levels' gifts, shared by the sample data writer and the local game server,
// which prices the VIP gifts from them.
namespace sample_data {

constexpr int kVipTop = 10;
constexpr int kVipFreeGiftBundles = 9510;  // + level: the free gift of that level
constexpr int kVipGiftBundles = 9530;      // + level: the VIP gift of that level
// The VIP gift of a level: its list price and what it costs in diamonds.
constexpr int vipGiftListPrice(int level) { return 200 * level; }
constexpr int vipGiftPrice(int level) { return 60 * level; }

}  // namespace sample_data
