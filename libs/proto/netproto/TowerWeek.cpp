/*
 * Finds the start of the ranking week from calendar fields and merges tower answers into a
 * per-floor list that grows on demand. Both apply overloads reach their records through floor(),
 * so a state answer and a history answer update the same entries.
 */
#include "TowerWeek.h"

#include <cstdio>
#include <ctime>

#include "ParallelColumns.h"
#include "ThousandTowerGetInfoAnswer.pb.h"
#include "ThousandTowerHistoryRecordAnswer.pb.h"
#include "ThousandTowerRaidRankAnswer.pb.h"

int64_t towerWeekStart(int64_t nowTz) {
    std::time_t t = static_cast<std::time_t>(nowTz);
    std::tm c{};
    localtime_r(&t, &c);
    // tm_wday counts from Sunday as 0: Wednesday (3) gives -172800, two days back.
    int64_t toMonday = c.tm_wday == 0 ? -518400 : 86400 - 86400 * int64_t(c.tm_wday);
    // Removing the time of day leaves midnight, and 18000 adds five hours. Wednesday 10:00:00
    // lands 190800 seconds (53 hours) back, on Monday 05:00.
    const int64_t start = nowTz + toMonday + 18000 - 3600 * int64_t(c.tm_hour) - 60 * int64_t(c.tm_min) - c.tm_sec;
    // Monday before 05:00 still belongs to the week that began the Monday before.
    return start > nowTz ? start - 604800 : start;
}

TowerFloorRecord& TowerFloorRecords::floor(int index) {
    // Growing can move the storage, so a reference from an earlier call must not be kept across
    // this one.
    if (size_t(index) >= floors_.size()) floors_.resize(index + 1);
    return floors_[index];
}

void TowerFloorRecords::apply(const ThousandTowerGetInfoAnswer& a) {
    for (int i = 0; i < a.raidid_size() && i < kMaxFloors; ++i) {
        TowerFloorRecord& r = floor(i);
        r.raidid = a.raidid(i);
        r.floor = cellAt(a.serial_list(), i);
        r.bestScore = cellAt(a.raid_score(), i);
        r.tenSeconds = mergeFloorFlag(r.tenSeconds, cellAt(a.ten_sencond(), i));
        r.continuous = mergeFloorFlag(r.continuous, cellAt(a.continuous(), i));
        r.unharmed = mergeFloorFlag(r.unharmed, cellAt(a.unharmed(), i));
    }
}

void TowerFloorRecords::apply(const ThousandTowerHistoryRecordAnswer& a) {
    for (int i = 0; i < a.serial_num_size() && i < kMaxFloors; ++i) {
        TowerFloorRecord& r = floor(i);
        // raidid is not touched here, so a value from a state answer survives.
        r.floor = a.serial_num(i);
        r.bestScore = cellAt(a.raid_score(), i);
        r.tenSeconds = mergeFloorFlag(r.tenSeconds, cellAt(a.ten_sencond(), i));
        r.continuous = mergeFloorFlag(r.continuous, cellAt(a.continuous(), i));
        r.unharmed = mergeFloorFlag(r.unharmed, cellAt(a.unharmed(), i));
    }
}

std::optional<uint32_t> ownTowerWeekFloors(const ThousandTowerRaidRankAnswer& a, uint64_t ownId) {
    for (int i = 0; i < a.player_id_size(); ++i)
        if (a.player_id(i) == ownId) return cellAt(a.serial_num(), i);
    return std::nullopt;
}

std::string diceFaceImage(uint32_t value) {
    char name[40];
    // The 0 is literal, not padding: 6 gives shaizi_ds_06.png and 12 gives shaizi_ds_012.png.
    std::snprintf(name, sizeof name, "shaizi_ds_0%u.png", value == 0 ? 1u : value);
    return name;
}
