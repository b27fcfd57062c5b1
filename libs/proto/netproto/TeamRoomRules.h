#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class RaidRoomListExAnswer;
class RaidRoomQuickJoinAnswer;
class RaidRoomRecordAnswer;

// A member's entries left of a team copy: bought + free per day - used (not clamped; below 1
// is drawn red).
int64_t teamCopyEntriesLeft(uint32_t freePerDay, uint32_t bought, uint32_t used);

// A room holds 3 places minus the locked ones.
uint32_t roomCapacity(uint32_t lockedPlaces);
bool roomFull(uint32_t members, uint32_t lockedPlaces);

// One room of the room list; the list's row count is the number of team-copy ids.
struct RoomRow {
    uint32_t teamCopy = 0;
    uint64_t leader = 0;
    std::string leaderName;
    uint32_t leaderLevel = 0;
    uint32_t members = 0;
    uint32_t ts = 0;
    uint32_t lockedPlaces = 0;
    uint32_t leaderJob = 0;
    uint64_t uuid = 0;
};

// The rooms of one team copy as the selection screen shows them: newest `ts` first, at most 10.
std::vector<RoomRow> roomsOfTeamCopy(const RaidRoomListExAnswer& answer, uint32_t teamCopy);

// One place of the room from a join answer: entry i of every list, the entry count being the
// number of `pos` elements.
struct RoomPlace {
    uint32_t pos = 0;
    bool locked = false;
    uint64_t member = 0;  // 0: empty
    std::string name;
    uint32_t level = 0;
    uint32_t used = 0;
    uint32_t avatar = 0;
    uint32_t fc = 0;
    bool leader = false;
    uint32_t bought = 0;
    bool ready = false;
};
std::vector<RoomPlace> readRoomPlaces(const RaidRoomQuickJoinAnswer& answer);

// Entries used and bought today per team copy; an answer only changes the copies it names.
struct TeamCopyDay {
    uint32_t used = 0;
    uint32_t bought = 0;
    bool completedBefore = false;
};
void applyTeamCopyRecords(const RaidRoomRecordAnswer& answer, std::map<uint32_t, TeamCopyDay>& copies);
