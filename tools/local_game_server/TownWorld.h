#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The town as the local game server tells it: the transfer to another scene (13 -> 14, with
// the result and scene a test sets; unanswered until a test asks for answers) and the other
// players sent once the city is built (the guild asked for in town is GuildWorld.h's). A
// test sets a world of its own; the default one is what ./run enters. Safe on any thread.
struct TownWorld {
    bool answersTransfer = false;
    uint32_t transferResult = 0;
    // The scene the transfer answer names; 0: the scene the request asked for.
    uint32_t transferScene = 0;
    // The transfer to the world boss's gate city leads into its waiting city instead; 0: none.
    uint32_t bossGateScene = 0, bossWaitingScene = 0;
    // The social area's players entering (11) go out right after the mail list's answer
    // (the city area's), once the city has been built.
    bool playersAfterMailList = false;
};

class TownAnswers : public AreaAnswers<TownWorld> {
public:
    std::vector<Frame> answer(uint16_t requestId, const std::string& body) const;
    // Whether the other players are pushed after this request's answer.
    bool pushesPlayersAfter(uint16_t requestId) const;
};
