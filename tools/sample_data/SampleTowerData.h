#pragma once
#include <vector>

#include "TableFileWriter.h"
#include "SampleSettlementData.h"

namespace sample_data {

// The thousand-layer tower's texts and its city button (function 51, its own button on the city's main layer).
extern const TextRow kTowerTexts[12];
table_writer::RecordBytes towerFunctionRow();

// The tower: floors 1 to kTowerFloors, floor f fought on map kTowerFirstMap + f - 1 (type 10,
// the floor in `chapter`) against the team stage's wooden monster.
constexpr int kTowerFloors = 100;
constexpr int kTowerFirstMap = 9001;
std::vector<table_writer::RecordBytes> towerMapRows();

// The weekly rank awards of kTowerRankAwards, their rewards from kTowerRankRewards on.
constexpr int kTowerRankRewards = 9101;
std::vector<table_writer::RecordBytes> towerRankRows();
std::vector<table_writer::RecordBytes> towerRankRewardRows();

}  // namespace sample_data
