#pragma once
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The activity tabs: the reward bundles their rows name and the tabs' own texts (the henchman
// quality names of the star-up titles).
namespace sample_data {

constexpr int kActivityBundles = 9401;  // 9401 items, 9402 one per job
extern const TextRow kActivityTexts[5];
std::vector<table_writer::RecordBytes> activityBundleRows();

}  // namespace sample_data
