#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The pets: three types (nine pets of the first, two of the second, none of the third), their
// degrees and materials, the pet window's texts, attribute names and percentage divisors.
namespace sample_data {

bool writeSamplePetTables(const std::string& root, std::string& error);
extern const TextRow kPetTexts[7];
// Attribute names the pets show beyond the henchmen's and the dragon totals' (the percentage
// divisors are the social data's row 7).
std::vector<table_writer::RecordBytes> petAttributeNames();

// The pet boss the local game server lists: boss and map row 3301 (type 13, scene "petboss", a
// copy of the boss den whose stage script creates the battle's pet boss with Grendel's look and
// wins once it falls), quality 3, reward row 3301 (a bone and a chest); three attack modes
// (factors 1, 2, 5 for 1, 3, 6 action value); bounty row 1 (5 rewards counted: 500 experience,
// 30 guild coin, 70 renown); formula rows 60 (a refresh every 600 s) and 61 (one action value
// back every 300 s, up to 20); the screens' texts.
constexpr int kSamplePetBoss = 3301;
table_writer::RecordBytes petBossMapRow();
table_writer::RecordBytes petBossRewardRow();
std::vector<table_writer::RecordBytes> petBossFormulaRows();
extern const TextRow kPetBossTexts[5];

}  // namespace sample_data
