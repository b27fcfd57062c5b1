#pragma once

// The tower's weekly rank awards, shared by the sample data writer and the local game server,
// which pays a claim from them: places `from` to `to` (counted from 1) and their bundle of gold
// (83300), diamonds (87300) and god-weapon fragments (70010).
namespace sample_data {

struct TowerAwardItem {
    int itemId, amount;
};
struct TowerRankAward {
    int from, to, count;
    TowerAwardItem items[3];
};
constexpr TowerRankAward kTowerRankAwards[] = {
    {1, 1, 3, {{83300, 5000}, {87300, 200}, {70010, 5}}},
    {2, 3, 2, {{83300, 3000}, {87300, 100}}},
    {4, 10, 2, {{83300, 1000}, {70010, 1}}},
};

}  // namespace sample_data
