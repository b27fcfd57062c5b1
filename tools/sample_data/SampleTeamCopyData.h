#pragma once
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The team copies: eleven copies in tab order, the first on the team stage 3001 (three free tries
// a day), the others on stages of their own (3011 to 3020, type 11), the last five of them opening
// at levels 15 to 35 so that their cards show grey to the sample hero; the copy screen's, waiting
// room's and invitation screens' texts.
namespace sample_data {

constexpr int kTeamCopies = 11;
constexpr int kFirstOwnTeamStage = 3011;

bool writeSampleTeamCopyTables(const std::string& root, std::string& error);
// The map rows of the stages the copies after the first play.
std::vector<table_writer::RecordBytes> teamCopyStageMapRows();
extern const TextRow kTeamCopyTexts[14];

}  // namespace sample_data
