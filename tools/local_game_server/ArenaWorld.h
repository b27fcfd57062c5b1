#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PlayerWorld.h"

// The arena as the local game server tells it: the opponents and places (220 -> 221), a
// challenge (222 -> 223, which counts a try), the fights fought (228 -> 229), a purchase of tries (226 -> 227, five more) and
// the arena's tries and cooldown under the raid-room answers (64 and 66 with flag 4 -> 65 and
// 67; a reset ends the cooldown). Results a test sets go out as they are, and a refused request
// changes nothing. The arena store's shelf (232 -> 233), its refresh for gold (234 -> 235) and a
// purchase for arena coins (236 -> 237, one fewer in stock) answer only the arena's shop (3).
// Safe on any thread.
struct ArenaWorld {
    struct Opponent {
        uint64_t playerid = 0;
        std::string name;
        uint32_t level = 1, score = 0, job = 1, avatar = 1, place = 0;
    };
    uint32_t listResult = 0, rank = 0, highest = 0;
    std::vector<Opponent> opponents;
    // Below 0: a place for each opponent; otherwise only this many places go out.
    int placesSent = -1;
    struct Fight {
        uint32_t timestamp = 0, state = 0, rank = 0;
        std::string name;  // the opponent
        uint32_t level = 1, job = 1;
    };
    uint32_t historyResult = 0;
    std::vector<Fight> history;
    uint32_t triesResult = 0, used = 0, purchases = 0, coolingTime = 0;
    uint32_t challengeResult = 0, buyResult = 0, resetResult = 0;
    // Diamonds a purchase and a cooldown reset take from the player.
    uint32_t buyPrice = 0, resetPrice = 0;
    struct Goods {
        uint32_t id = 0, count = 0;
        uint32_t price = 0;  // arena coins a purchase takes
    };
    std::vector<Goods> shelf;
    uint32_t shelfResult = 0, refreshes = 0, refreshPrice = 0, storeBuyResult = 0;
    // Answers 233 to 237 go out for this shop kind instead (another shop's answer).
    uint32_t shelfFlag = 3;

    // What ./run enters: three opponents, place 120, best 80, no try used, two fights, six goods.
    static ArenaWorld sample();
};

class ArenaAnswers : public AreaAnswers<ArenaWorld> {
public:
    std::vector<Frame> answer(uint16_t requestId, const std::string& body);
    // Whether the request is one of the arena's (64 and 66 only with flag 4).
    static bool handles(uint16_t requestId, const std::string& body);
    // What accepted requests took since the last call: (player attribute, amount).
    std::vector<std::pair<uint32_t, uint32_t>> takeCharges();

private:
    std::vector<std::pair<uint32_t, uint32_t>> m_charges;
};
