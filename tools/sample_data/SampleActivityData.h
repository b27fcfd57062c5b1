#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The activity tabs: the reward bundles their rows name and the tabs' own texts (the henchman
// quality names of the star-up titles), the cards' diamonds and prices.
namespace sample_data {

constexpr int kActivityBundles = 9401;  // 9401 items, 9402 one per job
extern const TextRow kActivityTexts[20];
std::vector<table_writer::RecordBytes> activityBundleRows();
// The monthly card's and the lifetime card's rows (daily diamonds at byte 8, the monthly card's
// days at byte 12) over the rows given, and the cards' recharge rows of channel 0.
table_writer::RecordBytes withCardDiamonds(table_writer::RecordBytes row, float diamonds, float days);
// The pop-out menu's sign-in entry (function 18), open from level 1. The menu itself opens from
// the main layer's own package button.
std::vector<table_writer::RecordBytes> withPackageFunctions(std::vector<table_writer::RecordBytes> rows);
bool writeSampleActivityTables(const std::string& root, std::string& error);

}  // namespace sample_data
