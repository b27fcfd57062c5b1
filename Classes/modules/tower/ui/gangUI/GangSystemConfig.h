#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "modules/tower/ui/gangUI/GangMemberInfo.h"

struct tagGuildJobSet;

namespace fightNS {

// The guild rules read from the configuration tables when built: the creation price, name and
// page limits, the floor of a guild's level limit, the right bits of each office, the boxing
// hall's title sprites and each guild skill's highest level. Needs the tables loaded.
struct GangSystemConfig {
    uint32_t createCost = 0;
    uint32_t nameMaxLen = 12;
    uint32_t nameMinLen = 4;
    uint32_t pageSize = 10;
    uint32_t summaryMaxLen = 20;
    uint32_t minLevelLimit = 0;
    uint32_t maxGangLevel = 0;
    bool listFilterOn = false;
    uint32_t switchSkillCost = 100;
    std::map<uint32_t, uint32_t> roleMap;  // office -> right bits
    std::map<int32_t, std::string> schoolIconMap;
    std::map<int32_t, int32_t> skillMaxLvMap;
    std::map<int32_t, std::string> constructionNameMap;
    bool remindDonateFull = true;

    GangSystemConfig();
};

// The right bits of one office row: a flag column sets its bit only when it holds exactly 1.
uint32_t getRoleByExcel(const tagGuildJobSet* row);

}  // namespace fightNS
