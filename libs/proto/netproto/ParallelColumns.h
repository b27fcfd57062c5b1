#pragma once
#include <google/protobuf/repeated_field.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Lists that travel as parallel repeated fields: entry i of every column belongs to the same
// row, and the row count comes from the first column. A column shorter than the first reads
// as the fallback beyond its end instead of past it, so a short column loses no row and a
// malformed answer cannot make a reader overrun.
template <class T>
T cellAt(const google::protobuf::RepeatedField<T>& column, int row, T fallback = T()) {
    return row >= 0 && row < column.size() ? column.Get(row) : fallback;
}

inline const std::string& cellAt(const google::protobuf::RepeatedPtrField<std::string>& column, int row) {
    static const std::string kEmpty;
    return row >= 0 && row < column.size() ? column.Get(row) : kEmpty;
}


// An id column with its count column: one pair per id, a missing count read as 0.
inline std::vector<std::pair<uint32_t, uint32_t>> idsWithCounts(const google::protobuf::RepeatedField<uint32_t>& ids,
                                                                const google::protobuf::RepeatedField<uint32_t>& counts) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    out.reserve(ids.size());
    for (int i = 0; i < ids.size(); ++i) out.emplace_back(ids.Get(i), cellAt(counts, i));
    return out;
}
