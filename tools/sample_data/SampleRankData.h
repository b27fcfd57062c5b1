#pragma once
#include <vector>

#include "SampleGuildData.h"
#include "SampleSettlementData.h"

// The leaderboards of the sample data: fighting capacity (1), the guilds (5), levels (6) with
// their tabs, captions and title pictures, and a kind kept off the menu (2).
namespace sample_data {

constexpr int kRankCapacity = 1, kRankGuilds = 5, kRankLevels = 6;
std::vector<SampleTable> sampleRankTables();

// The competition's rewards: row 1 of the fight rewards, whose places take the bundles
// kCompetitionBundles (a plain one) and kCompetitionBundles + 1 (by job).
constexpr int kCompetitionBundles = 9201;
std::vector<table_writer::RecordBytes> competitionBundleRows();
extern const TextRow kRankTexts[2];

}  // namespace sample_data
