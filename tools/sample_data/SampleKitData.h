#pragma once
#include <string>

// Writes the interface kit's sample rows under `root`: one row of each kind of item that the
// kit's icons, frames and cells show, each naming a frame of the sample sheets (art/sheets).
namespace sample_data {

bool writeSampleKitRows(const std::string& root, std::string& error);

}  // namespace sample_data
