#pragma once
// A bench's own table rows: `putRows` makes them a holder's whole contents (ids taken from
// each record's first field, the records kept by the holder); `row` is a zeroed record of an id.
#include <cstdint>
#include <cstring>
#include <vector>

#include "inc/ResMapTempete.h"

template <class T>
void putRows(ResMapTempete<T>& holder, const std::vector<T>& rows) {
    T* mine = new T[rows.size()];
    holder.m_mapData.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        mine[i] = rows[i];
        int32_t id;
        std::memcpy(&id, &mine[i], sizeof(id));
        holder.m_mapData.emplace(id, &mine[i]);
    }
    holder.m_records.reset(mine);
    holder.m_pData = mine;
    holder.m_iCount = static_cast<int>(rows.size());
}

template <class T>
T row(int32_t id) {
    T r;
    std::memset(&r, 0, sizeof(r));
    std::memcpy(&r, &id, sizeof(id));
    return r;
}
