/*
 * Works out what activity screens show from the server's messages and configuration rows. The
 * functions keep no state: results follow from the arguments, and for dates also from the device's
 * time zone. Amounts are clamped or computed in 64 bits where 32 could overflow. Several results
 * are pointers into the message passed in, so that message must outlive them and stay unchanged.
 */
#include "ActivityRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CaishenjiadaoRewardNotify.pb.h"
#include "CaishenjiadaoSetAnswer.pb.h"
#include "DanbichongzhiSetEntry.pb.h"
#include "GetActRateSetAnswer.pb.h"
#include "HuodesuipianInfoAnswer.pb.h"
#include "HuodesuipianSetEntry.pb.h"
#include "MachaiShengxingriInfoAnswer.pb.h"
#include "MachaiShengxingriSetAnswer.pb.h"
#include "QuestListAnswer.pb.h"
#include "ServerTextFormat.h"
#include "TiantianyouliInfoAnswer.pb.h"
#include "TiantianyouliSetEntry.pb.h"

namespace {

bool isCalendarDate(uint32_t y, uint32_t m, uint32_t d) { return y >= 1970 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= 31; }

int64_t localTime(uint32_t y, uint32_t m, uint32_t d, int hour, int minute, int second) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0.
    t.tm_year = static_cast<int>(y) - 1900;
    t.tm_mon = static_cast<int>(m) - 1;
    t.tm_mday = static_cast<int>(d);
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // With -1 mktime itself decides whether daylight saving applies on that date, so midnight
    // stays midnight in summer and winter.
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
}

bool listed(const U32List& list, uint32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

std::string number(uint32_t v) { return std::to_string(v); }

}  // namespace

DayWindow activityDays(uint32_t startYear, uint32_t startMonth, uint32_t startDay, uint32_t endYear,
                       uint32_t endMonth, uint32_t endDay) {
    // One bad date is enough for the default window, 0 to -1, which contains no time at all.
    if (!isCalendarDate(startYear, startMonth, startDay) || !isCalendarDate(endYear, endMonth, endDay)) return {};
    return {localTime(startYear, startMonth, startDay, 0, 0, 0), localTime(endYear, endMonth, endDay, 23, 59, 59)};
}

double actRateFor(const GetActRateSetAnswer& rates, uint32_t type, int64_t now) {
    for (const ActRateSetEntry& e : rates.entry()) {
        if (e.type() != type) continue;
        return activityDaysOf(e).contains(now) ? e.rate() : 1.0;
    }
    return 1.0;
}

uint32_t ratedAmount(double rate, uint32_t amount) {
    // A rate of 1.5 on 7 gives 10.5 and so 10.
    const double v = std::trunc(rate * static_cast<double>(amount));
    if (!(v > 0)) return 0;  // also NaN
    // Converting a double beyond the range of uint32_t is undefined, so the limit is applied
    // before the cast.
    if (v >= static_cast<double>(std::numeric_limits<uint32_t>::max())) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(v);
}

uint32_t wholeRate(double rate) { return ratedAmount(rate, 1); }

RewardRowState rewardRowState(uint32_t rowId, const U32List& claimable, const U32List& received) {
    if (listed(claimable, rowId)) return RewardRowState::Claimable;
    if (listed(received, rowId)) return RewardRowState::Claimed;
    return RewardRowState::OutOfReach;
}

RewardRowState fragmentRowState(const HuodesuipianSetEntry& row, const HuodesuipianInfoAnswer& info) {
    if (listed(info.receivedid(), row.id())) return RewardRowState::Claimed;
    for (const SuipianPieces& p : info.pieces()) {
        // Reaching the needed number exactly is enough: with 10 pieces needed, 10 is claimable and
        // 9 is out of reach.
        if (p.id() == row.id()) return p.num() >= row.piecesnum() ? RewardRowState::Claimable : RewardRowState::OutOfReach;
    }
    return RewardRowState::OutOfReach;
}

std::optional<uint32_t> dailyGiftCurrentRow(const TiantianyouliInfoAnswer& info) {
    if (listed(info.avaliableid(), info.curid()) || listed(info.receivedid(), info.curid())) return info.curid();
    // An optional keeps "no id yet" apart from an id of 0. With curid 4, claimable 2 and received
    // 1 and 3, the answer is 3.
    std::optional<uint32_t> largest;
    for (const U32List* list : {&info.avaliableid(), &info.receivedid()}) {
        for (uint32_t id : *list) {
            if (!largest || id > *largest) largest = id;
        }
    }
    return largest;
}

uint32_t singleRechargeQuota(const DanbichongzhiSetEntry& row, const std::string& platform) {
    // Just the exact name "default" selects quota2; other platform names, the empty one included,
    // take quota1.
    return platform == "default" ? row.quota2() : row.quota1();
}

std::string singleRechargeTitle(const DanbichongzhiSetEntry& row, const std::string& platform) {
    // The number in the title comes from singleRechargeQuota, so the text and the quota for a
    // platform cannot differ.
    return fillPattern(row.desc(), {number(singleRechargeQuota(row, platform))}, kRowTitleCapacity);
}

