#pragma once
#include <cstdint>
#include <string>
#include <vector>

class FriendListAnswer;

// One player of a friend list. The list travels as parallel columns whose row count is the
// number of player ids; a cell that its column lacks reads as 0 or empty.
struct FriendRow {
    uint64_t playerid = 0;
    std::string name;
    uint32_t fc = 0;
    uint32_t lv = 0;
    uint32_t state = 0;  // 275: 0 online, otherwise the last time online
    uint32_t exp = 0;
    uint32_t powerSend = 0;
    uint32_t powerRecv = 0;
    uint32_t job = 0;
    uint32_t viplevel = 0;
};

std::vector<FriendRow> readFriendRows(const FriendListAnswer& answer);

// The friend list's order: online friends (state 0) first, strongest first; then the others,
// most recently online first (equal times strongest first).
void sortFriends(std::vector<FriendRow>& friends);
