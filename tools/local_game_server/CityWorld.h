#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The main city's notices and answers as the local game server tells them: the summoned boss
// (698), the diamond rain (780), the level-up (353, built by the server from the player's
// attributes) and the red-point list (193,
// each type due at once) pushed on demand; the answers
// to the mail list (105 -> 106), taking a mail's attachment (107 -> 108; mail 0: every mail),
// reading a mail (110, no answer), deleting a mail (111 -> 112; mail 0: every mail without an
// attachment to take), the stamina purchase (196 -> 197, after the holdings' 195), the boss raids (601 -> 602,
// of the asked type), the summons (595 -> 596), the boss ranking (607 -> 604 or 608), the tower's last ranking (637 -> 638) and the claim of its award (635 ->
// 636; a claim that succeeds marks the award claimed, stamps it now and pays it; a claim of an
// award already claimed is refused with kTowerAwardClaimed and pays nothing). Taking attachments pays
// their gold, diamonds and items. A test sets a world of its
// own; the default one is what ./run enters. Safe on any thread.
struct CityWorld {
    struct Mail {
        struct Item {
            uint32_t id, count;
        };
        uint64_t id;
        std::string sender, title;
        uint32_t read;
        uint32_t sendTime = 0;
        uint32_t attachState = 0;  // 2: to take
        uint32_t type = 0;         // 1: template mail, worded from send-mail row `templateId`
        uint64_t templateId = 0;
        std::string content;
        uint32_t gold = 0, diamond = 0, power = 0, competitiveGold = 0, dragonSoul = 0;
        std::vector<Item> items;
        std::vector<std::string> argv;
    };
    struct BossRaid {
        uint32_t id, state, timestamp, calls, joins;
        uint32_t allCalls = 0;
        uint64_t summoner = 0;
    };

    uint32_t mailResult = 0;
    uint32_t mailTakeResult = 0;    // 108; 0 marks the taken attachments so
    uint32_t mailDeleteResult = 0;  // 112; 0 removes the mails
    std::vector<Mail> mails;
    uint32_t staminaBuyResult = 0;
    uint32_t bossRaidResult = 0;
    std::vector<BossRaid> bossRaids;
    // 595 -> 596
    uint32_t bossSummonResult = 0;
    // 607 -> the ranking of the asked boss under this id (604 or 608): `bossRankLines` lines of
    // 100 damage each against `bossRankHp`, the player ranked first.
    uint16_t bossRankAnswerId = 604;
    uint32_t bossRankLines = 3, bossRankHp = 1000;
    uint64_t bossRankPlayer = 0;
    uint32_t towerRank = 0, towerReward = 0, towerTs = 0;
    uint32_t towerRankResult = 0, towerClaimResult = 0;
    // The last ranking's award has been paid: a later claim is refused.
    bool towerAwardClaimed = false;
    static constexpr uint32_t kTowerAwardClaimed = 1;
    // What a granted claim (635) gives: the award of the places holding the last ranking's
    // place (`towerRank` counts from 0, so rank 0 is first place); none past the last.
    struct TowerAward {
        uint32_t from, to;  // places, counted from 1
        PurseReward reward;
    };
    std::vector<TowerAward> towerAwards = sampleTowerAwards();
    static std::vector<TowerAward> sampleTowerAwards();
    // 698
    uint32_t summonedBoss = 31, summonedType = 2;
    std::string summonedName = "Gorm";
    // 780
    uint32_t rainActivity = 1, rainPercent = 10, rainDiamonds = 100;
    uint64_t rainPlayer = 40001;
    std::string rainPlayerName = "lucky";
    // 193: the package's, the mail's and the draw's red points
    std::vector<uint32_t> redPointTypes = {0, 3, 21};
    // 353: what a level-up adds to the player's level, stamina, HP, attack and defence. The
    // server raises the player's attributes by it, so the notice's figures are the attributes
    // it tells next (48).
    struct LevelGain {
        uint32_t level = 1, power = 10, hp = 60, attack = 10, defence = 5;
    } levelGain;
};

class CityAnswers : public AreaAnswers<CityWorld> {
public:
    // Takes, reads and deletes change the world's mails.
    std::vector<Frame> answer(uint16_t requestId, const std::string& body);
    // The body of a notice this area pushes (698, 780, 193); false for another id.
    bool notice(uint16_t id, std::string& body) const;
    // The level-up notice (353) of a player whose attributes are `attrs`, which it raises by the
    // world's gain.
    std::string levelUp(std::map<uint32_t, uint32_t>& attrs) const;
};
