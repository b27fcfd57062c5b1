#pragma once
#include <map>

#include "inc/ResLoader.h"
#include "inc/TableRecordField.h"

// One configuration table keyed by the int32 id at offset 0 of each record. The first record
// of an id in file order is the one looked up; later duplicates stay in the array for walkers.
// Records are read-only and stay valid until the next load. A copy shares the record array
// with its source; the array goes with the last holder that still shares it, so a copy's
// records outlive a reload of its source.
template <typename T>
class ResMapTempete {
public:
    ResMapTempete() = default;
    ResMapTempete(const ResMapTempete&) = default;
    ResMapTempete& operator=(const ResMapTempete&) = default;
    virtual ~ResMapTempete() = default;

    // (Re)loads from `name` ("excelData/Chinese.bin"), resolved through the search paths.
    // 0, or the loader's negative code with the holder left empty.
    int loadData(const char* name) {
        m_mapData.clear();
        const int rc = ReloadTemplateCfg<T>(name, m_records, &m_pData, &m_iCount);
        if (rc < 0) return rc;
        for (int i = 0; i < m_iCount; ++i) m_mapData.emplace(tableFieldAt(&m_pData[i], 0), &m_pData[i]);
        return 0;
    }

    // The record of `id`, or null.
    T* getDataById(int id) const {
        auto it = m_mapData.find(id);
        return it == m_mapData.end() ? nullptr : it->second;
    }

    // Walks in file order.
    T* getData() const { return m_pData; }
    int getCount() const { return m_iCount; }
    const std::map<int, T*>& getMap() const { return m_mapData; }

    std::map<int, T*> m_mapData;
    T* m_pData = nullptr;
    int m_iCount = 0;
    TableRecordArray<T> m_records;  // owns what m_pData views after a load
};
