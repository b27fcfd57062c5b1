#pragma once
#include <string>
#include <vector>

#include "TableFileWriter.h"

// The item popups' and shortage prompts' sample rows: the VIP levels' allowances and the
// prices of each purchase, the exchange store's goods, the functions the unlock prompt names
// and the three stamina potions.
namespace sample_data {

// VIPSet levels 0 to 10, VIPResetSet purchases 1 to 10 and EquipExchangeSet rows 1 to 3.
bool writeSamplePromptTables(const std::string& root, std::string& error);
// `rows` with the pet function (54) after them (the guild's, 9, comes with SampleGuildData.h).
std::vector<table_writer::RecordBytes> withPromptFunctions(std::vector<table_writer::RecordBytes> rows);
// The small, middle and large stamina potions (89100, 89200, 89300), gaining 30, 60 and 120.
std::vector<table_writer::RecordBytes> potionItemRows();

}  // namespace sample_data
