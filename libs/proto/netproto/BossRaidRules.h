#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BossRaidInfoAnswer;
class BossRaidRankAnswer;

// Times here are seconds of the server clock shifted to the game's zone
// (`getNowTimeSecWithTimezone`): formatted as device-local time they show the game's clock.

// A world boss's start time today: `hms` read as "%d:%d:%d" (hours, minutes, seconds) on the
// local date of `nowTz`. None when the text does not hold three numbers.
std::optional<int64_t> worldBossStartTime(const std::string& hms, int64_t nowTz);

// A world boss counts as open from 300 s before its start S: listed in the latest list of
// kind 1, while its state is not 1; not listed, until S. A list of another kind lists nothing.
bool worldBossOpen(int64_t nowTz, int64_t start, const BossRaidInfoAnswer* latestWorldBossList,
                   uint32_t bossId);

// A player's share of the boss's damage: hurt x 100 / bosshp with two decimals; every share
// reads 0.00 when bosshp is 0. The battle panel puts it in brackets.
enum class ShareStyle { Panel, Window };
std::string damageShareText(uint32_t hurt, uint32_t bosshp, ShareStyle style);

// The enter button waits 60 s after the player last left the boss's raid; while it waits it
// shows "00:%02d" with the seconds left modulo 60. Empty when entering is allowed.
std::string bossEntryDelayText(uint32_t lastLeft, uint64_t now);

// Lines of the battle panel's ranking: the first five, ending before the first line whose
// damage is 0.
int panelRankLines(const BossRaidRankAnswer& answer);

// Summon prices: call 1 with too few items pays for the missing ones, call 2 pays for the
// row's second count; both divide as integers (toward zero). A required count of 0 costs 0.
int64_t summonMissingItemsPrice(int64_t required, int64_t owned, int64_t price);
int64_t summonSecondWayPrice(int64_t price, int64_t secondCount, int64_t required);

// The boss ranking window shows the own line only when `myrank` names the own player, and the
// last-attack line only when its damage is not 0. The battle panel hides the own position
// while the own damage is 0.
bool rankWindowShowsOwnLine(const BossRaidRankAnswer& answer, uint64_t ownId);
bool rankWindowShowsLastAttack(const BossRaidRankAnswer& answer);
bool panelShowsOwnPosition(const BossRaidRankAnswer& answer);

// One boss of the summoned-boss screen. Rows of the summoned-boss table that the answer does
// not list are added as bosses nobody has summoned (state 3, all counts 0).
struct SummonedBoss {
    uint32_t id = 0;
    uint32_t state = 3;
    uint32_t lastLeft = 0;
    uint32_t playerCalls = 0;
    uint32_t joins = 0;
    uint32_t allCalls = 0;
    uint64_t summoner = 0;
    bool summoned() const { return state != 3; }
};
std::vector<SummonedBoss> summonedBosses(const BossRaidInfoAnswer& answer, const std::vector<uint32_t>& tableRows);

// Counts left, never below 0.
inline int64_t summonCountLeft(int64_t limit, int64_t used) { return limit > used ? limit - used : 0; }
