#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PlayerWorld.h"

// The end of a battle as the local game server answers it: the reward request (82 -> 83, the
// fight record 437 before it is only recorded), the raid records (49 -> 50), leaving the
// stage (78 -> 79) or the team room (678 -> 679), the relive (88 -> 89), the world-boss
// ranking (603 -> 604), the tower history (639 -> 640), the tower state (629 -> 630), the tower ranking (631 -> 632), the dice (627 -> 628, rolls 623 -> 624, its pass 625 -> 626) and the gold pass (633 -> 634). A test sets the answers it needs.
// Safe on any thread.
struct ResultWorld {
    struct Item {
        uint32_t id, count;
    };
    struct Ranked {
        uint32_t rank;  // 0 for the first place
        std::string name;
        uint32_t hurt;
    };

    // 83
    uint32_t rewardResult = 0;
    uint32_t exp = 120, gold = 300, dragonSoul = 0, huntingCoins = 0;
    std::vector<Item> items = {{70010, 2}, {10001, 1}};
    uint32_t crit = 0;
    uint64_t occupierId = 0;
    std::string occupierName;
    uint32_t occupierHurt = 0, occupierVip = 0;
    // 50: stage id -> record
    std::vector<std::pair<uint32_t, uint32_t>> raidRecords;
    // 79
    uint32_t leaveResult = 0;
    uint32_t leaveScene = 1, leaveX = 100, leaveY = 200;
    uint32_t leaveRoomResult = 0;  // 679
    // 89
    uint32_t reliveResult = 0;
    uint32_t reliveLeft = 1;
    // 604
    uint32_t rankResult = 0;
    uint32_t bossHp = 10000;
    Ranked own = {1, "me", 900};
    std::vector<Ranked> ranking = {{0, "first", 1200}, {1, "me", 900}, {2, "third", 300}};
    // 640
    uint32_t historyResult = 0;
    std::vector<uint32_t> historyFloors;
    std::vector<uint32_t> historyScores = {88};
    std::vector<uint32_t> historyTenSecond = {1};
    std::vector<uint32_t> historyContinuous = {0};
    std::vector<uint32_t> historyUnharmed = {1};
    // 632: the week's tower ranking, in answer order
    struct TowerRanked {
        int32_t rank;  // 0 for the first place, -1 unranked
        uint64_t playerId;
        std::string name;
        uint32_t level, vip, job, floor, score;
    };
    // 630: the player's tower, its passed floors from floor 1 upward
    struct TowerFloor {
        uint32_t raid, floor, score, tenSecond, continuous, unharmed;
    };
    uint32_t towerInfoResult = 0;
    uint32_t towerPassed = 0, towerWeekFloors = 0, towerBestFloors = 3, towerScore = 0;
    uint32_t towerDice = 0, towerDiceUsed = 0;
    std::vector<TowerFloor> towerFloors;
    // 628, 624, 626, 634: the gold pass answers the floors asked for (at most 100), the dice's
    // pass the rolled floors above the passed ones; every odd floor gives an item
    uint32_t towerDiceResult = 0, towerRollResult = 0, towerRoll = 4, towerRollPassResult = 0, towerSweepResult = 0;
    uint32_t towerSweepItem = 70010;
    uint32_t towerRankResult = 0;
    std::vector<TowerRanked> towerRanking = {{0, 70001, "Astrid", 40, 3, 1, 31, 980},
                                             {1, 70002, "Bjorn", 36, 1, 2, 24, 760},
                                             {2, 70003, "Sigrun", 33, 0, 3, 18, 540}};
};

// A granted reward (83) and the floors a pass clears (626, 634) pay what their answers say into
// the purse and the bags; the gold pass also costs its floors' price.
class ResultAnswers : public AreaAnswers<ResultWorld> {
public:
    std::vector<Frame> answer(uint16_t requestId, const std::string& body);

private:
    // The caller holds the lock.
    void payFloors(uint32_t first, uint32_t last);
};
