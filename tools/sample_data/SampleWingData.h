#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The wings: two wings of three steps of ten stars, the first one's last row its evolution
// point and the second one's the final level; the activation wing and its price (row 31), the
// energy cap (row 33), the wing function's row and the wing screens' texts.
namespace sample_data {

extern const TextRow kWingTexts[8];
std::vector<table_writer::RecordBytes> wingFormulaRows();
table_writer::RecordBytes wingFunctionRow();
bool writeSampleWingTables(const std::string& root, std::string& error);

}  // namespace sample_data
