/*
 * Builds raid requests and turns raid answers into plain values: chest states, remaining entries,
 * occupiers, grades and sweep rows. The functions keep no state between calls; what they need
 * comes in as arguments, and applyRaidRecords alone changes a map that the caller owns. Chest tags
 * make a round trip, packed by chestTag and unpacked by starGiftRequestForTag, so the two must
 * change together. Sums and products that could pass 32 bits are widened before the arithmetic.
 */
#include "RaidRules.h"

#include <algorithm>

#include "ParallelColumns.h"
#include "RaidCreateRequest.pb.h"
#include "RaidGetRewardAnswer.pb.h"
#include "RaidRecordAnswer.pb.h"
#include "RaidSweepAnswer.pb.h"
#include "RaidOccupyListAnswer.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "RaidSectionStarGiftGetRequest.pb.h"
#include "RaidSurpluNotify.pb.h"

RaidCreateRequest makeRaidCreateRequest(uint32_t raidId) {
    RaidCreateRequest r;
    r.set_raidid(raidId);
    r.set_playerid(0);
    return r;
}

RaidCreateRequest makeHelperRaidCreateRequest(uint32_t raidId, uint64_t helperId, uint32_t agreedPrice) {
    RaidCreateRequest r;
    r.set_raidid(raidId);
    r.set_playerid(helperId);
    // The price is reduced to a flag, so an agreed price of 250 is sent as 1.
    r.set_cost(agreedPrice >= 1 ? 1 : 0);
    return r;
}

RaidGetRewardRequest makeTowerRewardRequest(const TowerFightResult& f) {
    RaidGetRewardRequest r;
    r.set_score(f.score);
    r.set_hurt(f.hurt);
    r.set_raid(f.raid);
    r.set_ten_second(f.seconds);
    // A false flag leaves its field unset instead of sending 0.
    if (f.unbrokenCombo) r.set_continuous(1);
    if (f.fullHealth) r.set_unharmed(1);
    return r;
}

// Adding in 64 bits keeps the largest count from wrapping to row 0. Counts 0, 1 and 2 give rows 1,
// 2 and 3, and a count of 7 stays at row 3.
uint32_t helperPriceRow(uint32_t helperCount) { return std::min<uint64_t>(uint64_t(helperCount) + 1, 3); }

bool helperCooling(uint64_t now, uint32_t helperTs) { return now < uint64_t(helperTs) + 72000; }

ChestState chestState(int k, uint32_t star, uint32_t total, uint32_t rewardnum) {
    // The range check must come before the shift, because shifting a 32-bit value by a negative
    // amount or by 32 and more is undefined. An opened chest is reported as opened whatever the
    // star count.
    if (k >= 0 && k < 32 && (rewardnum >> k) & 1u) return kChestOpened;
    // With a total of 10 the chests need 3, 6 and 10 stars, as the division drops the remainder.
    uint64_t needed = uint64_t(k + 1) * total / 3;
    return star >= needed ? kChestOpenable : kChestLocked;
}

// Section 12, map type 2, k = 1 and state 1 give 120000 + 2000 + 20 + 1 = 122021. The digits stay
// separable while the map type is below 10 and k + 1 below 100.
uint32_t chestTag(uint32_t sectionId, uint32_t mapType, int k, ChestState state) {
    return sectionId * 10000 + mapType * 1000 + uint32_t(k + 1) * 10 + state;
}

// Tag 122021 yields section 12, map type 2 and num 2. The num is k + 1, counted from 1, and the
// state digit is dropped by the last division.
RaidSectionStarGiftGetRequest starGiftRequestForTag(uint32_t tag) {
    RaidSectionStarGiftGetRequest r;
    r.set_sectionid(tag / 10000);
    r.set_maptype((tag % 10000) / 1000);
    r.set_num((tag % 1000) / 10);
    return r;
}

int64_t eliteEntriesLeft(uint32_t perDay, uint32_t resets, uint32_t used) {
    // Signed 64-bit arithmetic lets the result go below zero: 3 per day, 1 reset and 7 used give
    // -1.
    return int64_t(perDay) * (int64_t(resets) + 1) - used;
}

int64_t activityEntriesLeft(uint32_t perReset, uint32_t resets, uint32_t used) {
    return std::max<int64_t>(eliteEntriesLeft(perReset, resets, used), 0);
}

