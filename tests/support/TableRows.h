#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "inc/GameConfigData.h"
#include "inc/ResMapTempete.h"
#include "inc/ResMultiMapTempete.h"

// Puts rows of a test's own into a table holder of the store for one scope and gives the
// holder its loaded rows back afterwards. Rows are looked up by the id at offset 0, the first
// of an id winning, and walked in the order given. The rows are allocated as the loader
// allocates them, so a reload in between frees them like any loaded rows; the holder then
// keeps what was loaded. Holders of several rows per id
// (ResMultiMapTempete) keep every row of an id, in the order given.
template <class T, template <class> class Holder = ResMapTempete>
class TableRows {
public:
    TableRows(Holder<T>& holder, const std::vector<T>& rows) : holder_(holder), saved_(holder) {
        mine_ = rows.empty() ? nullptr : new T[rows.size()];
        for (size_t i = 0; i < rows.size(); ++i) mine_[i] = rows[i];
        holder_.m_mapData.clear();
        holder_.m_records.reset(mine_);
        holder_.m_pData = mine_;
        holder_.m_iCount = static_cast<int>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            int32_t id;
            std::memcpy(&id, &mine_[i], sizeof(id));
            holder_.m_mapData.emplace(id, &mine_[i]);
        }
    }
    // The holder owns the rows; giving the saved ones back lets go of them.
    ~TableRows() {
        if (holder_.m_pData == mine_) holder_ = saved_;
    }
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

private:
    Holder<T>& holder_;
    Holder<T> saved_;
    T* mine_ = nullptr;
};

// A zeroed record with its id set.
template <class T>
T tableRow(int32_t id) {
    T r;
    std::memset(&r, 0, sizeof(r));
    std::memcpy(&r, &id, sizeof(id));
    return r;
}

// Every row of a table file of the sample data set ("excelData/<table>.bin"), found through the
// search paths as the client finds its tables.
template <class T>
std::vector<T> sampleRows(const std::string& table) {
    ResMapTempete<T> loaded;
    EXPECT_EQ(loaded.loadData(("excelData/" + table + ".bin").c_str()), 0) << table;
    const T* rows = loaded.getData();
    return rows ? std::vector<T>(rows, rows + loaded.getCount()) : std::vector<T>{};
}
