#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The gem screens' sample rows: the hole table of the six jewel positions, the gems a hole
// shows and the materials that open and raise holes, and the texts of the gem panel.
namespace sample_data {

// JewelrySlotSet: positions 1 to 5 open from level 1 with two to four holes of several
// qualities; position 6 opens at level 60. EquipComposeSet: the gems' recipes 1 to 3.
bool writeSampleGemTables(const std::string& root, std::string& error);
// Gem items 84001 to 84004 (qualities 1 to 4; three of one compound into one of the next) and
// the gem dust 84100 that holes take.
std::vector<table_writer::RecordBytes> gemItemRows();
extern const TextRow kGemTexts[15];
// The gem function (49): open from level 1, with no button of its own in the city.
table_writer::RecordBytes gemFunctionRow();

}  // namespace sample_data
