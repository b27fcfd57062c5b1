#pragma once
#include <cstdint>
#include <optional>
#include <vector>

class CompetitiveCompleteRequest;
class CompetitiveNumberListAnswer;
class UserInfo;

// The player's arena place as stored: 1 to 5000, any other value 0 (unranked).
uint32_t storedArenaPlace(uint32_t rank);

// The fighter's end-of-fight attributes, in the order the report sends them.
struct ArenaFighterAttrs {
    float maxHp;
    float attack;
    float defence;
    float dodge;
    float crit;
};

// The outcome of an arena fight (224): state 1 won, 0 lost, with attributes 1, 2, 3, 7, 8.
CompetitiveCompleteRequest makeArenaOutcome(bool won, const ArenaFighterAttrs& attrs);

// The hero challenge's opponent: entry `index` of the list, its full 64-bit id (the id is
// sent back in 267 and kept for a restart). None when the index is outside the list.
std::optional<uint64_t> heroOpponentId(const CompetitiveNumberListAnswer& answer, int index);

// History row marks by `state`: 0 won and rose, 1 won, 2 lost and fell, 3 lost.
struct ArenaHistoryMarks {
    bool won;
    int placeMove;  // +1 up, -1 down, 0 unchanged
    bool showsPlace;
};
ArenaHistoryMarks arenaHistoryMarks(uint32_t state);

// The arena screen's opponents: at most three, each with its place (0 when the place list is
// short).
struct ArenaOpponent {
    const UserInfo* info;
    uint32_t place;
};
std::vector<ArenaOpponent> arenaOpponents(const CompetitiveNumberListAnswer& answer);
