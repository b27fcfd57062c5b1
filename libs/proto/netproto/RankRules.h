#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

class PlayerBaseInfo;
class RankData;
class RankFirstAnswer;
class RankFirstRequest;
class RankListAnswer;
class RankListBaseAnswer;
class RankMachaiListAnswer;
class RankSetAnswer;
class RankSetEntry;

// A place of 1 to 5000 is shown; any other value shows the unranked mark.
bool isShownPlace(uint32_t place);

// Leaderboards show at most the first 30 entries.
constexpr int kLeaderboardRows = 30;

// The value a leaderboard row shows: the level for kind 6 under 138, otherwise the score.
uint32_t leaderboardValue(int answerId, uint32_t kind, const RankData& entry);

// Champion of a worship column by its leaderboard kind: 1 -> champion 1, 6 -> champion 3,
// anything else -> champion 2.
int championForKind(uint32_t kind);

// Worship (656) and award publishing (658) name the champion by different kinds.
RankFirstRequest makeWorshipRequest(int champion);
RankFirstRequest makePublishRequest(int champion, uint32_t grade);

// One champion column of the worship data; `record` is null when the column lacks it.
struct ChampionColumn {
    uint32_t kind = 0;
    uint32_t worship = 0;
    const PlayerBaseInfo* record = nullptr;
    uint32_t ts = 0;
    uint32_t flag = 0;
    uint32_t diamond = 0;
    uint32_t receivediamond = 0;
    uint32_t earndiamond = 0;
};
std::vector<ChampionColumn> readChampions(const RankListBaseAnswer& answer);

// Seconds of worship cooldown left: last worship `ts` (0 never) plus the slot's cooldown.
uint32_t worshipCooldownLeft(uint32_t ts, uint64_t now, uint32_t cooldownSeconds);

// Ranking activities: activity types 17..29 and 45..57 ask with 0..12 and 13..25 (-1: none);
// an answer's type maps back, any larger value to 17.
int rankSetRequestType(int activityType);
int rankSetActivityType(uint32_t answerType);

// An activity runs from 00:00:00 local time on its start day to 23:59:59 on its end day.
bool rankActivityRunning(const RankSetAnswer& settings, std::time_t now);

// The worship reward's items and a ranking tier's items, one pair per item id.
std::vector<std::pair<uint32_t, uint32_t>> worshipRewardItems(const RankFirstAnswer& answer);
std::vector<std::pair<uint32_t, uint32_t>> tierItems(const RankSetEntry& tier);
// A tier of one place (caption of a single place) unless its last place is above its first.
bool tierIsOnePlace(const RankSetEntry& tier);

// One leaderboard row as the screen shows it: at most the first 30 entries; the wing only
// under 138.
struct LeaderboardRow {
    uint64_t playerid;
    std::string name;
    uint32_t place;
    uint32_t job;
    uint32_t value;
    std::string guildname;
    uint32_t avatarid;
    uint32_t wingid;
};
std::vector<LeaderboardRow> leaderboardRows(const RankListAnswer& answer, uint32_t kind);
std::vector<LeaderboardRow> leaderboardRows(const RankMachaiListAnswer& answer, uint32_t kind);
