/*
 * Turns the parallel lists of the room answers into one record per row and does the arithmetic on
 * places and entries. One list sets the row count of each loop, and cellAt reads the others at the
 * same index. No state is kept here; the day records live in the caller's map.
 */
#include "TeamRoomRules.h"

#include <algorithm>

#include "ParallelColumns.h"
#include "RaidRoomListExAnswer.pb.h"
#include "RaidRoomQuickJoinAnswer.pb.h"
#include "RaidRoomRecordAnswer.pb.h"

int64_t teamCopyEntriesLeft(uint32_t freePerDay, uint32_t bought, uint32_t used) {
    // Widened to 64 bits before the subtraction, so overuse goes negative instead of wrapping: 2
    // free, 1 bought and 5 used give -2.
    return int64_t(bought) + freePerDay - used;
}

// The test comes first because 3 - lockedPlaces would wrap to a huge capacity above 3 locks.
uint32_t roomCapacity(uint32_t lockedPlaces) { return lockedPlaces >= 3 ? 0 : 3 - lockedPlaces; }

// With all three places locked the capacity is 0, so even a room without members counts as full.
bool roomFull(uint32_t members, uint32_t lockedPlaces) { return members >= roomCapacity(lockedPlaces); }

std::vector<RoomRow> roomsOfTeamCopy(const RaidRoomListExAnswer& a, uint32_t teamCopy) {
    std::vector<RoomRow> rooms;
    for (int i = 0; i < a.id_size(); ++i) {
        if (a.id(i) != teamCopy) continue;
        RoomRow r;
        r.teamCopy = a.id(i);
        r.leader = cellAt(a.player_id(), i);
        r.leaderName = cellAt(a.name(), i);
        r.leaderLevel = cellAt(a.lv(), i);
        r.members = cellAt(a.member(), i);
        r.ts = cellAt(a.ts(), i);
        r.lockedPlaces = cellAt(a.locker_num(), i);
        r.leaderJob = cellAt(a.job(), i);
        r.uuid = cellAt(a.uuid(), i);
        rooms.push_back(std::move(r));
    }
    // Sorting comes before the cut, so the ten kept are the newest; equal ts values stay in the
    // answer's order.
    std::stable_sort(rooms.begin(), rooms.end(), [](const RoomRow& x, const RoomRow& y) { return x.ts > y.ts; });
    if (rooms.size() > 10) rooms.resize(10);
    return rooms;
}

std::vector<RoomPlace> readRoomPlaces(const RaidRoomQuickJoinAnswer& a) {
    std::vector<RoomPlace> places;
    for (int i = 0; i < a.pos_size(); ++i) {
        RoomPlace p;
        p.pos = a.pos(i);
        p.locked = cellAt(a.lock(), i) != 0;
        p.member = cellAt(a.player_id(), i);
        p.name = cellAt(a.name(), i);
        p.level = cellAt(a.lv(), i);
        p.used = cellAt(a.count(), i);
        p.avatar = cellAt(a.avat(), i);
        p.fc = cellAt(a.fc(), i);
        p.leader = cellAt(a.captain(), i) != 0;
        p.bought = cellAt(a.buycount(), i);
        p.ready = cellAt(a.state(), i) > 0;
        places.push_back(std::move(p));
    }
    return places;
}

void applyTeamCopyRecords(const RaidRoomRecordAnswer& a, std::map<uint32_t, TeamCopyDay>& copies) {
    for (int i = 0; i < a.team_id_size(); ++i) {
        // Creates the record on first sight; completedBefore is left as it was.
        TeamCopyDay& day = copies[a.team_id(i)];
        day.used = cellAt(a.dekaron_count(), i);
        day.bought = cellAt(a.buy_count(), i);
    }
    for (uint32_t id : a.history_raid()) copies[id].completedBefore = true;
}
