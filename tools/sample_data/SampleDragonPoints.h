#pragma once
// The sample dragon pattern's points, read both by the sample data's writer (DragonSet rows) and
// by the local game server (which points it lights at which price), so the two never differ.
namespace sample_data {

struct DragonPointRow {
    int id, mapId, prevId, kind, level, soulCost, grade, gold;
    int attrs[4][2];  // (type, value), type 0 = none
};

// Map 1000: a main chain 101 -> 103 -> 104 with side points 102 and 105 after it (the map's
// light runs over the main points in index order); map 1001 opens on the highest main point of
// map 1000 (104); map 1002 on 202. Type 21 raises the HP total per ten thousand of what it
// holds; type 10 is a percentage.
inline constexpr DragonPointRow kDragonPoints[] = {
    {101, 1000, 0, 1, 1, 100, 150, 500, {{1, 200}, {2, 20}}},
    {103, 1000, 101, 1, 5, 200, 500, 1000, {{6, 10}}},
    {104, 1000, 103, 1, 10, 300, 700, 1500, {{21, 500}, {8, 4}}},
    {102, 1000, 101, 2, 1, 100, 300, 500, {{3, 15}}},
    {105, 1000, 104, 2, 12, 300, 900, 1500, {{10, 30}}},
    {201, 1001, 104, 1, 12, 400, 250, 2000, {{7, 5}, {9, 6}}},
    {202, 1001, 201, 1, 15, 500, 450, 2000, {{2, 40}, {1, 300}}},
    {203, 1001, 201, 2, 15, 500, 650, 2000, {{3, 30}}},
    {301, 1002, 202, 1, 20, 800, 801, 3000, {{1, 500}, {10, 60}}},
    {302, 1002, 301, 1, 25, 900, 1000, 3000, {{2, 80}, {3, 40}}},
};

}  // namespace sample_data
