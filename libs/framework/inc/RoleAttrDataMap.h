#pragma once
#include <map>
#include <memory>

struct tagRoleAttrSet;

// The role attribute table, indexed by the int32 at offset 4 of each record (not offset 0).
// Loaded and held; nothing looks records up. Records stay valid until the next load.
class RoleAttrDataMap {
public:
    RoleAttrDataMap() = default;
    RoleAttrDataMap(const RoleAttrDataMap&) = default;
    RoleAttrDataMap& operator=(const RoleAttrDataMap&) = default;
    virtual ~RoleAttrDataMap() = default;

    // 0, or the loader's negative code with the holder left empty.
    int loadData(const char* name);

    tagRoleAttrSet* getData() const { return m_pData; }
    int getCount() const { return m_iCount; }
    const std::multimap<int, tagRoleAttrSet*>& getMap() const { return m_mapData; }

    std::multimap<int, tagRoleAttrSet*> m_mapData;
    tagRoleAttrSet* m_pData = nullptr;
    int m_iCount = 0;
    std::shared_ptr<tagRoleAttrSet[]> m_records;  // shared with copies, freed with the last
};
