#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "ItemListReaders.h"

class CaishenjiadaoRewardNotify;
class CaishenjiadaoSetAnswer;
class CaishenjiadaoSetEntry;
class DanbichongzhiSetEntry;
class GetActRateSetAnswer;
class HuodesuipianInfoAnswer;
class HuodesuipianSetEntry;
class MachaiShengxingriInfoAnswer;
class MachaiShengxingriRewardSetEntry;
class MachaiShengxingriSetAnswer;
class QuestData;
class QuestListAnswer;
class TiantianyouliInfoAnswer;
class TiantianyouliSetEntry;

// How the activity messages are read: date windows, rates, reward rows and their titles, the
// god of wealth's rows and winnings, the carnival's happy pages. Times are server seconds.

// The days of an activity, from 00:00:00 of the first day to 23:59:59 of the last day, both in
// the device's local time zone and both included. A date that is no calendar date (month 0 or
// 13, day 0 or 32, a year before 1970 or after 9999) gives a window that never runs.
struct DayWindow {
    int64_t first = 0;
    int64_t last = -1;
    bool contains(int64_t now) const { return first <= now && now <= last; }
};
DayWindow activityDays(uint32_t startYear, uint32_t startMonth, uint32_t startDay, uint32_t endYear,
                       uint32_t endMonth, uint32_t endDay);

// Every configuration with dates names them alike.
template <class Config>
DayWindow activityDaysOf(const Config& c) {
    return activityDays(c.startyear(), c.startmonth(), c.startday(), c.endyear(), c.endmonth(), c.endday());
}

// The rate of `type`: the first entry of that type decides alone; its rate while `now` lies in
// its days, 1.0 outside them or when no entry has the type.
double actRateFor(const GetActRateSetAnswer& rates, uint32_t type, int64_t now);
// The whole part of rate x amount (prices and stamina amounts), never below 0.
uint32_t ratedAmount(double rate, uint32_t amount);
// The rate cut to a whole number, the factor of daily-task bonuses (1.5 gives 1).
uint32_t wholeRate(double rate);

// A reward row as a tab shows it: claimable when its id is listed so, else claimed when listed
// as received, else out of reach.
enum class RewardRowState { Claimable, Claimed, OutOfReach };
RewardRowState rewardRowState(uint32_t rowId, const U32List& claimable, const U32List& received);

// Fragment activities work out the claimable rows themselves: the first count entry of the row
// decides, and a received row is claimed whatever its count.
RewardRowState fragmentRowState(const HuodesuipianSetEntry& row, const HuodesuipianInfoAnswer& info);

// The daily gift's current row: `curid` when either list names it, else the largest id of the
// two lists, none when both are empty.
std::optional<uint32_t> dailyGiftCurrentRow(const TiantianyouliInfoAnswer& info);

// Row titles, each filled with the values its activity names and nothing else.
uint32_t singleRechargeQuota(const DanbichongzhiSetEntry& row, const std::string& platform);
std::string singleRechargeTitle(const DanbichongzhiSetEntry& row, const std::string& platform);
std::string dailyGiftTitle(const TiantianyouliSetEntry& row);
std::string rechargeRowTitle(const TiantianyouliSetEntry& row);
std::string fragmentRowTitle(const HuodesuipianSetEntry& row, const std::string& pieceName);

// The further reward items of a configuration row: (itemid[i], itemnum[i]) for every index both
// lists have.
template <class Row>
std::vector<ItemCount> rowExtraItems(const Row& row) {
    return pairItems(row.itemid(), row.itemnum());
}

// Henchman star-up day: the reward counts of a star level (the first record of that level) and
// the rows shown for a state answer, at most four and never more than either list holds.
const MachaiShengxingriRewardSetEntry* starUpRewardsFor(const MachaiShengxingriSetAnswer& config, uint32_t starLevel);
struct StarUpDayRow {
    uint32_t index;
    uint32_t count;
    uint32_t state;
};
std::vector<StarUpDayRow> starUpDayRows(const MachaiShengxingriSetAnswer& config, const MachaiShengxingriInfoAnswer& info);

// God of wealth: the row that prices the next worship after `made` worships for the effective
// VIP level (the last matching row wins), and the worships left (the largest `times` of all rows
// minus `made`; 0 when no row matches).
struct WorshipChoice {
    const CaishenjiadaoSetEntry* row = nullptr;
    uint32_t remaining = 0;
};
WorshipChoice chooseWorshipRow(const CaishenjiadaoSetAnswer& config, uint32_t made, uint32_t vipLevel);
// Diamonds won: multiplier x price in single precision, truncated towards zero.
uint32_t worshipDiamondsWon(float multiplier, uint32_t price);
// Only worships that drew 1.5 or more are recorded.
bool worshipRecorded(const CaishenjiadaoRewardNotify& notice);

// Carnival: the second number of the draw confirmation, and the page of happy rewards shown
// for `claimed` claimed ids out of `rewards` rewards (four to a page).
uint32_t carnivalConfirmShare(uint32_t cost);
uint32_t carnivalHappyPage(size_t claimed, size_t rewards);

// Quests: a list is read without the entries of id 9999; the quest screen shows the quests
// waiting to be turned in (state 2) first, each group in list order.
constexpr uint32_t kHiddenQuestId = 9999;
std::vector<const QuestData*> listedQuests(const QuestListAnswer& answer);
std::vector<const QuestData*> questScreenOrder(const QuestListAnswer& answer);
// The page of the login-day rewards (seven days a page) after `online` claimed days.
uint32_t loginRewardPage(uint32_t online);

// Attempts left of an activity: perReset x (resets + 1) - used, never below 0.
uint32_t remainingAttempts(uint32_t perReset, uint32_t resetCount, uint32_t used);
