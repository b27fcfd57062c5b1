/*
 * Fills the guild rules once, at construction, by reading the configuration tables; later table
 * changes are not picked up. Fields not assigned here keep the defaults of their declaration.
 */
#include "modules/tower/ui/gangUI/GangSystemConfig.h"

#include "inc/GameConfigData.h"

namespace fightNS {
namespace {

GameConfigData& tables() { return *GameConfigData::getInstance(); }

constexpr int kGuildFunction = 9;  // the UISet row of the guild button
constexpr const char* kSchoolTitles[] = {"TextChuji.png", "TextRumen.png", "TextJinjie.png", "TextDashiji.png"};

}  // namespace

// A null row gives no rights at all.
uint32_t getRoleByExcel(const tagGuildJobSet* row) { return row ? guildJobMask(*row) : 0; }

GangSystemConfig::GangSystemConfig() {
    createCost = static_cast<uint32_t>(guildCreatePrice(tables().m_GangLevelSet));
    const tagUISet* function = tables().m_UISet.getDataById(kGuildFunction);
    minLevelLimit = function ? static_cast<uint32_t>(function->openLevel) : 0;
    // The row count serves as the highest level, which fits a table with one row per level
    // starting at 1.
    maxGangLevel = static_cast<uint32_t>(tables().m_GangLevelSet.getCount());
    const auto masks = guildOfficeMasks(tables().m_GuildJobSet);
    for (uint32_t office = 0; office < masks.size(); ++office) roleMap[office] = masks[office];
    for (const auto& [skill, level] : gangSkillMaxLevels(tables().m_GangSkillSet)) skillMaxLvMap[skill] = level;
    const std::vector<int> schools = gangSchoolIds(tables().m_GangSchoolSet);
    // Ids and titles are paired by position and the shorter list ends the loop: three schools use
    // the first three titles, and a fifth school would get no entry.
    for (size_t i = 0; i < schools.size() && i < std::size(kSchoolTitles); ++i) schoolIconMap[schools[i]] = kSchoolTitles[i];
}

}  // namespace fightNS
