// The two searches that span a whole table.
#include <cstddef>
#include <type_traits>

#include "inc/GameConfigData.h"
#include "inc/TableRecordField.h"


namespace fightNS {

int GameConfigData::findSkillClassCountById(int skillId, int level) const {
    int best = 0;
    // Integer division groups ids by thousands: skill 12345 belongs to family 12, which covers ids
    // 12000 to 12999.
    const int family = skillId / 1000;
    for (int i = 0; i < m_SkillSet.m_iCount; ++i) {
        const auto* r = &m_SkillSet.m_pData[i];
        const int id = tableFieldAt(r, 0);
        // Id 1 falls in family 0, so without its own test it would match every skill id below
        // 1000.
        if (id == 1 || id / 1000 != family || tableFieldAt(r, 162) > level) continue;
        const int classCount = tableFieldAt(r, 466);
        if (classCount > best) best = classCount;
    }
    return best;
}

int GameConfigData::findActivityByRaidId(int raidId) const {
    using Record = std::remove_pointer_t<decltype(m_ActivitySet.m_pData)>;
    constexpr size_t kCountAt = 628;
    constexpr size_t kListAt = 632;
    constexpr int kCapacity = 127;
    // The last entry ends at byte 632 + 4 * 127 = 1140, so a smaller record type stops the build
    // instead of letting the loop read past it.
    static_assert(kListAt + 4 * kCapacity <= sizeof(Record), "raid list inside the activity record");
    for (int i = 0; i < m_ActivitySet.m_iCount; ++i) {
        const Record* r = &m_ActivitySet.m_pData[i];
        int n = tableFieldAt(r, kCountAt);
        // A count from a damaged file never walks past the record.
        if (n > kCapacity) n = kCapacity;
        // A zero or negative count skips the loop. Entry k lies at 632 + 4k, so entry 2 is read at
        // 640.
        for (int k = 0; k < n; ++k) {
            if (tableFieldAt(r, kListAt + 4 * static_cast<size_t>(k)) == raidId) return tableFieldAt(r, 0);
        }
    }
    return 0;
}

}  // namespace fightNS
