#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The activity tabs: the reward bundles their rows name and the tabs' own texts (the henchman
// quality names of the star-up titles, the star-up day's texts), the cards' diamonds and
// prices, the treasure hunt's featured henchman.
namespace sample_data {

constexpr int kActivityBundles = 9401;  // 9401 items, 9402 one per job
extern const TextRow kActivityTexts[26];
// The featured henchman of the treasure hunt: row 1 of its table names henchman 101001.
constexpr int kLuckyRow = 1, kLuckyHenchman = 101001, kLuckyChip = 78101;
std::vector<table_writer::RecordBytes> activityBundleRows();
// The monthly card's and the lifetime card's rows (daily diamonds at byte 8, the monthly card's
// days at byte 12) over the rows given; the cards' recharge rows come with the shop's.
table_writer::RecordBytes withCardDiamonds(table_writer::RecordBytes row, float diamonds, float days);
// The pop-out menu's sign-in entry (function 18), open from level 1. The menu itself opens from
// the main layer's own package button.
std::vector<table_writer::RecordBytes> withPackageFunctions(std::vector<table_writer::RecordBytes> rows);
// The treasure hunt's prices: tokens for a single and a five-prize gold draw, diamonds for the
// diamond draws; a free single diamond draw comes back a day after the last one.
constexpr int kHuntGoldPrice1 = 1, kHuntGoldPrice5 = 5, kHuntDiamondPrice1 = 99, kHuntDiamondPrice5 = 450;
constexpr int kTreasureHuntIntervalRow = 35, kTreasureHuntInterval = 86400;
table_writer::RecordBytes treasureHuntIntervalRow();
// The carnival's temporary bag holds this many items before draws stop.
constexpr int kTempBagLimitRow = 64, kTempBagLimit = 50;
table_writer::RecordBytes tempBagLimitRow();
// The city's carnival button (function 56), open from level 1; it shows while a carnival runs.
table_writer::RecordBytes carnivalFunctionRow();
// The treasure hunt's featured henchman row and its price rows.
bool writeSampleActivityTables(const std::string& root, std::string& error);

}  // namespace sample_data