// The order of the loops decides which count wins for a stage listed more than once: a boss count
// overwrites an elite one, and the general list at the end fills gaps only.
RemainingEntryTables rebuildRemainingEntries(const RaidSurpluNotify& n, const RemainingEntryLookups& t) {
    RemainingEntryTables out;
    for (const RaidSurpluData& e : n.elite_raid())
        out.perStage[e.id()] = eliteEntriesLeft(uint32_t(t.stageEntriesPerDay(e.id())), e.reset(), e.count());
    for (const RaidSurpluData& e : n.activ_raid()) {
        std::optional<int64_t> perReset = t.activityEntriesPerReset(e.id());
        // An activity without a table row gets no entry at all, which differs from an entry with 0
        // remaining.
        if (!perReset) continue;
        ActivityCounts c;
        c.cooldownStart = e.ts();
        c.resets = e.reset();
        const int64_t cycles = int64_t(e.reset()) + 1;
        // With 2 entries per reset, 1 reset and 3 used, activity 1 has 2 x 2 - 3 = 1 left.
        // Activity 4 ignores resets, so 2 - 3 ends as 0 after the limit below. Activity 9 counts
        // resets against the VIP allowance and uses neither the table value nor the count.
        switch (e.id()) {
        case 1: case 2: case 6: case 7:
            c.remaining = *perReset * cycles - e.count();
            // The waiver reaches just the four activities of this case; the others keep the
            // notice's timestamp.
            if (t.vipWaivesCooldown) c.cooldownStart = 0;
            break;
        case 9: c.remaining = t.vipHeroChallengeResets - e.reset(); break;
        case 4: c.remaining = *perReset - e.count(); break;
        default: c.remaining = *perReset * cycles - e.count(); break;
        }
        if (c.remaining < 0) c.remaining = 0;
        out.perActivity[e.id()] = c;
    }
    for (const BossRaidData& b : n.boss_raid()) out.perStage[b.id()] = b.count();
    // The ids and counts are parallel lists, so the loop stops at the end of the shorter one.
    for (int i = 0; i < n.raid_id_size() && i < n.raid_count_size(); ++i)
        out.perStage.emplace(n.raid_id(i), n.raid_count(i));  // keeps a value set above
    return out;
}

std::optional<StageOccupier> firstOccupier(const RaidOccupyListAnswer& a) {
    if (a.raid_size() == 0) return std::nullopt;
    StageOccupier o;
    o.raid = a.raid(0);
    o.playerid = cellAt(a.playerid(), 0);
    o.name = cellAt(a.name(), 0);
    o.hurt = cellAt(a.hurt(), 0);
    o.job = cellAt(a.job(), 0);
    if (o.job == 0) o.job = 1;
    o.level = cellAt(a.level(), 0);
    o.viplevel = cellAt(a.viplevel(), 0);
    return o;
}

// The reward answer fills four fields; raid, job and level keep their defaults of 0, 1 and 0.
std::optional<StageOccupier> occupierFromReward(const RaidGetRewardAnswer& a) {
    if (a.playerid() == 0) return std::nullopt;
    StageOccupier o;
    o.playerid = a.playerid();
    o.name = a.name();
    o.hurt = a.hurt();
    o.viplevel = a.playerviplv();
    return o;
}

void applyRaidRecords(const RaidRecordAnswer& a, std::map<uint32_t, uint32_t>& grades) {
    for (const RaidRecord& r : a.record()) grades[r.raidid()] = r.raidrecord();
}

uint32_t lastStageReached(const RaidRecordAnswer& a) {
    // Last means last in the order of the message, not the highest raid id.
    return a.record_size() == 0 ? 1000 : a.record(a.record_size() - 1).raidid();
}

float chapterStarBarWidth(uint32_t star, uint32_t total) {
    if (total == 0) return 0.0f;
    return 320.0f * float(star) / float(total);
}

// The rows point into the answer's own rewards, so the answer must outlive them and stay
// unchanged.
std::vector<SweepRow> sweepRows(const RaidSweepAnswer& a) {
    std::vector<SweepRow> rows;
    for (uint32_t i = 0; i < a.times(); ++i) {
        const int at = int(i);
        // This stops a large `times` from adding empty rows: 5 rounds with 2 rewards and 3 markers
        // give 3 rows, the third with a null reward.
        if (at >= a.reward_size() && at >= a.crit_size()) break;  // nothing more to show
        rows.push_back({at < a.reward_size() ? &a.reward(at) : nullptr, cellAt(a.crit(), at) > 0});
    }
    return rows;
}

const char* sweepEventName(uint32_t times) { return times >= 2 ? "SWEEP_MULTI" : "SWEEP_ONCE"; }

uint32_t heroStagesVisible(uint32_t stagesPassed) {
    const uint64_t current = uint64_t(stagesPassed) + 1;
    // Rounds up to a multiple of three: 4 stages passed make stage 5 current and show 6, while 2
    // passed show 3. With 15 passed the group would end at 18, and the limit below brings it back
    // to 15.
    const uint64_t groupEnd = (current + 2) / 3 * 3;
    return uint32_t(std::min<uint64_t>(groupEnd, 15));
}
