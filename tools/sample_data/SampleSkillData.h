#pragma once
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

namespace sample_data {

// The skills of job 1: five families (seqs 1 to 5). Families 2000 and 3000 have levels 1 to 3
// (2003 is hidden, so 2002 is the top; 3002 needs level 30), 4000 is of kind 5 (never on a
// battle button), 5000 and 6000 need levels 20 and 25. The gold of each next level is what the
// local game server charges for it.
std::vector<table_writer::RecordBytes> skillRows();
// The skill function (8) in the city's button menu (its second panel's lower row, after the
// friends), open from level 1.
table_writer::RecordBytes skillFunctionRow();
// Row 32: the battle skill configuration opens at level 10.
table_writer::RecordBytes skillConfigLevelRow();
extern const TextRow kSkillTexts[3];

}  // namespace sample_data
