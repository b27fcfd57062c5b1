#pragma once
#include <string>

#include "TableFileWriter.h"

// The first-generation henchmen of the sample data: the older henchman table (101001 to 101003,
// 102001, 103001, the newer table's ids and names, all with the monster's figure) with base
// life and attack, the growth of each per level and per star, the level cap of each star and
// the experience of each level, all giving the figures the newer tables give (SampleHenchmen.h),
// and the henchman equipment of SampleHenchmanEquips.h.
namespace sample_data {

bool writeSampleOldHenchmanTables(const std::string& root, std::string& error);
// Formula constant 6: the weights of the older henchmen's level growth, 1 each.
table_writer::RecordBytes oldHenchmanLevelWeightsRow();

}  // namespace sample_data
