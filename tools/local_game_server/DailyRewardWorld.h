#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The daily rewards as the local game server keeps them: the status (210 -> 211), today's sign-in
// (212 -> 213: a day more while open and a day is left) and the login-day claim (214 -> 215: a day
// more while open) answer the record after the request, which then closes what it took; when not
// open: 9, nothing moves; a set result refuses all. A sign-in day of a VIP level (its `viplist`
// entry, 0 for none) pays its item twice to a role whose VIP level reaches it. ./run's program
// sets its month. Any thread.
struct DailyRewardWorld {
    uint32_t result = 0;
    uint32_t sign = 0;           // days signed this month
    uint32_t online = 0;         // login-day rewards claimed
    uint32_t signreceive = 0;    // non-zero: today's sign-in still open
    uint32_t onlinereceive = 0;  // non-zero: a day to claim; 7 or more hides the menu's icon
    // One entry per day of the month, day 1 first.
    std::vector<uint32_t> itemid, itemnum, viplist;
    // What each login day's claim gives, day 1 first (a day past the list gives nothing). A
    // sign-in day's item goes into the purse (gold 83300, diamonds 87300) or the bags.
    std::vector<PurseReward> loginDayRewards;
};

class DailyRewardAnswers : public AreaAnswers<DailyRewardWorld> {
public:
    // `vipLevel` is the role's effective VIP level: the greater of its VIP and temporary VIP levels.
    std::vector<Frame> answer(uint16_t requestId, const std::string& body, uint32_t vipLevel = 0) const;
};
