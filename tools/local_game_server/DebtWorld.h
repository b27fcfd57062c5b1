#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PlayerWorld.h"

// Debt collection as the local game server keeps it: the player's own state (366 -> 367), the
// collectors of a guild or of the quick-plunder list (368 with guild 4294967295 -> 369), the
// finished run's reward (372 -> 373), who plundered it (374 -> 375), the guild's plunders
// (376 -> 377) and the guilds that plundered it (378 -> 379), and one more plunder attempt
// (386 -> 387: on result 0 it counts the purchase and charges its diamonds through the server's
// one purse), a run's start (370 -> 371), the prayer (380 -> 381), the client refresh
// (382 -> 383) and a plunder (384 -> 385). A test sets the answers it needs. Safe on any thread.
struct DebtWorld {
    struct Collector {
        uint64_t playerid = 0;
        std::string name;
        uint32_t machaiid = 0, fightcap = 0, canbehijack = 1, machailv = 1, machaistar = 1, machaiquality = 0;
        uint32_t gold = 0, exp = 0, zhuizhailv = 1, viplv = 0, playerlv = 1, job = 1, guildid = 0;
        std::vector<std::pair<uint32_t, uint32_t>> items;
    };
    struct Plunderer {
        uint64_t playerid = 0;
        std::string name, guildname;
        uint32_t lostgold = 0, time = 0, job = 1, vip = 0, lv = 1, zhuizhailv = 1, machai = 0;
    };
    struct GuildPlunder {
        uint32_t job = 1;
        std::string name;
        uint32_t donate = 0;
    };
    struct PlunderingGuild {
        uint32_t guildid = 0;
        std::string name;
        uint32_t count = 0;
    };

    uint32_t stateResult = 0, rewardResult = 0, buyResult = 0;
    uint32_t caishen = 0, collecting = 0, level = 1, runsLeft = 3, attemptsLeft = 5, bought = 0, starttime = 0,
             freeRefreshes = 1;
    std::vector<uint32_t> used;
    std::vector<Collector> collectors;  // of every guild; the quick-plunder list holds the plunderable ones
    // The reward of a finished run.
    std::vector<uint32_t> rewardMachai;
    uint32_t rewardGold = 0, rewardExp = 0, plunderedTimes = 0;
    std::vector<std::pair<uint32_t, uint32_t>> rewardItems;
    std::vector<Plunderer> plunderers;
    std::vector<GuildPlunder> guildPlunders;
    std::vector<PlunderingGuild> plunderingGuilds;
    uint32_t buyPrice = 0;  // diamonds one attempt takes
    // A run's start: on result 0 the henchman goes out and a run is used.
    uint32_t startResult = 0;
    // The prayer: on result 0 the run is prayed for.
    uint32_t prayResult = 0;
    // The refresh: on result 0 the client becomes `refreshedLevel` (0: one level up, at most 5)
    // and a free refresh is used while any is left.
    uint32_t refreshResult = 0, refreshedLevel = 0;
    // A plunder's outcome (1 won, 0 lost, else a refusal). A fighter id 0 is the one sent
    // (the attacker) or the target's collecting henchman (the defender); results 0 and 1 use
    // an attempt and mark the henchman as having plundered.
    struct Fighter {
        uint32_t id = 0, attack = 10, defence = 5, hp = 120;
    };
    uint32_t hijackResult = 1, hijackGold = 0, hijackExp = 0;
    Fighter hijackFighter, hijackDefender;
    std::vector<uint32_t> hijackItemIds, hijackItemCounts;  // sent as they are, of any lengths
    std::vector<std::pair<uint32_t, uint32_t>> charges;  // (attribute, amount) not yet taken
};

class DebtAnswers : public AreaAnswers<DebtWorld> {
public:
    std::vector<Frame> answer(uint16_t requestId, const std::string& body);
    // The purse charges of the purchases answered since the last call.
    std::vector<std::pair<uint32_t, uint32_t>> takeCharges();
};
