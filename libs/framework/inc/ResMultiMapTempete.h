#pragma once
#include <cstddef>
#include <map>

#include "inc/ResLoader.h"
#include "inc/TableRecordField.h"

// Offsets of the fields the multi-record lookups compare, by record type. A lookup is usable
// only for the types that have its offsets here.
struct tagMinggeSet;
struct tagFashionEquipUpgradeSet;
struct tagPetUpgradeSet;
struct tagFashionEffectSet;
struct tagFashionStarUpSet;
struct tagMaChaiStarUpRequireSet;
struct tagMaChaiTrainRequireSet;
struct tagWingSet;
struct tagAnabasisRewardSet;
struct tagGangSkillSet;

template <typename T> struct MultiLevelField;  // getDataByIdAndLevel
template <> struct MultiLevelField<tagMinggeSet> { static constexpr size_t level = 108; };
template <> struct MultiLevelField<tagFashionEquipUpgradeSet> { static constexpr size_t level = 108; };
template <> struct MultiLevelField<tagPetUpgradeSet> { static constexpr size_t level = 54; };
template <> struct MultiLevelField<tagFashionEffectSet> { static constexpr size_t level = 8; };
template <> struct MultiLevelField<tagFashionStarUpSet> { static constexpr size_t level = 4; };
template <> struct MultiLevelField<tagMaChaiStarUpRequireSet> { static constexpr size_t level = 4; };
template <> struct MultiLevelField<tagMaChaiTrainRequireSet> { static constexpr size_t level = 4; };

template <typename T> struct MultiStarEvolFields;  // getDataByIdAndStarAndEvol
template <> struct MultiStarEvolFields<tagWingSet> {
    static constexpr size_t star = 54;
    static constexpr size_t evol = 58;
};

template <typename T> struct MultiLevelRangeFields;  // getDataByIdAndLevelRange
template <> struct MultiLevelRangeFields<tagAnabasisRewardSet> {
    static constexpr size_t highest = 4;
    static constexpr size_t lowest = 8;
};

template <typename T> struct MultiGradeLevelFields;  // getDataByIdAndGradeIDAndLevel
template <> struct MultiGradeLevelFields<tagGangSkillSet> {
    static constexpr size_t grade = 4;
    static constexpr size_t level = 8;
};

// A configuration table with several records per id (offset 0), kept in file order within
// the id. The lookups return the first record of the id in file order that matches, or null
// when the id is absent or none matches: asking for level + 1 and getting null is how a
// screen learns the current level is the highest. Records are read-only; valid until reload (copies share them).
template <typename T>
class ResMultiMapTempete {
public:
    ResMultiMapTempete() = default;
    ResMultiMapTempete(const ResMultiMapTempete&) = default;
    ResMultiMapTempete& operator=(const ResMultiMapTempete&) = default;
    virtual ~ResMultiMapTempete() = default;

    int loadData(const char* name) {
        m_mapData.clear();
        const int rc = ReloadTemplateCfg<T>(name, m_records, &m_pData, &m_iCount);
        if (rc < 0) return rc;
        // multimap::emplace puts an equal key after the last one, so file order holds per id.
        for (int i = 0; i < m_iCount; ++i) m_mapData.emplace(tableFieldAt(&m_pData[i], 0), &m_pData[i]);
        return 0;
    }

    T* getDataByIdAndLevel(int id, int level) const {
        return findFirst(id, [&](const T* r) { return tableFieldAt(r, MultiLevelField<T>::level) == level; });
    }

    T* getDataByIdAndStarAndEvol(int id, int star, int evol) const {
        using F = MultiStarEvolFields<T>;
        return findFirst(id, [&](const T* r) {
            return tableFieldAt(r, F::star) == star && tableFieldAt(r, F::evol) == evol;
        });
    }

    // The record of `id` whose range [lowest, highest] holds `level` (signed).
    T* getDataByIdAndLevelRange(int id, int level) const {
        using F = MultiLevelRangeFields<T>;
        return findFirst(id, [&](const T* r) {
            return tableFieldAt(r, F::highest) >= level && tableFieldAt(r, F::lowest) <= level;
        });
    }

    T* getDataByIdAndGradeIDAndLevel(int id, int grade, int level) const {
        using F = MultiGradeLevelFields<T>;
        return findFirst(id, [&](const T* r) {
            return tableFieldAt(r, F::grade) == grade && tableFieldAt(r, F::level) == level;
        });
    }

    T* getData() const { return m_pData; }
    int getCount() const { return m_iCount; }
    const std::multimap<int, T*>& getMap() const { return m_mapData; }

    std::multimap<int, T*> m_mapData;
    T* m_pData = nullptr;
    int m_iCount = 0;
    TableRecordArray<T> m_records;  // shared with copies, as ResMapTempete's

private:
    template <typename Match>
    T* findFirst(int id, Match match) const {
        auto range = m_mapData.equal_range(id);
        for (auto it = range.first; it != range.second; ++it) {
            if (match(it->second)) return it->second;
        }
        return nullptr;
    }
};
