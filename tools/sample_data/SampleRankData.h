#pragma once
#include <vector>

#include "SampleGuildData.h"

// The leaderboards of the sample data: fighting capacity (1), the guilds (5), levels (6) with
// their tabs, captions and title pictures, and a kind kept off the menu (2).
namespace sample_data {

constexpr int kRankCapacity = 1, kRankGuilds = 5, kRankLevels = 6;
std::vector<SampleTable> sampleRankTables();

}  // namespace sample_data
