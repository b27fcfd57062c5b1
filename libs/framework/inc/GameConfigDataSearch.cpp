// The two searches that span a whole table. Their tables come with the skill and activity
// groups; until those are built in the tables are absent and the searches find nothing.
#include <cstddef>
#include <type_traits>

#include "inc/GameConfigData.h"
#include "inc/TableRecordField.h"

#if __has_include("inc/tables/RoleSkillRecords.h") && __has_include("inc/tables/RoleSkillTables.def")
#define GAME_HAS_SKILL_TABLE 1
#endif
#if __has_include("inc/tables/ActivityRewardRecords.h") && __has_include("inc/tables/ActivityRewardTables.def")
#define GAME_HAS_ACTIVITY_TABLE 1
#endif

namespace fightNS {

int GameConfigData::findSkillClassCountById(int skillId, int level) const {
    int best = 0;
#ifdef GAME_HAS_SKILL_TABLE
    const int family = skillId / 1000;
    for (int i = 0; i < m_SkillSet.m_iCount; ++i) {
        const auto* r = &m_SkillSet.m_pData[i];
        const int id = tableFieldAt(r, 0);
        if (id == 1 || id / 1000 != family || tableFieldAt(r, 162) > level) continue;
        const int classCount = tableFieldAt(r, 466);
        if (classCount > best) best = classCount;
    }
#else
    (void)skillId;
    (void)level;
#endif
    return best;
}

int GameConfigData::findActivityByRaidId(int raidId) const {
#ifdef GAME_HAS_ACTIVITY_TABLE
    using Record = std::remove_pointer_t<decltype(m_ActivitySet.m_pData)>;
    constexpr size_t kCountAt = 628;
    constexpr size_t kListAt = 632;
    constexpr int kCapacity = 127;
    static_assert(kListAt + 4 * kCapacity <= sizeof(Record), "raid list inside the activity record");
    for (int i = 0; i < m_ActivitySet.m_iCount; ++i) {
        const Record* r = &m_ActivitySet.m_pData[i];
        int n = tableFieldAt(r, kCountAt);
        // A count from a damaged file never walks past the record.
        if (n > kCapacity) n = kCapacity;
        for (int k = 0; k < n; ++k) {
            if (tableFieldAt(r, kListAt + 4 * static_cast<size_t>(k)) == raidId) return tableFieldAt(r, 0);
        }
    }
#else
    (void)raidId;
#endif
    return 0;
}

}  // namespace fightNS
