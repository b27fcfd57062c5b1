#pragma once
#include <string>
#include <vector>

#include "SampleAchievementRewards.h"
#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The activity tabs: the reward bundles their rows name and the tabs' own texts (the henchman
// quality names of the star-up titles, the star-up day's texts), the cards' diamonds and
// prices, the treasure hunt's featured henchman.
namespace sample_data {

extern const TextRow kActivityTexts[29];
// The featured henchman of the treasure hunt: row 1 of its table names henchman 101001.
constexpr int kLuckyRow = 1, kLuckyHenchman = 101001, kLuckyChip = 78101;
std::vector<table_writer::RecordBytes> activityBundleRows();
// The monthly card's and the lifetime card's rows (daily diamonds at byte 8, the monthly card's
// days at byte 12) over the rows given; the cards' recharge rows come with the shop's.
table_writer::RecordBytes withCardDiamonds(table_writer::RecordBytes row, float diamonds, float days);
// The pop-out menu's sign-in, login-day and achievement entries (functions 18, 24, 25), open
// from level 1. The menu itself opens from
// the main layer's own package button.
std::vector<table_writer::RecordBytes> withPackageFunctions(std::vector<table_writer::RecordBytes> rows);
// The login-day rewards of days 1 to 7: day 1 the bundle 9401 (two items), 50 diamonds and
// 250000 gold; day 2 the treasure hunt's henchman and fate stone 8110 of its own; day 3 the
// job bundle 9402.
std::vector<table_writer::RecordBytes> continuousRows();
// Achievements 31 to 34 (the local server's 31 finished, 32 under way); 33 needs 31 collected.
std::vector<table_writer::RecordBytes> achievementRows();
// The treasure hunt's prices: tokens for a single and a five-prize gold draw, diamonds for the
// diamond draws; a free single diamond draw comes back a day after the last one.
constexpr int kHuntGoldPrice1 = 1, kHuntGoldPrice5 = 5, kHuntDiamondPrice1 = 99, kHuntDiamondPrice5 = 450;
constexpr int kTreasureHuntIntervalRow = 35, kTreasureHuntInterval = 86400;
table_writer::RecordBytes treasureHuntIntervalRow();
// The activity hub's rows (tab 1, and 7 of tab 2): open all day, no level or quest to meet.
std::vector<table_writer::RecordBytes> hubActivityRows();
// The boss challenge (activity 4): raids of every tier on the map rows given here, the first of
// the orange tier (kPlayableBossRaid) playable; each fights the solo stage's captain alone on
// the solo stage's road (stage script kBossChallengeScript).
constexpr int kPlayableBossRaid = 4101;
std::vector<table_writer::RecordBytes> bossChallengeMapRows();
// The gold activity's raids (kGoldRaids) on the solo sample stage's map, unlocked by level.
std::vector<table_writer::RecordBytes> goldActivityMapRows();
// The helper choice's prices by help number (1 to 3) and its robots, one per job.
bool writeBossHelperTables(const std::string& root, std::string& error);
// The carnival's temporary bag holds this many items before draws stop.
constexpr int kTempBagLimitRow = 64, kTempBagLimit = 50;
table_writer::RecordBytes tempBagLimitRow();
// The city's carnival button (function 56), open from level 1; it shows while a carnival runs.
table_writer::RecordBytes carnivalFunctionRow();
// The treasure hunt's featured henchman row and its price rows, the helper choice's tables.
bool writeSampleActivityTables(const std::string& root, std::string& error);

}  // namespace sample_data
