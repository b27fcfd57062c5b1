#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "TableFileWriter.h"

// Writes the interface kit's sample rows under `root`: one row of each kind of item that the
// kit's icons, frames and cells show, each naming a frame of the sample sheets (art/sheets).
namespace sample_data {

bool writeSampleKitRows(const std::string& root, std::string& error);
// The workshop's star-up function (interface row 33): open from level 1, no quest needed.
table_writer::RecordBytes starUpFunctionRow();
// One table file "excelData/<name>.bin" under `root` with these rows.
bool writeTableRows(const std::string& root, const std::string& name, size_t unit,
                    const std::vector<table_writer::RecordBytes>& rows, std::string& error);

}  // namespace sample_data
