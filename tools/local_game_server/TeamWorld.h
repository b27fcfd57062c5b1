#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The team copies as the local game server keeps them: the open rooms (662 -> 663), today's
// records (676 -> 677), creating a room (660 -> 661, which opens the player's own room at the
// head of the list), joining one (664 -> 665: the world's seats on result 0, or 53 full, 54
// gone) and buying a try (690 -> 691, which counts the purchase and charges its diamonds
// through the server's one purse), the owner's start (669 -> 670, then 77), kick (671 -> 672) and invitations (666 -> 667).
// A test sets the answers it needs. Safe on any thread.
struct TeamWorld {
    struct Room {
        uint32_t copy = 1;
        uint64_t leader = 0;
        std::string name;
        uint32_t level = 1, members = 1, ts = 0, locked = 0, job = 1;
        uint64_t uuid = 0;
    };
    struct Record {
        uint32_t copy = 1, used = 0, bought = 0;
    };
    struct Seat {
        uint32_t pos = 0, lock = 0;
        uint64_t player = 0;
        std::string name;
        uint32_t level = 1, avatar = 1, used = 0, bought = 0, fc = 0, captain = 0, state = 0, job = 1;
    };

    uint32_t listResult = 0, recordResult = 0, createResult = 0, joinResult = 0, buyResult = 0;
    uint32_t startResult = 0, kickResult = 0, inviteResult = 0;
    std::vector<uint64_t> invited;  // every player id of the invitations (666), in order
    uint32_t startMap = 0;  // not 0: an accepted start (669) is followed by the battle's start (77) on it
    std::vector<Room> rooms;
    std::vector<Record> records;
    std::vector<uint32_t> history;
    std::vector<Seat> seats;       // a successful join's room
    uint32_t buyPrice = 0;         // diamonds a purchase takes
    uint64_t ownId = 0;            // the creator of the rooms 660 opens
    uint64_t nextUuid = 90001;
    std::vector<std::pair<uint32_t, uint32_t>> charges;  // (attribute, amount) not yet taken
};

class TeamAnswers : public AreaAnswers<TeamWorld> {
public:
    std::vector<Frame> answer(uint16_t requestId, const std::string& body);
    // The purse charges of the purchases answered since the last call.
    std::vector<std::pair<uint32_t, uint32_t>> takeCharges();
};
