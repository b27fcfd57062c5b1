#pragma once
#include <string>
#include <vector>

#include "TableFileWriter.h"

// The fate stones' rows: stones of several kinds, qualities and levels drawn by the hunting
// sheets' frames (an experience stone of kind 99 among them), and the five hunting levels with
// their gold and unlock prices.
namespace sample_data {

std::vector<table_writer::RecordBytes> lifeGridStoneRows();
bool writeSampleLifeGridTables(const std::string& root, std::string& error);

}  // namespace sample_data
