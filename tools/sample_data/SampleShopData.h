#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "SampleVipGifts.h"
#include "TableFileWriter.h"

// The VIP and recharge screens' sample rows: each level's gifts and privilege lines, the
// recharge cards of channel 2 and the screens' own texts.
namespace sample_data {

extern const TextRow kShopTexts[11];
// The gift columns of a VIPSet row of `level`.
table_writer::RecordBytes withVipGifts(table_writer::RecordBytes row, int level);
// The gifts' reward bundles.
std::vector<table_writer::RecordBytes> vipGiftBundleRows();
bool writeSampleShopTables(const std::string& root, std::string& error);

}  // namespace sample_data
