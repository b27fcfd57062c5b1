#pragma once
#include <string>

namespace sample_data {

// The kit's widget data: help topics 1 to 18 (topic 2's text runs past one view of the popup).
bool writeSampleWidgetsData(const std::string& root, std::string& error);

}  // namespace sample_data
