#pragma once
#include <string>
#include <vector>

#include "TableFileWriter.h"

// The story stages of the sample data: chapter 1 (the main city's) and chapter 2 (the second
// city's), nine ordinary stages (x001 to x009) and nine elite ones (x201 to x209) each, pictures
// "fb1.png" to "fb9.png" by slot. In chapter 1: 1001 is open; 1002 needs 1001 cleared, 1003
// level 15, 1004 VIP 3, 1005 main quest 1002 finished; every elite stage needs its ordinary
// twin cleared. The star gifts of both chapters and kinds: gold, diamonds, then item 70010.
namespace sample_data {

constexpr int kSampleStageChapters = 2;

std::vector<table_writer::RecordBytes> raidStageMapRows();
bool writeRaidStarRewards(const std::string& root, std::string& error);

constexpr int kHeroDuelStage = 8801;
constexpr int kHeroChestReward = 8811;
std::vector<table_writer::RecordBytes> heroStageMapRows();
bool writeHeroChallenge(const std::string& root, std::string& error);

}  // namespace sample_data
