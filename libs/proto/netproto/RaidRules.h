#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class RaidCreateRequest;
class RaidGetRewardAnswer;
class RaidGetRewardRequest;
class RaidOccupyListAnswer;
class RaidRecordAnswer;
class RaidSectionStarGiftGetRequest;
class RaidSurpluNotify;
class RaidSweepAnswer;
class RewardData;

// A raid of the player alone, as most features create it (51): no `cost`.
RaidCreateRequest makeRaidCreateRequest(uint32_t raidId);

// The boss challenge with a helper always carries `cost`: 1 when the agreed price is at least
// 1, else 0. `helperId` 0 fights without a helper.
RaidCreateRequest makeHelperRaidCreateRequest(uint32_t raidId, uint64_t helperId, uint32_t agreedPrice);

// The tower's reward request carries `ten_second` always, `continuous` and `unharmed` only as 1.
struct TowerFightResult {
    uint32_t score;
    uint32_t hurt;
    uint32_t raid;
    uint32_t seconds;
    bool unbrokenCombo;
    bool fullHealth;
};
RaidGetRewardRequest makeTowerRewardRequest(const TowerFightResult& result);

// A helping friend is priced by row min(uses + 1, 3) of the helper-count table and cools down
// for 72,000 s after helping (free again at exactly that age).
uint32_t helperPriceRow(uint32_t helperCount);
bool helperCooling(uint64_t now, uint32_t helperTs);

// Chapter chests k = 0, 1, 2: opened when bit k of `rewardnum` is set, else openable once
// `star` reaches (k + 1) x total / 3 (integer division), else locked.
enum ChestState : uint32_t { kChestLocked = 0, kChestOpenable = 1, kChestOpened = 2 };
ChestState chestState(int k, uint32_t star, uint32_t total, uint32_t rewardnum);

// A chest's node tag and the request it opens: section x 10000 + map type x 1000 +
// (k + 1) x 10 + state.
uint32_t chestTag(uint32_t sectionId, uint32_t mapType, int k, ChestState state);
RaidSectionStarGiftGetRequest starGiftRequestForTag(uint32_t tag);

// Entries left of an elite stage: per day x (resets + 1) - used; may be negative.
int64_t eliteEntriesLeft(uint32_t perDay, uint32_t resets, uint32_t used);
// Entries left of an activity: per reset x (resets + 1) - used, not below 0.
int64_t activityEntriesLeft(uint32_t perReset, uint32_t resets, uint32_t used);

// What the player model needs to know of the tables to rebuild its counts.
struct RemainingEntryLookups {
    std::function<int64_t(uint32_t raidId)> stageEntriesPerDay;
    // Entries per reset of an activity; none when the activity has no table row.
    std::function<std::optional<int64_t>(uint32_t activityId)> activityEntriesPerReset;
    bool vipWaivesCooldown = false;  // the player's VIP row has a positive no-cooldown value
    int64_t vipHeroChallengeResets = 0;
};

struct ActivityCounts {
    uint32_t cooldownStart = 0;
    uint32_t resets = 0;
    int64_t remaining = 0;
};

struct RemainingEntryTables {
    std::map<uint32_t, int64_t> perStage;
    std::map<uint32_t, ActivityCounts> perActivity;
};

// The day's remaining entries from a notice with result 0, built from nothing: elite stages
// (not limited at 0), activities (never below 0; the hero challenge and the arena by their own
// rules), boss raids' counts as given, then the further stages where no value is set yet.
RemainingEntryTables rebuildRemainingEntries(const RaidSurpluNotify& notice, const RemainingEntryLookups& tables);

// The occupier the stage detail screen shows: entry 0 of the list (none when the list is
// empty). A job of 0 shows the head of job 1.
struct StageOccupier {
    uint32_t raid = 0;
    uint64_t playerid = 0;
    std::string name;
    uint32_t hurt = 0;
    uint32_t job = 1;
    uint32_t level = 0;
    uint32_t viplevel = 0;
};
std::optional<StageOccupier> firstOccupier(const RaidOccupyListAnswer& answer);

// The occupier a reward answer names; none when its `playerid` is 0 (the kept one stays).
std::optional<StageOccupier> occupierFromReward(const RaidGetRewardAnswer& answer);

// Stage records: every listed stage's grade replaces the kept one, unlisted stages stay. The
// stage reached last is the last entry's raid id, 1000 for an empty list.
void applyRaidRecords(const RaidRecordAnswer& answer, std::map<uint32_t, uint32_t>& grades);
uint32_t lastStageReached(const RaidRecordAnswer& answer);

// A chapter's star bar: filled to star / total of 320 points, its light hidden from 18 stars.
float chapterStarBarWidth(uint32_t star, uint32_t total);
inline bool chapterStarBarLit(uint32_t star) { return star < 18; }

// Sweep results: one row per round swept, the round's reward (null when the list is short)
// and its critical marker; rows end where both lists do, whatever `times` claims.
struct SweepRow {
    const RewardData* reward;
    bool critical;
};
std::vector<SweepRow> sweepRows(const RaidSweepAnswer& answer);
// The analytics name of a finished sweep: one round or several.
const char* sweepEventName(uint32_t times);

// The hero challenge shows the stages up to the end of the current group of three (the stage
// after those passed), at most 15.
uint32_t heroStagesVisible(uint32_t stagesPassed);
