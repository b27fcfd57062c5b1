/*
 * Answers the requests that follow a battle, and those of the tower, from values held in a
 * ResultWorld. ResultAnswers::answer locks the world, picks a case by request id, has a helper
 * serialise the matching protobuf message and passes the bytes to framesFor. The code here only
 * reads the world; what it changes is the purse, through givePurse and movePurse. Those payments
 * are made when the configured result is 0 and the mode is not Withhold, and they draw on the same
 * values and floor rules as the answer.
 */
#include "ResultWorld.h"

#include "SampleFightPrices.h"

#include "BossRaidRankAnswer.pb.h"
#include "CommonAnswer.pb.h"
#include "RaidGetRewardAnswer.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "RaidLeaveAnswer.pb.h"
#include "RaidRecordAnswer.pb.h"
#include "ReliveAnswer.pb.h"
#include "ReliveRequest.pb.h"
#include "ThousandTowerGetInfoAnswer.pb.h"
#include "ThousandTowerHistoryRecordAnswer.pb.h"
#include "ThousandTowerRaidRandGetAnswer.pb.h"
#include "ThousandTowerRaidRankAnswer.pb.h"
#include "ThousandTowerRaidSweepAnswer.pb.h"
#include "ThousandTowerRaidSweepRequest.pb.h"

#include <algorithm>

