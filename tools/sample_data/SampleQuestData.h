#pragma once
#include <string>

namespace sample_data {

// The quest and growth tables the run's city screens read: two daily quests (5001, which the
// sample game server reports finished, and 5002 under way), the get-stronger guide's ways with
// their suggestions, and the three grades of a rating.
bool writeSampleQuestData(const std::string& root, std::string& error);

}  // namespace sample_data