std::string dailyGiftTitle(const TiantianyouliSetEntry& row) {
    return fillPattern(row.desc(), {number(row.days()), number(row.quota())}, kRowTitleCapacity);
}

std::string rechargeRowTitle(const TiantianyouliSetEntry& row) {
    return fillPattern(row.desc(), {number(row.quota())}, kRowTitleCapacity);
}

std::string fragmentRowTitle(const HuodesuipianSetEntry& row, const std::string& pieceName) {
    return fillPattern(row.desc(), {pieceName, number(row.piecesnum())}, kRowTitleCapacity);
}

const MachaiShengxingriRewardSetEntry* starUpRewardsFor(const MachaiShengxingriSetAnswer& config, uint32_t starLevel) {
    for (const MachaiShengxingriRewardSetEntry& e : config.rewardentry()) {
        // The result points into config, and a later record of the same level is not reached.
        if (e.level() == starLevel) return &e;
    }
    return nullptr;
}

std::vector<StarUpDayRow> starUpDayRows(const MachaiShengxingriSetAnswer& config, const MachaiShengxingriInfoAnswer& info) {
    std::vector<StarUpDayRow> rows;
    const MachaiShengxingriRewardSetEntry* rewards = starUpRewardsFor(config, info.star_level());
    if (rewards == nullptr) return rows;
    // Five counts and three states give three rows, so neither list is read past its end.
    const int n = std::min({rewards->num_size(), info.state_size(), 4});
    for (int i = 0; i < n; ++i) rows.push_back({static_cast<uint32_t>(i), rewards->num(i), info.state(i)});
    return rows;
}

WorshipChoice chooseWorshipRow(const CaishenjiadaoSetAnswer& config, uint32_t made, uint32_t vipLevel) {
    WorshipChoice choice;
    uint32_t most = 0;
    for (const CaishenjiadaoSetEntry& e : config.data()) {
        // The largest count is taken over the rows of every VIP level, not just the matching ones.
        most = std::max(most, e.times());
        // The sum is made in 64 bits, so the largest 32-bit count does not wrap to 0 and match a
        // row with times 0. After 2 worships at VIP 3 the row with times 3 and vip 3 is chosen.
        if (static_cast<uint64_t>(e.times()) == static_cast<uint64_t>(made) + 1 && e.vip() == vipLevel) choice.row = &e;
    }
    // This cannot go below 0: a matching row has times made + 1, and most is at least that. With a
    // largest count of 10 and 2 made, 8 are left.
    if (choice.row != nullptr) choice.remaining = most - made;
    return choice;
}

uint32_t worshipDiamondsWon(float multiplier, uint32_t price) {
    const float won = multiplier * static_cast<float>(price);
    if (!(won > 0.0f)) return 0;
    // The limit is 2 to the power 32, which a float holds exactly, unlike the largest uint32_t.
    // The test before it turns NaN, zero and negative products into 0.
    if (won >= 4294967296.0f) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(won);
}

bool worshipRecorded(const CaishenjiadaoRewardNotify& notice) { return notice.rate() >= 1.5f; }

// Whole-number division: a cost of 99 gives 19.
uint32_t carnivalConfirmShare(uint32_t cost) { return cost / 5; }

uint32_t carnivalHappyPage(size_t claimed, size_t rewards) {
    if (claimed == 0) return 0;
    size_t page = claimed / 4;
    // Once everything is claimed the page steps back, so the view does not move past the end: 12
    // of 12 gives 3 and then 2, while 5 of 12 stays on page 1.
    if (claimed >= rewards && page > 0) --page;
    return static_cast<uint32_t>(page);
}

std::vector<const QuestData*> listedQuests(const QuestListAnswer& answer) {
    std::vector<const QuestData*> quests;
    for (const QuestData& q : answer.questentry()) {
        if (q.id() != kHiddenQuestId) quests.push_back(&q);
    }
    return quests;
}

std::vector<const QuestData*> questScreenOrder(const QuestListAnswer& answer) {
    std::vector<const QuestData*> quests = listedQuests(answer);
    // The stable form keeps list order within both groups: states 1, 2, 0, 2 become 2, 2, 1, 0.
    std::stable_partition(quests.begin(), quests.end(), [](const QuestData* q) { return q->state() == 2; });
    return quests;
}

uint32_t loginRewardPage(uint32_t online) {
    uint32_t page = online / 7;
    // Day 27 gives page 3; day 28 would open page 4 and is held on page 3.
    if (online > 27 && page > 0) --page;
    return page;
}

uint32_t remainingAttempts(uint32_t perReset, uint32_t resetCount, uint32_t used) {
    // In 64 bits the product cannot overflow. With 5 attempts per reset, 2 resets and 4 used, 15 -
    // 4 leaves 11.
    const uint64_t total = static_cast<uint64_t>(perReset) * (static_cast<uint64_t>(resetCount) + 1);
    // Tested before the subtraction, which would wrap if more were used than granted.
    if (total <= used) return 0;
    return static_cast<uint32_t>(std::min<uint64_t>(total - used, std::numeric_limits<uint32_t>::max()));
}
