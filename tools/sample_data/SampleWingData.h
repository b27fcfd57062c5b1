#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The wings: two wings of three steps of ten stars, the first one's last row its evolution
// point and the second one's the final level; the activation wing and its price (row 31), the
// energy cap (row 33), the wing function's row and the wing screens' texts. The wardrobe: three
// fashions (the third without pieces) worn as the robed hero (kRobeAvatar), their star, effect
// and piece rows, and the wardrobe's texts.
namespace sample_data {

extern const TextRow kWingTexts[8];
extern const TextRow kFashionTexts[7];
constexpr int kRobeAvatar = 3;
std::vector<table_writer::RecordBytes> wingFormulaRows();
table_writer::RecordBytes wingFunctionRow();
bool writeSampleWingTables(const std::string& root, std::string& error);

}  // namespace sample_data
