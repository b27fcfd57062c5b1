#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The ends of the arena, guild-boss and pet-dealer fights as the local game server answers
// them: the arena outcome (224 -> 225, then the rank notice 238), the guild boss's remaining
// HP (790 -> 791) and the pet dealer's (738 -> 739); and two notices it pushes on request,
// the scrolling notice (348) and the stage the player occupies (395). Safe on any thread.
struct SettlementWorld {
    struct Item {
        uint32_t id, count;
    };
    struct Notice {
        bool hasId;
        uint32_t id;
        std::vector<std::string> params;
        uint32_t itemId;  // the entry's item when it has no id
    };

    // 238. An arena fight pays its coins at its first 224 only; the next challenge (222) granted
    // is a fight to pay again.
    uint32_t rankResult = 0;
    bool arenaFightPaid = false;
    uint32_t rank = 120, highest = 0;
    // 791
    uint32_t guildResult = 0;
    uint32_t guildDonate = 30, guildScore = 500;
    // 739
    uint32_t petResult = 0;
    uint32_t petExp = 200, petGold = 150, petRenown = 0, petGuildCoin = 12;
    std::vector<Item> petDrops = {{70010, 2}, {105001, 1}};
    // 348
    uint32_t noticeResult = 0;
    std::vector<Notice> notices = {{true, 1802, {"Ragnar", "5", "分钟"}, 0}};
    // 395
    uint32_t occupyResult = 0;
    uint32_t occupiedRaid = 0;
};

// The arena's coins for the fight (by the sample tables, as its window reckons them) and the pet
// dealer's gold, experience, renown and drops are paid into the purse and the bags with their
// answers; the dealer's guild coins go to the guild, which keeps them.
class SettlementAnswers : public AreaAnswers<SettlementWorld> {
public:
    std::vector<Frame> answer(uint16_t requestId, const std::string& body);
    // A granted arena challenge: its fight's end pays.
    void arenaFightStarted();
    // The guild coins the answers since the last call paid.
    uint32_t takeGuildCoins();
    // The body of a notice this area pushes (348, 395); false for another id.
    bool notice(uint16_t id, std::string& body) const;

private:
    uint32_t m_guildCoins = 0;
};