namespace {

// The partial form serialises a message even when required fields are unset, so a helper need not
// fill every field.
std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

// The same row layout serves the player's own place, the last attack and the ranking; only rank,
// name and damage come from the world.
void fill(BossRankData* r, const ResultWorld::Ranked& from) {
    r->set_id(0);
    r->set_rank(from.rank);
    r->set_name(from.name);
    r->set_lv(1);
    r->set_job(1);
    r->set_hurt(from.hurt);
    r->set_reward(0);
    r->set_gift(0);
}

// The reward is written whatever the result says, so a refusal still lists it. Whether anything is
// paid is decided in answer, not here.
std::string reward(const ResultWorld& w) {
    RaidGetRewardAnswer a;
    a.set_result(w.rewardResult);
    RewardData* r = a.mutable_reward();
    r->set_exp(w.exp);
    r->set_gold(w.gold);
    r->set_dragonsoul(w.dragonSoul);
    r->set_lieminggold(w.huntingCoins);
    for (const ResultWorld::Item& item : w.items) {
        ItemData* d = r->add_item();
        d->set_itemid(item.id);
        d->set_itemnum(item.count);
    }
    a.set_crit(w.crit);
    a.set_exp_double(0);
    a.set_playerid(w.occupierId);
    a.set_name(w.occupierName);
    a.set_hurt(w.occupierHurt);
    a.set_playerviplv(w.occupierVip);
    return bytesOf(a);
}

// The five lists are copied independently and nothing here evens out their lengths. A world meant
// to describe whole floors must give each list the same number of values in the same order.
std::string history(const ResultWorld& w) {
    ThousandTowerHistoryRecordAnswer a;
    a.set_result(w.historyResult);
    for (uint32_t v : w.historyFloors) a.add_serial_num(v);
    for (uint32_t v : w.historyScores) a.add_raid_score(v);
    for (uint32_t v : w.historyTenSecond) a.add_ten_sencond(v);
    for (uint32_t v : w.historyContinuous) a.add_continuous(v);
    for (uint32_t v : w.historyUnharmed) a.add_unharmed(v);
    return bytesOf(a);
}

std::string towerRanking(const ResultWorld& w) {
    ThousandTowerRaidRankAnswer a;
    a.set_result(w.towerRankResult);
    a.set_selfrank(0);
    // Each player is spread over eight parallel lists, so every pass must append to all of them to
    // keep the indexes matching.
    for (const ResultWorld::TowerRanked& r : w.towerRanking) {
        a.add_player_id(r.playerId);
        a.add_name(r.name);
        a.add_lv(r.level);
        a.add_viplv(r.vip);
        a.add_job(r.job);
        a.add_serial_num(r.floor);
        a.add_score(r.score);
        // An unranked player's -1 becomes 4294967295 through this cast.
        a.add_rank(static_cast<uint32_t>(r.rank));
    }
    return bytesOf(a);
}

std::string towerInfo(const ResultWorld& w) {
    ThousandTowerGetInfoAnswer a;
    a.set_result(w.towerInfoResult);
    a.set_serial_num(w.towerPassed);
    a.set_serial_num_week(w.towerWeekFloors);
    a.set_max_serial_num_history(w.towerBestFloors);
    a.set_rand_val(w.towerDice);
    a.set_rand_val_use(w.towerDiceUsed);
    a.set_score(w.towerScore);
    for (const ResultWorld::TowerFloor& f : w.towerFloors) {
        a.add_raidid(f.raid);
        a.add_serial_list(f.floor);
        a.add_raid_score(f.score);
        a.add_ten_sencond(f.tenSecond);
        a.add_continuous(f.continuous);
        a.add_unharmed(f.unharmed);
    }
    return bytesOf(a);
}

// A passed floor's row shows its score and items, neither gold nor experience: it pays neither.
constexpr uint32_t kFloorExp = 50, kMostFloors = 100;
constexpr uint32_t kGoldAttr = 37, kDragonSoulAttr = 49, kExpAttr = 40;

// How many floors a pass from `first` to `last` answers for: at most a hundred.
uint32_t floorsOf(uint32_t first, uint32_t last) {
    // Both ends count: 5 to 8 is 4 floors, 1 to 250 is cut to 100, and 9 to 3 is none. The sum is
    // made in 64 bits because 0 to 4294967295 would wrap to 0 in 32.
    return first > last ? 0u : static_cast<uint32_t>(std::min<uint64_t>(uint64_t{last} - first + 1, kMostFloors));
}

// Rows are written for any result, so a refused pass still lists its floors. The range is cut by
// floorsOf, as it is when paying.
std::string towerPass(const ResultWorld& w, uint32_t result, uint32_t first, uint32_t last) {
    ThousandTowerRaidSweepAnswer a;
    a.set_result(result);
    for (uint32_t k = 0; k < floorsOf(first, last); ++k) {
        const uint32_t floor = first + k;
        ThousandTowerRaidSweepData* d = a.add_data();
        d->set_serial_num(floor);
        d->set_score(10 * floor);
        d->set_gold(0);
        d->set_exp(kFloorExp);
        d->set_dragonsoul(0);
        d->set_lieminggold(0);
        // An even floor's row ends here without an item. Floor 3 has a score of 30 and three of
        // towerSweepItem; floor 4 has a score of 40 and no item.
        if (floor % 2 == 0) continue;
        d->add_id(w.towerSweepItem);
        d->add_num(floor);
    }
    return bytesOf(a);
}

// Shared by two answers: 628 sends a value of 0, while 624 sends the world's towerRoll.
std::string dice(uint32_t result, uint32_t value) {
    ThousandTowerRaidRandGetAnswer a;
    a.set_result(result);
    a.set_val(value);
    return bytesOf(a);
}

std::string rank(const ResultWorld& w) {
    BossRaidRankAnswer a;
    a.set_result(w.rankResult);
    a.set_id(0);
    a.set_type(0);
    // The player's own row stands in for the last attack too, so both show the same rank and
    // damage.
    fill(a.mutable_myrank(), w.own);
    fill(a.mutable_lastattack(), w.own);
    for (const ResultWorld::Ranked& r : w.ranking) fill(a.add_data(), r);
    a.set_bosshp(w.bossHp);
    return bytesOf(a);
}

}  // namespace

// Follows the same cap and odd-floor rule as towerPass; a change to one must be made in the other,
// or the purse would differ from the rows shown. Floors 1 to 4 pay one item for floor 1 and three
// for floor 3.
void ResultAnswers::payFloors(uint32_t first, uint32_t last) {
    for (uint32_t k = 0; k < floorsOf(first, last); ++k) {
        const uint32_t floor = first + k;
        PurseReward floorReward;
        if (floor % 2 != 0) floorReward.add(m_world.towerSweepItem, floor);
        givePurse(floorReward);
    }
}

