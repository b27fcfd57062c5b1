#pragma once
#include <string>
#include <vector>

#include "TableFileWriter.h"

namespace sample_data {

// The quest and growth tables the run's city screens read: three daily quests (5001, which the
// sample game server reports finished, 5002 under way, and 5003, the team copy's, whose row
// opens the team copy screen), the get-stronger guide's ways with
// their suggestions, and the three grades of a rating.
bool writeSampleQuestData(const std::string& root, std::string& error);

// The function rows of the city's quest button (4, on the main layer's first place), its
// settings button (3, in the button menu's second panel), its activities button (2, in the
// first panel's second row) and its strengthen button (7, beside
// the bag), open from level 1, added to `rows`.
std::vector<table_writer::RecordBytes> withCityButtons(std::vector<table_writer::RecordBytes> rows);

}  // namespace sample_data
