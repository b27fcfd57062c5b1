#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "TableFileWriter.h"

// Puts a test's own rows into any table holder of the store for one scope: the rows are written
// as a real table file and loaded through the holder's own loader (so its indexes are built as
// for shipped data); the holder gets its earlier rows back afterwards. Rows are given as records
// (zeroed with tableRow, fields set by name).
template <class Holder, class T>
class HolderRows {
public:
    HolderRows(Holder& holder, const std::vector<T>& rows) : holder_(holder), saved_(holder) {
        char pattern[] = "/tmp/holder_rows_XXXXXX";
        const int fd = mkstemp(pattern);
        EXPECT_GE(fd, 0) << "no scratch file";
        if (fd >= 0) close(fd);
        path_ = pattern;
        table_writer::TableFile file;
        file.unit = static_cast<int32_t>(sizeof(T));
        file.name = "rows";
        for (const T& r : rows) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
            file.records.insert(file.records.end(), bytes, bytes + sizeof(T));
        }
        EXPECT_TRUE(table_writer::writeTableFile(path_, file));
        EXPECT_EQ(holder_.loadData(path_.c_str()), 0);
    }
    ~HolderRows() {
        holder_ = saved_;
        std::remove(path_.c_str());
    }
    HolderRows(const HolderRows&) = delete;
    HolderRows& operator=(const HolderRows&) = delete;

private:
    Holder& holder_;
    Holder saved_;
    std::string path_;
};
