#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The leaderboards as the local game server tells them: a rank request (137) is answered
// with 138, or with 416 for a kind the world names, carrying the world's entries and the
// player's own place; a result a test sets goes out with no entries. Nothing is answered until
// the world says so. Safe on any thread.
struct RankWorld {
    struct Entry {
        uint64_t playerid = 0;
        uint32_t num = 0;  // the place shown
        uint32_t score = 0, level = 1, job = 1, avatarid = 0, wingid = 0;
        std::string name, guildname;
    };
    bool answers = false;
    uint32_t result = 0;
    uint32_t ownPlace = 0;
    std::vector<Entry> entries;
    std::set<uint32_t> henchmanKinds;  // kinds answered under 416
};

class RankAnswers : public AreaAnswers<RankWorld> {
public:
    std::vector<Frame> answer(uint16_t requestId, const std::string& body) const;
};
