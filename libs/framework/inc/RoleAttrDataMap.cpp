/*
 * Fills the role attribute table, clearing the index before the reload because its pointers lead
 * into the record array the reload lets go.
 */
#include "inc/RoleAttrDataMap.h"

#include "inc/tables/RoleSkillRecords.h"

#include "inc/ResLoader.h"
#include "inc/TableRecordField.h"
#include "engine/FileUtils.h"

int RoleAttrDataMap::loadData(const char* name) {
    m_mapData.clear();
    const int rc = ReloadTemplateCfg<tagRoleAttrSet>(name, m_records, &m_pData, &m_iCount);
    if (rc < 0) return rc;
    for (int i = 0; i < m_iCount; ++i) m_mapData.emplace(tableFieldAt(&m_pData[i], 4), &m_pData[i]);
    return 0;
}
