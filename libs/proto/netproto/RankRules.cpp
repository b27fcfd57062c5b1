/*
 * Holds the rules behind leaderboards, champion worship and ranking activities, as free functions
 * without shared state. Parallel answer lists become one struct per column or row, and two pairs
 * of mappings translate between kinds and champions and between activity types and request types.
 * Both leaderboard answers go through one template, so they share the row limit and differ just
 * where the answer id is tested.
 */
#include "RankRules.h"

#include "ParallelColumns.h"
#include "RankData.pb.h"
#include "RankFirstAnswer.pb.h"
#include "RankFirstRequest.pb.h"
#include "RankListAnswer.pb.h"
#include "RankListBaseAnswer.pb.h"
#include "RankMachaiListAnswer.pb.h"
#include "RankSetAnswer.pb.h"

bool isShownPlace(uint32_t place) { return place >= 1 && place <= 5000; }

uint32_t leaderboardValue(int answerId, uint32_t kind, const RankData& entry) {
    return answerId == 138 && kind == 6 ? entry.level() : entry.score();
}

int championForKind(uint32_t kind) {
    if (kind == 1) return 1;
    if (kind == 6) return 3;
    return 2;
}

namespace {
// `firstKind` is the one difference between callers: champion 1 goes out as kind 1 for worship and
// 2 for publishing. Champion 3 is kind 6 and any other champion is 0 in both. A publishing kind
// must not be fed to championForKind, which maps 2 to champion 2.
uint32_t kindOf(int champion, uint32_t firstKind) {
    if (champion == 1) return firstKind;
    if (champion == 3) return 6;
    return 0;
}
}  // namespace

RankFirstRequest makeWorshipRequest(int champion) {
    RankFirstRequest r;
    r.set_type(kindOf(champion, 1));
    r.set_num(0);
    r.set_grade(0);
    return r;
}

RankFirstRequest makePublishRequest(int champion, uint32_t grade) {
    RankFirstRequest r;
    r.set_type(kindOf(champion, 2));
    // Publishing names the champion here as well, whereas a worship request sends 0 in this field.
    r.set_num(champion);
    r.set_grade(grade);
    return r;
}

std::vector<ChampionColumn> readChampions(const RankListBaseAnswer& a) {
    std::vector<ChampionColumn> out;
    // The type list sets the number of columns; the other lists are read at the same index.
    for (int i = 0; i < a.type_size(); ++i) {
        ChampionColumn c;
        c.kind = a.type(i);
        c.worship = cellAt(a.worship(), i);
        // The pointer refers to a record inside the answer, so the columns must not be used after
        // the answer is gone.
        c.record = i < a.data_size() ? &a.data(i) : nullptr;
        c.ts = cellAt(a.ts(), i);
        c.flag = cellAt(a.flag(), i);
        c.diamond = cellAt(a.diamond(), i);
        c.receivediamond = cellAt(a.receivediamond(), i);
        c.earndiamond = cellAt(a.earndiamond(), i);
        out.push_back(c);
    }
    return out;
}

uint32_t worshipCooldownLeft(uint32_t ts, uint64_t now, uint32_t cooldownSeconds) {
    if (ts == 0) return 0;
    // The sum is 64 bits wide so a late timestamp cannot wrap. With ts 1000 and a cooldown of 600,
    // 400 seconds are left at 1200 and none at 1600.
    uint64_t end = uint64_t(ts) + cooldownSeconds;
    return now < end ? uint32_t(end - now) : 0;
}

int rankSetRequestType(int activityType) {
    if (activityType >= 17 && activityType <= 29) return activityType - 17;
    // The second range continues where the first ends: type 29 gives 12, 45 gives 13 and 57 gives
    // 25.
    if (activityType >= 45 && activityType <= 57) return activityType - 45 + 13;
    return -1;
}

int rankSetActivityType(uint32_t answerType) {
    if (answerType <= 12) return int(answerType) + 17;
    if (answerType <= 25) return int(answerType) - 13 + 45;
    // The fallback equals the result for answer type 0, so a caller cannot tell the two apart.
    return 17;
}

namespace {
std::time_t localTime(uint32_t year, uint32_t month, uint32_t day, int h, int m, int s) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, hence the two subtractions.
    t.tm_year = int(year) - 1900;
    t.tm_mon = int(month) - 1;
    t.tm_mday = int(day);
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    // A negative value makes mktime work out whether daylight saving applies on that date; a fixed
    // 0 or 1 could shift the result by an hour.
    t.tm_isdst = -1;
    return std::mktime(&t);
}
}  // namespace

bool rankActivityRunning(const RankSetAnswer& a, std::time_t now) {
    std::time_t start = localTime(a.startyear(), a.startmonth(), a.startday(), 0, 0, 0);
    std::time_t end = localTime(a.endyear(), a.endmonth(), a.endday(), 23, 59, 59);
    // Both ends count, so the last second of the end day still belongs to the activity.
    return now >= start && now <= end;
}

std::vector<std::pair<uint32_t, uint32_t>> worshipRewardItems(const RankFirstAnswer& a) {
    return idsWithCounts(a.rewardid(), a.rewardnum());
}

std::vector<std::pair<uint32_t, uint32_t>> tierItems(const RankSetEntry& t) { return idsWithCounts(t.itemid(), t.itemnum()); }

bool tierIsOnePlace(const RankSetEntry& t) { return t.paiminged() <= t.paimingst(); }

namespace {
template <class Answer>
std::vector<LeaderboardRow> rowsOf(const Answer& a, int answerId, uint32_t kind) {
    std::vector<LeaderboardRow> rows;
    for (int i = 0; i < a.data_size() && i < kLeaderboardRows; ++i) {
        const RankData& e = a.data(i);
        // The values are matched to the fields of LeaderboardRow by position, so a change of order
        // there must be repeated here. The place comes from the entry's own num, not from its
        // index.
        rows.push_back({e.playerid(), e.name(), e.num(), e.job(), leaderboardValue(answerId, kind, e), e.guildname(),
                        e.avatarid(), answerId == 138 ? e.wingid() : 0u});
    }
    return rows;
}
}  // namespace

std::vector<LeaderboardRow> leaderboardRows(const RankListAnswer& a, uint32_t kind) { return rowsOf(a, 138, kind); }

std::vector<LeaderboardRow> leaderboardRows(const RankMachaiListAnswer& a, uint32_t kind) { return rowsOf(a, 416, kind); }
