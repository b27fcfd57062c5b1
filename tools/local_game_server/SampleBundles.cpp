/*
 * Adds a sample row's fixed rewards to the caller's running total and collects its job-dependent
 * items apart.
 */
#include "SampleBundles.h"

#include "SampleAchievementRewards.h"

void paySampleRow(int gold, int diamonds, int bundle, uint32_t key, PurseReward& reward,
                  std::map<uint32_t, JobBundle>& byJob) {
    reward.gold += static_cast<uint32_t>(gold);
    reward.diamonds += static_cast<uint32_t>(diamonds);
    if (bundle == sample_data::kActivityBundles)
        for (const sample_data::BundleItem& i : sample_data::kActivityItemsBundle)
            reward.add(static_cast<uint32_t>(i.itemId), static_cast<uint32_t>(i.count));
    if (bundle == sample_data::kActivityJobBundle) {
        // The first row for a key creates its entry; a later row under the same key appends to it
        // and replaces nothing.
        JobBundle& entries = byJob[key];
        for (const sample_data::BundleItem& i : sample_data::kActivityJobBundleItems)
            entries.emplace_back(static_cast<uint32_t>(i.itemId), static_cast<uint32_t>(i.count));
    }
}
