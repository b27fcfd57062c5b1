#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PlayerWorld.h"

// The activity service's settings as the local game server tells them: every settings request
// (431 to 573, field-less) is answered under its id + 1 with a record whose "content" names
// that answer ("activity 432"; 452 has no text and goes empty); a rank request (709) under 710
// with the rank index asked and the world's dates; the lottery wheel's (765) under 766 with the
// world's result; the rates (517) under 518 with the world's entries. The function notice (463)
// is pushed with the world's result, function numbers and time stamps. A settings answer the
// world holds a body for goes out with that body instead.
// The reward lists: a record ask is answered under its id + 1 with the list's record; a claim
// under its id + 1 with the record after it: an id the record lists as claimable moves to the
// received ones (the star-up lists, which send their progress instead, keep a claimable list
// of their own here); a claim of any other id, or any claim while `claimResult` is set, fails
// with that result (1 for an id not claimable) and changes nothing. Safe on any thread.
struct ActivityWorld {
    uint32_t carnivalResult = 0;
    uint32_t functionResult = 0;
    std::vector<uint32_t> functions;
    std::vector<uint32_t> functionStamps;
    uint32_t rankStartYear = 2015, rankStartMonth = 3, rankStartDay = 1;
    uint32_t rankEndYear = 2015, rankEndMonth = 3, rankEndDay = 3;
    struct Rate {
        uint32_t type;
        uint32_t startYear, startMonth, startDay, endYear, endMonth, endDay;
        double rate;
    };
    std::vector<Rate> rates;
    // Settings answer bodies by answer id (436, 562, ...).
    std::map<uint16_t, std::string> settings;
    struct RewardRecord {
        uint32_t result = 0;  // of the record answer
        std::vector<uint32_t> available, received;
        uint32_t curid = 0, curnum = 0;                     // the daily and recharge lists
        std::vector<std::pair<uint32_t, uint32_t>> pieces;  // (id, progress) of the star-up lists
    };
    // Records by the list's record ask (563 for the gold purchase's, 557 for its second family's).
    std::map<uint16_t, RewardRecord> records;
    uint32_t claimResult = 0;
    // The result of a recharge on the recharge screen, pushed as 187.
    uint32_t rechargeResult = 0;
    // The god of wealth: the count ask (418, 464) is answered under its id + 1 with the worships
    // done; a worship (420, 466) under its id + 1 with the count after it and the next multiplier
    // drawn (the last one repeats), then the worship's notice (422, 468) as `worshipper` with
    // id `worshipperId`. While `worshipResult` is set a worship fails and counts nothing.
    uint32_t worshipResult = 0;
    std::map<uint16_t, uint32_t> worshipsDone;  // by count ask
    std::vector<float> worshipRates = {2.0f};
    // A granted worship takes its price in diamonds (the k-th worship the k-th price, the last
    // one repeats; none: free) and gives the price times the multiplier drawn.
    std::vector<uint32_t> worshipPrices;
    std::string worshipper = "local";
    uint32_t worshipperVip = 0;
    uint64_t worshipperId = 0;
    // The henchman star-up day: the state ask (453) is answered under 454 with the star level
    // and a state per row (0 locked, 1 claimable, 2 claimed); a claim (455) of a row in state 1
    // under 456 with that row claimed. A claim of another row, or any claim while
    // `starUpClaimResult` is set, fails with that result (1 for a row not claimable) and changes
    // nothing.
    uint32_t starUpResult = 0;  // of the state answer
    uint32_t starLevel = 1;
    std::vector<uint32_t> starUpStates;
    uint32_t starUpClaimResult = 0;
    // The carnival: a state ask (767) is answered under 768 with `carnivalInitResult`, the ask's
    // activity id, the pool, the free draws, the claimed happy rewards and the winners' records
    // (`carnivalJackpots`, `carnivalItemWins`, oldest first); a claim (773) under
    // 774: while `carnivalClaimResult` is set it fails and changes nothing, else the id joins
    // the claimed ones and the answer carries `carnivalClaimItems` (id, count). The pool notice
    // (777) carries `carnivalActivityId` and the pool. A leave (776) has no answer. A draw
    // (771) is answered under 772: while `carnivalDrawResult` is set it fails and changes
    // nothing; else a single draw uses up a free draw when one is left or costs
    // `carnivalOneDrawCost` diamonds, ten draws cost `carnivalTenDrawCost`, and the answer
    // carries the pool, the free draws left, `carnivalDrawItems` (id, count) and a hit for each
    // of `carnivalHits`: its share of the pool as it stands is won, paid into the diamonds and
    // taken out of the pool the answer then tells. Each hit won joins the winners' records as
    // the player's (`carnivalServer`, the role's name and id) and is pushed (778) after the answer.
    uint32_t carnivalInitResult = 0;
    std::string carnivalServer = "双线1区";
    uint32_t carnivalActivityId = 0;
    uint32_t carnivalPool = 0;
    uint32_t carnivalFreeDraws = 0;
    std::vector<uint32_t> carnivalClaimed;
    uint32_t carnivalClaimResult = 0;
    std::vector<std::pair<uint32_t, uint32_t>> carnivalClaimItems;
    struct CarnivalJackpot {
        std::string server, player;
        uint32_t diamonds, time;
        uint64_t playerId = 0;  // 0: another server's player, numbered in the list's order
    };
    std::vector<CarnivalJackpot> carnivalJackpots;
    struct CarnivalItemWin {
        std::string player;
        uint32_t item, count, time;
    };
    std::vector<CarnivalItemWin> carnivalItemWins;
    uint32_t carnivalDrawResult = 0;
    std::vector<std::pair<uint32_t, uint32_t>> carnivalDrawItems;
    struct CarnivalHit {
        uint32_t percent;  // of the pool, 0 to 100
    };
    std::vector<CarnivalHit> carnivalHits;
    uint32_t carnivalOneDrawCost = 0, carnivalTenDrawCost = 0;
    // The carnival's diamond rank: a rank ask (769) is answered under 770 with
    // `carnivalRankResult` and, when that is 0, the records in their order.
    struct CarnivalRank {
        uint32_t rank = 0;
        uint64_t playerId = 0;
        std::string name;
        std::string server;
        uint32_t level = 0, job = 1, hits = 0, diamonds = 0;
    };
    uint32_t carnivalRankResult = 0;
    std::vector<CarnivalRank> carnivalRanks;
    // The temporary bag's move into the bags (763) is answered under 764 with `tempBagMoveResult`;
    // the server empties the holdings' bag 13 when that is 0, and a successful draw adds its
    // items there.
    uint32_t tempBagMoveResult = 0;
    // The entered role, as the winners' records name it.
    uint64_t playerId = 0;
    std::string playerName;
};

class ActivityAnswers : public AreaAnswers<ActivityWorld> {
public:
    std::vector<Frame> answer(uint16_t requestId, const std::string& body);
    static bool isSettingsRequest(uint16_t requestId);
    // The body of notice 463 or 187; false for another id.
    bool notice(uint16_t id, std::string& body) const;
    // The entered role `role` is called `name` (a role without one is "role<id>").
    void nameRole(uint64_t role, const std::string& name);

private:
    // The caller holds the lock.
    std::vector<Frame> rewardList(uint16_t requestId, const std::string& body);
    std::vector<Frame> worship(uint16_t requestId);
    std::vector<Frame> starUpDay(uint16_t requestId, const std::string& body);
    std::vector<Frame> carnival(uint16_t requestId, const std::string& body);
    std::vector<Frame> carnivalRank(uint16_t requestId);
};
