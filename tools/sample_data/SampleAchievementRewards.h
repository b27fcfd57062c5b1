#pragma once

// The activity bundles and the achievements' rewards, shared by the sample data writer and the
// local game server, which pays a collected achievement (and the login days' bundles) from them.
namespace sample_data {

struct BundleItem {
    int itemId, count;
};
// 9401 gives every entry; 9402 is chosen by job: entry j - 1 is what job j (1 to 4) gets.
constexpr int kActivityBundles = 9401, kActivityJobBundle = kActivityBundles + 1;
constexpr BundleItem kActivityItemsBundle[] = {{70010, 5}, {89999, 2}};
constexpr BundleItem kActivityJobBundleItems[] = {{10004, 1}, {10002, 1}, {70011, 1}, {70010, 3}};

// Achievements 31 to 34: the gold (83300) and diamonds (87300) of each, and its bundle (0: none).
struct AchievementReward {
    int id, gold, diamonds, bundle;
};
constexpr AchievementReward kAchievementRewards[] = {
    {31, 150000, 20, kActivityBundles}, {32, 100000, 0, 0}, {33, 0, 50, 0}, {34, 5000, 0, kActivityJobBundle}};

}  // namespace sample_data
