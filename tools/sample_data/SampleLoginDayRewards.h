#pragma once

#include "SampleAchievementRewards.h"

// The login-day rewards of days 1 to 7, shared by the sample data writer and the local game
// server, which pays a claimed day from them.
namespace sample_data {

constexpr int kLoginDayItemSlots = 4;

// A day's gold (83300), diamonds (87300), bundle (0: none) and items of its own; an item id 0
// ends them.
struct LoginDayReward {
    int gold, diamonds, bundle;
    BundleItem items[kLoginDayItemSlots];
};
// Day 2 gives the treasure hunt's featured henchman (101001) and a fate stone (8110).
constexpr LoginDayReward kLoginDayRewards[] = {{250000, 50, kActivityBundles, {}},
                                               {20000, 0, 0, {{101001, 1}, {8110, 1}}},
                                               {99999, 10, kActivityJobBundle, {}},
                                               {0, 20, 0, {{70010, 4}}},
                                               {50000, 0, 0, {{89999, 5}}},
                                               {0, 60, 0, {{70011, 1}, {70010, 6}}},
                                               {100000, 100, kActivityBundles, {{8110, 2}}}};

// How many items of its own `day` names.
constexpr int loginDayItemCount(const LoginDayReward& day) {
    int n = 0;
    while (n < kLoginDayItemSlots && day.items[n].itemId != 0) ++n;
    return n;
}

}  // namespace sample_data
