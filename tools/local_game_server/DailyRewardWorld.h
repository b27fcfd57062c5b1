#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The daily rewards as the local game server keeps them: the status (210 -> 211), today's sign-in
// (212 -> 213: a day more while open and a day is left) and the login-day claim (214 -> 215: a day
// more while open) answer the record after the request, which then closes what it took; when not
// open: 9, nothing moves; a set result refuses all. A claimed login day pays the role's job its
// entry of the day's job bundle. A sign-in day of a VIP level (its `viplist` entry, 0 for none)
// pays its item twice to a role whose VIP level reaches it. ./run's program sets its month. Any
// thread.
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
    // Login days whose bundle the role's job chooses, by day from 1: that job's entry comes beside
    // the day's reward.
    std::map<uint32_t, JobBundle> loginDayJobBundles;

    // Fills both from the sample login-day rows: their gold, diamonds, items and bundles (9401
    // whole, 9402 by the role's job).
    void useSampleLoginDays();
};

class DailyRewardAnswers : public AreaAnswers<DailyRewardWorld> {
public:
    // `vipLevel` is the role's effective VIP level: the greater of its VIP and temporary VIP levels.
    // `job` is the role's job, which picks its entry of a login day's job bundle.
    std::vector<Frame> answer(uint16_t requestId, const std::string& body, uint32_t vipLevel = 0, uint32_t job = 0) const;
};
