#pragma once
#include <cstring>
#include <utility>
#include <vector>

#include "inc/GameConfigData.h"
#include "inc/ResMapTempete.h"

// Puts rows of a test's own into a table holder of the store for one scope and gives the
// holder its loaded rows back afterwards. Rows are looked up by the id at offset 0, the first
// of an id winning, and walked in the order given.
template <class T>
class TableRows {
public:
    TableRows(ResMapTempete<T>& holder, std::vector<T> rows) : holder_(holder), saved_(holder), rows_(std::move(rows)) {
        holder_.m_mapData.clear();
        holder_.m_pData = rows_.empty() ? nullptr : rows_.data();
        holder_.m_iCount = static_cast<int>(rows_.size());
        for (T& r : rows_) {
            int32_t id;
            std::memcpy(&id, &r, sizeof(id));
            holder_.m_mapData.emplace(id, &r);
        }
    }
    ~TableRows() { holder_ = saved_; }
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

private:
    ResMapTempete<T>& holder_;
    ResMapTempete<T> saved_;
    std::vector<T> rows_;
};

// A zeroed record with its id set.
template <class T>
T tableRow(int32_t id) {
    T r;
    std::memset(&r, 0, sizeof(r));
    std::memcpy(&r, &id, sizeof(id));
    return r;
}
