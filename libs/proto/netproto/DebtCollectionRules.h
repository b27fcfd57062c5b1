#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Debt collection and plunder, as the screens derive them from the messages.

// A `guildid` of all 32 bits set asks for (and marks) the quick-plunder list.
constexpr uint32_t kQuickPlunderList = 4294967295u;

// State of the player's run: 1 none (no henchman on a run), 2 going, 3 finished. A start time
// later than now counts as going.
int debtRunState(uint32_t runMachai, uint32_t starttime, uint64_t now, uint32_t duration);
// Seconds left of a going run (may exceed the duration when the start lies ahead).
int64_t debtRunSecondsLeft(uint32_t starttime, uint64_t now, uint32_t duration);
// "%02d:%02d": whole minutes and the seconds left over.
std::string debtCountdownText(int64_t seconds);

// What a run loses to plunders: per plunder, add amount x rate / 100 in single precision and
// cut the sum to an integer.
int64_t plunderLoss(uint32_t amount, float ratePercent, uint32_t plunders);

// Whole days of server time between a plunder and now (0: today).
int64_t plunderDaysAgo(uint32_t time, uint64_t now);

class MyBeHijackListAnswer;
class HijackData;
class ZhuizhaiRewardAnswer;

// One plunderer of a finished run as the finish screen lists it. Every row carries what one
// plunder took of the run's second item (0 when the run brought fewer than two).
struct DebtPlunderRow {
    uint32_t vip = 0;
    std::string name;
    int64_t lostItems = 0;
    uint32_t lostGold = 0;
};

// The reward of a finished run as the finish screen shows it. Prayed for: unreduced. Otherwise
// the gold and every item count lose the plunder share once per plunder, except items that are
// some debt level's first reward item (`protectedItems`), which are shown in full. Experience
// is never reduced. `plunderers` are the first plunder records in answer order, at most one
// per plunder, listed whether prayed for or not.
struct ShownDebtReward {
    int64_t gold = 0;
    uint32_t exp = 0;
    std::vector<std::pair<uint32_t, int64_t>> items;
    std::vector<DebtPlunderRow> plunderers;
};
ShownDebtReward shownDebtReward(const ZhuizhaiRewardAnswer& reward, const MyBeHijackListAnswer& records,
                                bool prayed, float ratePercent, const std::set<uint32_t>& protectedItems);

// Plunder records, newest first.
std::vector<const HijackData*> plundersNewestFirst(const MyBeHijackListAnswer& records);
