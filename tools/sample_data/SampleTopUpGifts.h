#pragma once

// The first-recharge gift and the level-reward packages, shared by the sample data writer and
// the local game server, which pays their claims from them.
namespace sample_data {

struct GiftItem {
    int itemId, count;
};
// The first-recharge gift, one row each: fragments, a sword and a henchman.
constexpr GiftItem kFirstTopUpGift[] = {{70010, 10}, {70011, 5}, {10004, 1}, {101002, 1}};

// A level-reward package: its id, the level it opens at, its name and its one amount of gold
// (83300) or diamonds (87300).
struct LevelPackage {
    int id, level;
    const char* name;
    GiftItem amount;
};
constexpr LevelPackage kLevelPackages[] = {
    {1, 5, "新手礼包", {87300, 50}},
    {2, 15, "成长礼包", {83300, 5000}},
    {3, 30, "进阶礼包", {87300, 100}},
};

}  // namespace sample_data
