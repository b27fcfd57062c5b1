#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The dragon pattern's sample rows: three maps of points (SampleDragonPoints.h) with their
// bonuses, the attribute names the panels show, the city's dragon function and the texts.
namespace sample_data {

extern const TextRow kDragonTexts[9];
// Attribute names of the dragon totals beyond HP, attack and defence (10 a percentage).
std::vector<table_writer::RecordBytes> dragonAttributeNames();
// The city's dragon button, fourth in the upper bar beside the quests, notices and rankings.
table_writer::RecordBytes dragonFunctionRow();
bool writeSampleDragonTables(const std::string& root, std::string& error);

}  // namespace sample_data
