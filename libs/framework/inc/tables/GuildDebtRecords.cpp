/*
 * Turns guild and debt-collection rows into permission masks, upgrade and price rows, boss opening
 * days, chapter lookups and reward amounts. Most functions are pure lookups over a table or row
 * passed in; only the check for today's boss opening reads a clock, then passes the weekday to the
 * plain range test. Reward amounts are computed in integers after the float growth constants have
 * been scaled to thousandths.
 */
#include "inc/tables/GuildDebtRecords.h"

#include <algorithm>
#include <cmath>

#include "inc/ResMapTempete.h"
#include "inc/ResMultiMapTempete.h"
#include "comm/ServerTimeManager.h"

namespace fightNS {

// The table below pairs each flag with its bit because the record order differs from the bit
// order. With only right0 and right5 at 1 the mask is 1 + 32 = 33.
uint32_t guildJobMask(const tagGuildJobSet& job) {
    // Flags in record order, with the mask bit each grants.
    const struct {
        int32_t flag;
        int bit;
    } rights[] = {{job.right11, 11}, {job.right0, 0}, {job.right5, 5},  {job.right1, 1},
                  {job.right2, 2},   {job.right3, 3}, {job.right4, 4},  {job.right10, 10},
                  {job.right6, 6},   {job.right7, 7}, {job.right8, 8},  {job.right9, 9}};
    uint32_t mask = 0;
    for (const auto& r : rights) {
        if (r.flag == 1) mask |= 1u << r.bit;
    }
    return mask;
}

std::array<uint32_t, 4> guildOfficeMasks(const ResMapTempete<tagGuildJobSet>& table) {
    // Row 1 serves office 0, row 2 office 2, row 3 office 1, row 4 office 3.
    static const int kOfficeOfRow[4] = {0, 2, 1, 3};
    std::array<uint32_t, 4> masks{0, 0, 0, 0};
    for (int row = 1; row <= 4; ++row) {
        if (const tagGuildJobSet* job = table.getDataById(row)) masks[kOfficeOfRow[row - 1]] = guildJobMask(*job);
    }
    return masks;
}

const tagGangLevelSet* gangLevelUpgradeRow(const ResMapTempete<tagGangLevelSet>& table, int level) {
    if (const tagGangLevelSet* next = table.getDataById(level + 1)) return next;
    return table.getDataById(level);
}

int guildCreatePrice(const ResMapTempete<tagGangLevelSet>& table) {
    const tagGangLevelSet* first = table.getDataById(1);
    return first != nullptr ? first->createPrice : 0;
}

std::vector<int> gangSchoolIds(const ResMapTempete<tagGangSchoolSet>& table) {
    std::vector<int> ids;
    forEachRecord(table, [&](const tagGangSchoolSet& school) {
        ids.push_back(school.id);
        return true;
    });
    return ids;
}

std::map<int, int> gangSkillMaxLevels(const ResMultiMapTempete<tagGangSkillSet>& table) {
    std::map<int, int> levels;
    forEachRecord(table, [&](const tagGangSkillSet& skill) {
        // Copies: the packed fields may sit at offsets a reference cannot bind to.
        const int id = skill.id;
        const int level = skill.level;
        // The first row of an id seeds its entry and later rows only raise it, so levels 3, 7, 5
        // give 7 in any row order. Grade is not part of the key.
        auto it = levels.find(id);
        if (it == levels.end()) {
            levels.emplace(id, level);
        } else if (skill.level > it->second) {
            it->second = skill.level;
        }
        return true;
    });
    return levels;
}

bool gangBossPlaceOpenOn(const tagGangBossPlaceSet& place, int weekday) {
    // The range does not wrap past Saturday, so openDayFrom must not exceed openDayTo: 1 to 5
    // matches Monday to Friday.
    return weekday >= place.openDayFrom && weekday <= place.openDayTo;
}

int localWeekday(time_t t) {
    tm local{};
    localtime_r(&t, &local);
    return local.tm_wday;
}

bool gangBossPlaceOpen(const tagGangBossPlaceSet& place) {
    const time_t now = static_cast<time_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    return gangBossPlaceOpenOn(place, localWeekday(now));
}

int gangBossChapterIndex(const tagGangBossPlaceSet& place, int chapterId) {
    const int n = usedCount(place.chapterCount, 30);
    for (int i = 0; i < n; ++i) {
        if (place.chapters[i] == chapterId) return i;
    }
    return -1;
}

int gangBossLastChapter(const tagGangBossPlaceSet& place) {
    // The clamped count, not the raw field, bounds the index, as chapters has 30 entries.
    const int n = usedCount(place.chapterCount, 30);
    return n > 0 ? place.chapters[n - 1] : 0;
}

const tagGangBossBuyBuffSet* gangBossBuffPriceRow(const ResMapTempete<tagGangBossBuyBuffSet>& table, int n) {
    const int count = table.getCount();
    if (count <= 0) return nullptr;
    // Row ids have to run from 1 without gaps for the clamp to land on a row: with 10 rows, n = 12
    // reads row 10 and n = 0 reads row 1.
    return table.getDataById(std::max(1, std::min(n, count)));
}

namespace {
// trunc(v x 1000) of a growth constant; NaN and negative values count as 0.
uint64_t perMille(float v) {
    // Single precision: 0.7 x 1000 gives 700, as the float expression does.
    const float scaled = v * 1000.0f;
    // Written as a negated comparison because NaN fails every comparison and so returns 0 here as
    // well.
    if (!(scaled > 0.0f)) return 0;
    // Converting a float beyond the 64-bit range is undefined, so values near 2^64 and infinity
    // are cut off before the cast.
    if (scaled >= 1.8e19f) return UINT64_MAX / 4;
    return static_cast<uint64_t>(scaled);
}
}  // namespace

uint64_t debtRewardAmount(int32_t base, int level, int guildLevel, float p, float q) {
    // Clamping comes before the subtraction and the cast, since a negative difference would become
    // a huge unsigned number.
    const uint64_t l = static_cast<uint64_t>(std::max(level, 1) - 1);
    const uint64_t g = static_cast<uint64_t>(std::max(guildLevel, 1) - 1);
    const uint64_t a = perMille(p) * l / 100 + 1000;
    const uint64_t b = perMille(q) * g / 100 + 1000;
    const uint64_t amount = base > 0 ? static_cast<uint64_t>(base) : 0;
    // Dividing last keeps the fractions of both factors. Base 200, level 11, guild level 6, p 0.7
    // and q 0.5 give a = 1070 and b = 1025, and 219350000 / 1000000 is 219. At level 1 on both
    // sides the result is the base itself.
    return amount * a * b / 1000000;
}

}  // namespace fightNS
