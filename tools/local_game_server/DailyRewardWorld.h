#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The daily rewards as the local game server tells them: the status asked for (210 -> 211),
// today's sign-in (212 -> 213) and the next login-day claim (214 -> 215) are all answered
// with the one status record a test sets; signing in or claiming changes nothing in it. The
// default record is what ./run sees. Safe on any thread.
struct DailyRewardWorld {
    uint32_t result = 0;
    uint32_t sign = 0;           // days signed this month
    uint32_t online = 0;         // login-day rewards claimed
    uint32_t signreceive = 0;    // non-zero: today's sign-in still open
    uint32_t onlinereceive = 0;  // 7 or more: the pop-out menu hides its login-reward icon
    // One entry per day of the month, day 1 first.
    std::vector<uint32_t> itemid, itemnum, viplist;
};

class DailyRewardAnswers : public AreaAnswers<DailyRewardWorld> {
public:
    std::vector<Frame> answer(uint16_t requestId, const std::string& body) const;
};
