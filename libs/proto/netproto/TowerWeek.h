#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ThousandTowerGetInfoAnswer;
class ThousandTowerHistoryRecordAnswer;
class ThousandTowerRaidRankAnswer;

// The tower's ranking week, in the game's zone (`getNowTimeSecWithTimezone` seconds, whose
// device-local calendar fields are the game's clock). A week starts at 05:00 on the Monday of
// the Monday-to-Sunday week that holds T; on a Sunday that is six days before. Between Monday
// 00:00 and 05:00 it is the Monday before: a week start is never ahead of T.
int64_t towerWeekStart(int64_t nowTz);

// The same week start on the server's clock (plain epoch seconds, the scale of a claim's `ts`),
// given the game's shifted clock and the epoch clock of the same moment.
inline int64_t towerWeekStartEpoch(int64_t nowTz, int64_t nowEpoch) { return towerWeekStart(nowTz) - (nowTz - nowEpoch); }

// The previous week's reward counts as claimed when the last claim is after the week start (both
// in one scale: epoch seconds from towerWeekStartEpoch for a server's `ts`).
inline bool towerRewardClaimed(uint32_t lastClaim, int64_t weekStart) { return int64_t(lastClaim) > weekStart; }

// Seconds until the next week's start.
inline int64_t secondsUntilNextTowerWeek(int64_t nowTz, int64_t weekStart) { return weekStart + 604800 - nowTz; }

// A floor's bonus flag from an answer replaces the kept one only when it is set.
inline uint32_t mergeFloorFlag(uint32_t kept, uint32_t incoming) { return incoming != 0 ? incoming : kept; }

// The main screen's per-floor records, at most 150 (later entries are ignored). Element i of
// an answer's lists is floor i + 1: floor number and best score always overwrite (the raid id
// too, from the tower state), each bonus flag only when set.
struct TowerFloorRecord {
    uint32_t raidid = 0;
    uint32_t floor = 0;
    uint32_t bestScore = 0;
    uint32_t tenSeconds = 0;
    uint32_t continuous = 0;
    uint32_t unharmed = 0;
};
class TowerFloorRecords {
public:
    static constexpr int kMaxFloors = 150;
    void apply(const ThousandTowerGetInfoAnswer& state);
    void apply(const ThousandTowerHistoryRecordAnswer& history);
    const std::vector<TowerFloorRecord>& floors() const { return floors_; }

private:
    TowerFloorRecord& floor(int index);
    std::vector<TowerFloorRecord> floors_;
};

// The week's floor count from the ranking's own line; none when the player is not listed.
std::optional<uint32_t> ownTowerWeekFloors(const ThousandTowerRaidRankAnswer& ranking, uint64_t ownId);

// The dice pass shows the rolled face ("shaizi_ds_0%d.png"), the face of 1 for a value of 0.
std::string diceFaceImage(uint32_t value);
