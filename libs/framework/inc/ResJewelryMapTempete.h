#pragma once
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "inc/ResLoader.h"
#include "inc/TableRecordField.h"

// The jewel-slot table: records indexed by position (offset 0), by the lowest open level of a
// position (offset 4, unsigned), and by (position, slot at offset 8) then quality (offset 128).
// A later record with the same position, slot and quality replaces an earlier one there.
template <typename T>
class ResJewelryMapTempete {
public:
    static constexpr size_t kPosition = 0;
    static constexpr size_t kOpenLevel = 4;
    static constexpr size_t kSlot = 8;
    static constexpr size_t kQuality = 128;

    ResJewelryMapTempete() = default;
    ResJewelryMapTempete(const ResJewelryMapTempete&) = default;
    ResJewelryMapTempete& operator=(const ResJewelryMapTempete&) = default;
    virtual ~ResJewelryMapTempete() {
        m_positionMap.clear();
        m_openLevelMap.clear();
        m_slotMap.clear();
    }

    // `name` is handed to the loader unchanged (its file read resolves the search paths).
    int loadData(const char* name) {
        clearData();
        const int rc = ReloadTemplateCfg<T>(std::string(name ? name : ""), m_records, &m_pData, &m_iCount);
        if (rc < 0) {
            printf("load cfg[%s] failed:%d.\n", name ? name : "", rc);
            return rc;
        }
        for (int i = 0; i < m_iCount; ++i) {
            T* r = &m_pData[i];
            const int position = tableFieldAt(r, kPosition);
            const unsigned int openLevel = static_cast<unsigned int>(tableFieldAt(r, kOpenLevel));
            m_positionMap.emplace(position, r);
            auto lv = m_openLevelMap.find(position);
            if (lv == m_openLevelMap.end())
                m_openLevelMap.emplace(position, openLevel);
            else if (openLevel < lv->second)
                lv->second = openLevel;
            m_slotMap[{position, tableFieldAt(r, kSlot)}][tableFieldAt(r, kQuality)] = r;
        }
        return 0;
    }

    T* getDataByPositionSlotAndQuality(int position, int slot, int quality) const {
        auto s = m_slotMap.find({position, slot});
        if (s == m_slotMap.end()) return nullptr;
        auto q = s->second.find(quality);
        return q == s->second.end() ? nullptr : q->second;
    }

    // Highest quality under (position, slot); 0 when none.
    int maxQuality(int position, int slot) const {
        auto s = m_slotMap.find({position, slot});
        if (s == m_slotMap.end() || s->second.empty()) return 0;
        return s->second.rbegin()->first;
    }

    // Largest slot (unsigned) among the position's records; 0 when none.
    int maxSlotCount(int position) const {
        unsigned int best = 0;
        auto range = m_positionMap.equal_range(position);
        for (auto it = range.first; it != range.second; ++it) {
            const unsigned int slot = static_cast<unsigned int>(tableFieldAt(it->second, kSlot));
            if (slot > best) best = slot;
        }
        return static_cast<int>(best);
    }

    // One (position, lowest open level) pair per position, ascending. Returns 0.
    int getAllPositionOpenLevel(std::vector<std::pair<int, unsigned int>>& out, int) const {
        out.clear();
        for (const auto& e : m_openLevelMap) out.emplace_back(e.first, e.second);
        return 0;
    }

    void clearData() {
        m_positionMap.clear();
        m_openLevelMap.clear();
        m_slotMap.clear();
        m_records.reset();
        m_pData = nullptr;
        m_iCount = 0;
    }

    T* getData() const { return m_pData; }
    int getCount() const { return m_iCount; }

    std::multimap<int, T*> m_positionMap;
    std::map<int, unsigned int> m_openLevelMap;
    std::map<std::pair<int, int>, std::map<int, T*>> m_slotMap;
    T* m_pData = nullptr;
    int m_iCount = 0;
    TableRecordArray<T> m_records;  // shared with copies, freed with the last
};
