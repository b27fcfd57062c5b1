#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The activity tabs: the reward bundles their rows name and the tabs' own texts (the henchman
// quality names of the star-up titles), the cards' diamonds and prices.
namespace sample_data {

constexpr int kActivityBundles = 9401;  // 9401 items, 9402 one per job
extern const TextRow kActivityTexts[5];
std::vector<table_writer::RecordBytes> activityBundleRows();
// The monthly card's and the lifetime card's rows (daily diamonds at byte 8, the monthly card's
// days at byte 12) over the rows given, and the cards' recharge rows of channel 0.
table_writer::RecordBytes withCardDiamonds(table_writer::RecordBytes row, float diamonds, float days);
// The activity hub's rows (tab 1, and 7 of tab 2): open all day, no level or quest to meet.
std::vector<table_writer::RecordBytes> hubActivityRows();
// The boss challenge (activity 4): raids of every tier on the map rows given here, the first of
// the orange tier (kPlayableBossRaid) played on the solo sample stage's map and script; its boss
// is the solo stage's captain.
constexpr int kPlayableBossRaid = 4101;
std::vector<table_writer::RecordBytes> bossChallengeMapRows();
// The helper choice's prices by help number (1 to 3) and its robots, one per job.
bool writeBossHelperTables(const std::string& root, std::string& error);
bool writeSampleActivityTables(const std::string& root, std::string& error);

}  // namespace sample_data
