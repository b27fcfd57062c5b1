#include "SampleBundles.h"

#include "SampleAchievementRewards.h"

JobBundle addSampleBundle(int bundle, PurseReward& reward) {
    JobBundle byJob;
    if (bundle == sample_data::kActivityBundles)
        for (const sample_data::BundleItem& i : sample_data::kActivityItemsBundle)
            reward.add(static_cast<uint32_t>(i.itemId), static_cast<uint32_t>(i.count));
    if (bundle == sample_data::kActivityJobBundle)
        for (const sample_data::BundleItem& i : sample_data::kActivityJobBundleItems)
            byJob.emplace_back(static_cast<uint32_t>(i.itemId), static_cast<uint32_t>(i.count));
    return byJob;
}
