/*
 * Makes a scratch directory, puts it in front of the search paths used to find tables, and writes
 * byte-composed rows there as table files. Destruction sets the earlier search paths back.
 */
#include "framework/inc/tables/RecordFixture.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "TableFileWriter.h"
#include "engine/FileUtils.h"

namespace records_test {

FixtureDir::FixtureDir() {
    char pattern[] = "/tmp/record_tables_XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr) << "cannot make a scratch directory";
    root_ = made ? made : "/tmp";
    auto* files = cocos2d::FileUtils::getInstance();
    // Saved before the scratch path is added, so the list the destructor sets back does not
    // contain it.
    savedPaths_ = files->getSearchPaths();
    files->addSearchPath(root_, true);
}

FixtureDir::~FixtureDir() {
    cocos2d::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void FixtureDir::write(const std::string& table, size_t recordSize, const std::vector<RawRecord>& rows) const {
    table_writer::TableFile file;
    file.unit = static_cast<int32_t>(recordSize);
    file.name = table;
    for (const RawRecord& row : rows) {
        // The rows are joined into one flat run of bytes, so a row of another size would shift the
        // rows after it.
        EXPECT_EQ(row.bytes().size(), recordSize) << table;
        file.records.insert(file.records.end(), row.bytes().begin(), row.bytes().end());
    }
    EXPECT_TRUE(table_writer::writeTableFile(root_ + "/" + tableName(table), file)) << table;
}

}  // namespace records_test
