#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The newer henchmen of the sample data: three of dan 1 (101001 to 101003), one each of dans 2
// and 3, all with the monster's figure; ten stars, 110 levels, two ties of dan 1 (101001 with
// 101002: life + 100; 101001 with 101003: attack + 20), support slots opening at levels 1, 1, 5,
// 10 and 20 in dan 1 and from 15 and 30 in dans 2 and 3, three bag purchases, the attribute
// names and the henchman screens' texts. The henchman function (UISet row 6) opens from level 1.
namespace sample_data {

constexpr int kHenchmanFunction = 6;
extern const TextRow kHenchmanTexts[12];

table_writer::RecordBytes henchmanFunctionRow();
// Formula row 40, the newer henchmen's trade: a sale pays the row's sell value and the total
// experience once; a merge gives the merge value and half the total experience, for the sell
// value plus the total experience in gold.
table_writer::RecordBytes henchmanTradeRow();
// Item rows of the first-generation henchman bag the local server serves: a time-limited
// item, the three experience potions (50, 200 and 1000) and two chips.
std::vector<table_writer::RecordBytes> henchmanBagItemRows();
bool writeSampleHenchmanTables(const std::string& root, std::string& error);

}  // namespace sample_data
