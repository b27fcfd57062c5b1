#include "inc/RoleAttrDataMap.h"

#include "inc/tables/RoleSkillRecords.h"

#include "inc/ResLoader.h"
#include "inc/TableRecordField.h"
#include "engine/FileUtils.h"

int RoleAttrDataMap::loadData(const char* name) {
    m_mapData.clear();
    delete[] m_pData;
    m_pData = nullptr;
    m_iCount = 0;
    const std::string fullPath = cocos2d::FileUtils::getInstance()->fullPathForFilename(name ? name : "");
    const int rc = LoadTemplateCfg<tagRoleAttrSet>(fullPath.c_str(), &m_pData, &m_iCount);
    if (rc < 0) return rc;
    for (int i = 0; i < m_iCount; ++i) m_mapData.emplace(tableFieldAt(&m_pData[i], 4), &m_pData[i]);
    return 0;
}
