#pragma once
#include <cstdint>
#include <string>

namespace fightNS {

// One team copy of the catalogue: its row of the team-copy table and today's records.
struct TeamScoreData {
    int32_t mapId = 0;
    int32_t serialNum = 0;  // the row's id, carried by every request about the copy
    int32_t usedTimes = 0;
    int32_t buyTimes = 0;
    int32_t completed = 0;
    int32_t freeTimes = 0;

    // Bought + free - used; below 1 nothing is left (it may go negative).
    int32_t timesLeft() const { return buyTimes + freeTimes - usedTimes; }
};

// One open room of the room list.
struct RoomData {
    uint64_t playerId = 0;
    std::string name;
    int32_t teamCopyId = 0;
    int32_t job = 0;
    int32_t level = 0;
    int32_t members = 0;
    uint32_t ts = 0;
    int32_t lockedSeats = 0;
    uint64_t roomId = 0;

    // Sorting ascending puts the newest stamp first.
    bool operator<(const RoomData& other) const { return ts > other.ts; }
};

}  // namespace fightNS
