#pragma once
#include "TableFileWriter.h"
#include "SampleSettlementData.h"

namespace sample_data {

// The thousand-layer tower's texts and its city button (function 51, its own button on the city's main layer).
extern const TextRow kTowerTexts[1];
table_writer::RecordBytes towerFunctionRow();

}  // namespace sample_data
