#pragma once
#include <string>

#include "TableFileWriter.h"

// The first-generation henchmen of the sample data: the older henchman table (101001 to 101003,
// 102001, 103001, the newer table's ids and names, all with the monster's figure) with base
// life, attack and defence, the growth of each per level and per star, the level cap of each
// star (10 + 10 x star, stars 0 to 10), the experience of each level (100 x level + 100 x
// quality) and the henchman equipment of SampleHenchmanEquips.h.
namespace sample_data {

bool writeSampleOldHenchmanTables(const std::string& root, std::string& error);

}  // namespace sample_data
