/*
 * Works out rewards, strength, opening times, prices and scores for raids, bosses, the tower and
 * the anabasis from table rows. Floating-point rewards and scores pass a range check before they
 * become integers. Time texts go through parseTimeOfDay into seconds of the day, which
 * summonWindowOpen compares with the server clock. The floor found for a scene can be handed on to
 * the tower's reward, swap, scale and score functions.
 */
#include "inc/tables/RaidBossRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "inc/ResMapTempete.h"
#include "inc/ResMultiMapTempete.h"
#include "comm/RandomNumbers.h"
#include "comm/ServerTimeManager.h"

namespace fightNS {
namespace {

// NaN, zero and negatives give 0; values past the range stop at 4294967295 instead of being
// undefined.
uint32_t truncUnsigned(double v) {
    if (!(v > 0.0)) return 0;
    if (v >= 4294967295.0) return 4294967295u;
    return static_cast<uint32_t>(v);
}

// A float cut to an integer; NaN and values past the range give 0 instead of undefined behaviour.
int64_t truncSigned(float v) {
    if (!(v > -9.2e18f && v < 9.2e18f)) return 0;
    return static_cast<int64_t>(v);
}

}  // namespace

// Rises from gold to goldMax along a half cosine wave, slowly at both ends and fastest in the
// middle. With gold 1000 and goldMax 5000, half the life dealt gives 2998 and all of it 4999, as
// 3.14 is a little under pi and the result is truncated. Damage above maxHp counts as maxHp.
uint32_t goldActivityReward(const tagRaidRewardSet& reward, double dealt, double maxHp) {
    if (!(maxHp > 0.0)) return truncUnsigned(reward.gold);
    const double share = std::min(dealt, maxHp) / maxHp;
    const double span = static_cast<double>(reward.goldMax) - reward.gold;
    return truncUnsigned(reward.gold + (1.0 - std::cos(3.14 * share)) * span * 0.5);
}

// The key packs three numbers and its last digit is ignored: 32150 means chapter 3, difficulty 2
// and 15 stars.
const tagRaidStarRewardSet* raidStarRewardFor(const ResMapTempete<tagRaidStarRewardSet>& table, int key) {
    const int chapter = key / 10000;
    const int difficulty = (key % 10000) / 1000;
    const int stars = (key % 1000) / 10;
    const tagRaidStarRewardSet* found = nullptr;
    forEachRecord(table, [&](const tagRaidStarRewardSet& row) {
        if (row.chapter == chapter && row.difficulty == difficulty && row.stars == stars) {
            found = &row;
            return false;
        }
        return true;
    });
    return found;
}

namespace {
// A float holding a whole number, cut to an integer; NaN and out-of-range values give 0.
int floatToInt(float v) {
    if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f) return 0;
    return static_cast<int>(v);
}
}  // namespace

int multiRaidDailyTimes(const tagMultiRaidSet& copy) { return floatToInt(copy.dailyTimes); }
int multiRaidRewardId(const tagMultiRaidSet& copy) { return floatToInt(copy.rewardId); }

// Life divided by hpPerLevel acts as a level that scales each rate: 50000 life at 1000 per level
// gives 50, so an attackRate of 2 gives attack 100. A zero, infinite or NaN hpPerLevel returns the
// default BossStrength.
BossStrength bossStrength(float hpPerLevel, const tagBossRates& rates, double maxHp) {
    BossStrength out;
    if (hpPerLevel == 0.0f || !std::isfinite(hpPerLevel)) return out;
    const float s = static_cast<float>(maxHp) / hpPerLevel;
    out.attack = s * rates.attackRate;
    out.defence = s * rates.defenceRate;
    out.hit = s * rates.hitRate;
    out.dodge = s * rates.dodgeRate;
    out.crit = s * rates.critRate;
    out.critResist = s * rates.critResistRate;
    return out;
}

// Turns "08:30:00" into 30600; on failure `seconds` keeps its old value. The bounded copy is
// needed because a table field that fills its array has no terminator, which sscanf requires.
bool parseTimeOfDay(const char* text, size_t size, int& seconds) {
    if (text == nullptr) return false;
    char buf[32];
    const size_t n = std::min(strnlen(text, size), sizeof(buf) - 1);
    std::memcpy(buf, text, n);
    buf[n] = '\0';
    unsigned h = 0, m = 0, s = 0;
    if (std::sscanf(buf, "%u:%u:%u", &h, &m, &s) != 3) return false;
    // Hour 24 is let through so that a window can end at 24:00:00, which is 86400.
    if (h > 24 || m > 59 || s > 59) return false;
    seconds = static_cast<int>(h * 3600 + m * 60 + s);
    return true;
}

bool worldBossStartSeconds(const tagWorldBossSet& boss, int& seconds) {
    return parseTimeOfDay(boss.startTime, sizeof(boss.startTime), seconds);
}

