#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TableFileWriter.h"
#include "engine/FileUtils.h"
#include "inc/GameConfigData.h"

// Fixture tables for the record-group tests: rows are composed byte by byte at the offsets of
// the file format (never through the record structures), written as enciphered table files
// under "excelData/" in a scratch directory put first among the search paths, and loaded into
// the table store's holders.
namespace group_tables {

using table_writer::RecordBytes;

inline fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

class ScratchTables {
public:
    ScratchTables() {
        char pattern[] = "/tmp/group_tables_XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr) << "cannot make a scratch directory";
        root_ = made ? made : "/tmp";
        auto* files = cocos2d::FileUtils::getInstance();
        saved_ = files->getSearchPaths();
        files->addSearchPath(root_, true);
    }
    ~ScratchTables() {
        cocos2d::FileUtils::getInstance()->setSearchPaths(saved_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchTables(const ScratchTables&) = delete;
    ScratchTables& operator=(const ScratchTables&) = delete;

    // Writes "excelData/<table>.bin" and loads it into `holder`.
    template <typename Holder>
    void load(Holder& holder, const std::string& table, size_t unit, const std::vector<RecordBytes>& rows) {
        table_writer::TableFile file;
        file.unit = static_cast<int32_t>(unit);
        file.name = table;
        for (const RecordBytes& row : rows) {
            EXPECT_EQ(row.size(), unit) << table;
            file.records.insert(file.records.end(), row.bytes().begin(), row.bytes().end());
        }
        const std::string name = "excelData/" + table + ".bin";
        ASSERT_TRUE(table_writer::writeTableFile(root_ + "/" + name, file)) << table;
        ASSERT_EQ(holder.loadData(name.c_str()), 0) << table;
        ASSERT_EQ(holder.getCount(), static_cast<int>(rows.size())) << table;
    }

private:
    std::string root_;
    std::vector<std::string> saved_;
};

// One field or derived value a feature reads, rendered as text, with the text the rule gives.
struct FieldCase {
    std::string name;
    std::function<std::string()> actual;
    std::string expected;
};

inline std::string caseName(const ::testing::TestParamInfo<FieldCase>& info) {
    std::string out;
    for (char c : info.param.name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

template <typename T>
std::string str(T v) {
    return std::to_string(v);
}
inline std::string str(const std::string& s) { return s; }
inline std::string str(const char* s) { return s ? s : "(null)"; }
inline std::string str(bool b) { return b ? "true" : "false"; }
// A record pointer as the id it holds, "null" when missing.
template <typename T>
std::string idOf(const T* record) {
    return record ? std::to_string(record->id) : std::string("null");
}

}  // namespace group_tables