std::vector<ResultAnswers::Frame> ResultAnswers::answer(uint16_t requestId, const std::string& body) {
    // Held through the whole switch, so the answer and its payment see the same world, and
    // payFloors can rely on it.
    std::lock_guard<std::mutex> lock(m_mutex);
    const ResultWorld& w = m_world;
    const Mode mode = modeOf(requestId);
    switch (requestId) {
        case 82: {
            RaidGetRewardRequest request;
            if (!request.ParsePartialFromString(body)) return {};
            // Gold and items go together as one PurseReward, while dragon soul and experience are
            // moved separately by attribute id.
            if (w.rewardResult == 0 && mode != Mode::Withhold) {
                PurseReward paid;
                paid.gold = w.gold;
                for (const ResultWorld::Item& item : w.items) paid.add(item.id, item.count);
                givePurse(paid);
                movePurse(kDragonSoulAttr, w.dragonSoul);
                movePurse(kExpAttr, w.exp);
            }
            return PlayerWorldAnswers::framesFor(83, reward(w), mode);
        }
        case 49: {
            RaidRecordAnswer a;
            a.set_result(0);
            a.set_sweepcount(0);
            // Records go out in the vector's order, and a stage listed twice is sent twice.
            for (const auto& [raid, record] : w.raidRecords) {
                RaidRecord* r = a.add_record();
                r->set_raidid(raid);
                r->set_raidrecord(record);
            }
            return PlayerWorldAnswers::framesFor(50, bytesOf(a), mode);
        }
        case 78: {
            RaidLeaveAnswer a;
            a.set_result(w.leaveResult);
            a.set_sceneid(w.leaveScene);
            a.set_posx(w.leaveX);
            a.set_posy(w.leaveY);
            return PlayerWorldAnswers::framesFor(79, bytesOf(a), mode);
        }
        case 678: {
            CommonAnswer a;
            a.set_result(w.leaveRoomResult);
            return PlayerWorldAnswers::framesFor(679, bytesOf(a), mode);
        }
        case 88: {
            // The body is parsed only to reject malformed data with no frames; none of its fields
            // affects the answer.
            ReliveRequest request;
            if (!request.ParsePartialFromString(body)) return {};
            ReliveAnswer a;
            a.set_result(w.reliveResult);
            a.set_lefttimes(w.reliveLeft);
            return PlayerWorldAnswers::framesFor(89, bytesOf(a), mode);
        }
        case 603: return PlayerWorldAnswers::framesFor(604, rank(w), mode);
        case 639: return PlayerWorldAnswers::framesFor(640, history(w), mode);
        case 627: return PlayerWorldAnswers::framesFor(628, dice(w.towerDiceResult, 0), mode);
        case 623: return PlayerWorldAnswers::framesFor(624, dice(w.towerRollResult, w.towerRoll), mode);
        case 625: {
            // The pass starts just above the floors already passed. With towerPassed 0 and
            // towerRoll 4 it covers floors 1 to 4; a roll of 0 puts first above last, which gives
            // no floors.
            const uint32_t first = w.towerPassed + 1, last = w.towerPassed + w.towerRoll;
            const std::string passed = towerPass(w, w.towerRollPassResult, first, last);
            if (w.towerRollPassResult == 0 && mode != Mode::Withhold) payFloors(first, last);
            return PlayerWorldAnswers::framesFor(626, passed, mode);
        }
        case 633: {
            ThousandTowerRaidSweepRequest r;
            if (!r.ParsePartialFromString(body)) return {};
            // The client picks this range, so its size is bounded only by floorsOf.
            const uint32_t first = r.start_serial_num(), last = r.end_serial_num();
            // The price uses the capped count: asking for 1 to 250 costs and pays 100 floors. The
            // count is widened to a signed type before the minus, since negating an unsigned value
            // would wrap to a large positive one.
            if (w.towerSweepResult == 0 && mode != Mode::Withhold) {
                // The pass is bought before its floors pay.
                movePurse(kGoldAttr, -int64_t{floorsOf(first, last)} * sample_data::kTowerRapidPassGold);
                payFloors(first, last);
            }
            return PlayerWorldAnswers::framesFor(634, towerPass(w, w.towerSweepResult, first, last), mode);
        }
        case 629: return PlayerWorldAnswers::framesFor(630, towerInfo(w), mode);
        case 631: return PlayerWorldAnswers::framesFor(632, towerRanking(w), mode);
        default: return {};
    }
}