int displaySecondsOfDay(time_t t) {
    tm local{};
    localtime_r(&t, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// Both ends are inclusive: 09:00:00 to 10:00:00 is open at 36000 and closed at 36001. A window
// with an unreadable time is skipped and the later ones still count.
bool summonWindowOpenAt(const tagSummonBossTimeSet& times, int secondsOfDay) {
    const int n = usedCount(times.windowCount, 4);
    for (int i = 0; i < n; ++i) {
        const tagSummonWindow& w = times.windows[i];
        int start = 0, end = 0;
        if (!parseTimeOfDay(w.start, sizeof(w.start), start) || !parseTimeOfDay(w.end, sizeof(w.end), end)) continue;
        if (secondsOfDay >= start && secondsOfDay <= end) return true;
    }
    return false;
}

bool summonWindowOpen(const tagSummonBossTimeSet& times) {
    const time_t now = static_cast<time_t>(ServerTimeManager::getInstance()->getNowTimeSecWithTimezone());
    return summonWindowOpenAt(times, displaySecondsOfDay(now));
}

// callPrice pays for the full callItemCount, so at 100 for 10 items an owner of 7 pays 30.
// Multiplying before dividing keeps the fraction until the end: at a price of 99 the same 3 items
// cost 29, not 27.
int64_t summonMissingItemCost(const tagSummonBossSet& boss, int owned) {
    if (boss.callItemCount <= 0 || owned >= boss.callItemCount) return 0;
    const int64_t missing = int64_t{boss.callItemCount} - std::max(owned, 0);
    return missing * boss.callPrice / boss.callItemCount;
}

int64_t summonBigCallPrice(const tagSummonBossSet& boss) {
    if (boss.callItemCount <= 0) return 0;
    return int64_t{boss.callPrice} * boss.bigCallItemCount / boss.callItemCount;
}

const tagThousandTowerSet* towerFloorForScene(const ResMapTempete<tagThousandTowerSet>& table, int sceneId) {
    const tagThousandTowerSet* found = nullptr;
    forEachRecord(table, [&](const tagThousandTowerSet& row) {
        if (row.sceneId == sceneId) {
            found = &row;
            return false;
        }
        return true;
    });
    return found;
}

// `current` must point at a row inside this table, since the search steps on from its address in
// file order; null gives null.
const tagThousandTowerSet* towerNextRewardFloor(const ResMapTempete<tagThousandTowerSet>& table,
                                                const tagThousandTowerSet* current) {
    const tagThousandTowerSet* rows = table.getData();
    const int count = table.getCount();
    if (rows == nullptr || current < rows || current >= rows + count) return nullptr;
    for (const tagThousandTowerSet* row = current + 1; row < rows + count; ++row) {
        if (row->rewardFlag > 0) return row;
    }
    return nullptr;
}

// Swaps don't chain: with 5 to 6 and 6 to 7 listed, monster 5 becomes 6.
int towerSwappedMonster(const tagThousandTowerSet& floor, int monsterId) {
    const int n = usedCount(floor.swapCount, 3);
    for (int i = 0; i < n; ++i) {
        if (floor.swaps[i].from == monsterId) return floor.swaps[i].to;
    }
    return monsterId;
}

float towerMonsterScale(const tagThousandTowerSet* floor) {
    return floor != nullptr ? floor->monsterScale : 0.75f;
}

// The time rate applies to the base score alone: base 100, one bonus of 20 and a rate of 0.5 give
// 170. A time grade without a row adds nothing.
int towerScore(const tagThousandTowerSet& floor, const bool stars[3],
               const ResMapTempete<tagThousandTowerTimeSet>& times, int timeGrade) {
    double score = floor.baseScore;
    if (stars[0]) score += floor.bonusScore1;
    if (stars[1]) score += floor.bonusScore2;
    if (stars[2]) score += floor.bonusScore3;
    if (const tagThousandTowerTimeSet* grade = times.getDataById(timeGrade)) {
        score += static_cast<double>(grade->scoreRate) * floor.baseScore;
    }
    if (!(score > -2147483648.0) || score >= 2147483648.0) return 0;
    return static_cast<int>(score);
}

// A row's id is also the first rank of its bracket, and both ends are inclusive.
const tagThousandTowerRankSet* towerRankBracket(const ResMapTempete<tagThousandTowerRankSet>& table, int rank) {
    const tagThousandTowerRankSet* found = nullptr;
    forEachRecord(table, [&](const tagThousandTowerRankSet& row) {
        if (rank >= row.id && rank <= row.rankTo) {
            found = &row;
            return false;
        }
        return true;
    });
    return found;
}

int anabasisDifficultyLevel(int level, int levelOffset) {
    return static_cast<int>(std::max<int64_t>(20, int64_t{level} + levelOffset));
}

// Kind 2 at level 35 with offset 5 gives 2040; at level 10 the minimum of 20 makes it 2020. Levels
// must stay below 1000 or they run into the kind.
int anabasisDifficultyKey(int kind, int level, int levelOffset) {
    return kind * 1000 + anabasisDifficultyLevel(level, levelOffset);
}

int anabasisRandomOpponent(const tagAnabasisPassSet& pass) {
    const int n = usedCount(pass.opponentCount, 12);
    return n > 0 ? pass.opponents[getRandomForInt(n, -1)] : 0;
}

bool anabasisChestFor(const ResMultiMapTempete<tagAnabasisRewardSet>& chests,
                      const ResMapTempete<tagRaidRewardSet>& rewards, int chestId, int level, float bonus,
                      AnabasisChest& out) {
    const tagAnabasisRewardSet* chest = chests.getDataByIdAndLevelRange(chestId, level);
    if (chest == nullptr) return false;
    const tagRaidRewardSet* a = rewards.getDataById(chest->rewardA);
    if (a == nullptr) return false;
    // Single precision, as the VIP bonus float makes the expression: (1 + 0.7) x 150 gives 255.
    const float factor = 1.0f + bonus;
    out.gold = truncSigned(factor * static_cast<float>(int64_t{chest->extraGold} + a->gold));
    out.huntingCoin = truncSigned(factor * static_cast<float>(a->huntingCoin));
    if (const tagRaidRewardSet* b = rewards.getDataById(chest->rewardB)) {
        out.gold += b->gold;
        out.huntingCoin += b->huntingCoin;
    }
    return true;
}

}  // namespace fightNS
