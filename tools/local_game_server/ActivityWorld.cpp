/*
 * Answers activity requests by turning a request id and its protobuf body into frames, reading and
 * changing the one ActivityWorld in m_world. answer() takes m_mutex and offers the request to the
 * private handlers in turn; the first non-empty frame list is returned, and settings, rates, rank
 * and lottery wheel requests are tried after them. An empty list stands both for an id a handler
 * does not know and for a body it could not parse. Draws, claims and worships change the world
 * before their answer is built, so later asks see the new state. notice() builds the bodies of
 * pushed messages under the same mutex, and nameRole() has to run before a draw for its jackpot
 * records to carry the role.
 */
#include "ActivityWorld.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include <algorithm>

#include "CaishenjiadaoInfoAnswer.pb.h"
#include "CaishenjiadaoRewardAnswer.pb.h"
#include "CaishenjiadaoRewardNotify.pb.h"
#include "CaishenjiadaoSetAnswer.pb.h"
#include "CommonAnswer.pb.h"
#include "DanbichongzhiInfoAnswer.pb.h"
#include "HuodesuipianInfoAnswer.pb.h"
#include "LeijichongzhiInfoAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "TiantianyouliInfoAnswer.pb.h"
#include "CarnivalCommonRequest.pb.h"
#include "CarnivalConfigAnswer.pb.h"
#include "CarnivalDiamondRankAnswer.pb.h"
#include "CarnivalDiamondPoolNotify.pb.h"
#include "CarnivalDiamondRecordData.pb.h"
#include "CarnivalDrawAnswer.pb.h"
#include "CarnivalDrawRequest.pb.h"
#include "CarnivalHappyRewardAnswer.pb.h"
#include "CarnivalHappyRewardRequest.pb.h"
#include "CarnivalInitAnswer.pb.h"
#include "CarnivalItemRecordData.pb.h"
#include "DanbichongzhiSetAnswer.pb.h"
#include "FunctionAvailableNotify.pb.h"
#include "GetActRateSetAnswer.pb.h"
#include "HuodesuipianSetAnswer.pb.h"
#include "MachaiShengxingriInfoAnswer.pb.h"
#include "MachaiShengxingriRewardRequest.pb.h"
#include "MachaiShengxingriSetAnswer.pb.h"
#include "RankSetAnswer.pb.h"
#include "RankSetRequest.pb.h"
#include "TiantianyouliSetAnswer.pb.h"

namespace {

// The first three are request ids handled in answer(); kFunctions is a notice id that only
// notice() matches.
constexpr uint16_t kRank = 709, kCarnival = 765, kRates = 517, kFunctions = 463;
constexpr uint16_t kRechargeResult = 187;
constexpr uint16_t kCarnivalState = 767, kCarnivalDraw = 771, kCarnivalClaim = 773, kCarnivalPool = 777;
constexpr uint16_t kCarnivalJackpotRecord = 778;

// The id is a parameter of its own because j.playerId may be 0, in which case the state answer
// supplies a running number instead.
void fillJackpot(CarnivalDiamondRecordData* r, const ActivityWorld::CarnivalJackpot& j, uint64_t playerId) {
    r->set_srvid(1), r->set_serverid(j.server), r->set_playerid(playerId), r->set_playername(j.player);
    r->set_diamondnum(j.diamonds), r->set_time(j.time);
}
constexpr uint16_t kCarnivalRank = 769, kTempBagMove = 763;
constexpr uint32_t kDiamondAttr = 38;
// Request ids, not answer ids: 431 here is answered as 432. A body put into m_world.settings has
// no effect for an id missing here, except for the lottery wheel, which does its own lookup.
constexpr uint16_t kSettings[] = {431, 477, 433, 479, 435, 481, 451, 457, 483, 489, 495, 501,
                                  507, 573, 567, 525, 519, 537, 531, 549, 543, 561, 555};

// M can be any message with a string field `content`; named<M>(432) yields the text "activity
// 432". Partial serialization writes the message even when required fields are unset, so the other
// fields can stay out.
template <class M>
std::string named(uint16_t answerId) {
    M m;
    m.set_content("activity " + std::to_string(answerId));
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

// Switches on the answer id, one above the ids in kSettings. Answers that need another message
// type than TiantianyouliSetAnswer must have a case, as the default would encode them as that
// type.
std::string settingsAnswer(uint16_t answerId) {
    switch (answerId) {
    case 434: case 480: return named<CaishenjiadaoSetAnswer>(answerId);
    case 452: return std::string();  // a record without a text of its own
    case 458: case 484: return named<DanbichongzhiSetAnswer>(answerId);
    case 574: case 568: case 538: case 532: return named<HuodesuipianSetAnswer>(answerId);
    default: return named<TiantianyouliSetAnswer>(answerId);
    }
}

// The record answers of the reward lists, each with the lists its message carries.
enum class RecordKind { Daily, Single, Recharge, Progress };
// recordAsk is also the key of the list's record in m_world.records, so an ask and a claim work on
// the same record.
struct RewardList {
    uint16_t recordAsk, claimRequest;
    RecordKind kind;
};
// Ids must stay unique over both columns, since rewardList() acts on the first match. The answers
// take the ids between: ask 423 is answered as 424, claim 425 as 426.
constexpr RewardList kRewardLists[] = {
    {423, 425, RecordKind::Daily},    {469, 471, RecordKind::Daily},    {459, 461, RecordKind::Single},
    {485, 487, RecordKind::Single},   {503, 505, RecordKind::Recharge}, {509, 511, RecordKind::Recharge},
    {575, 577, RecordKind::Progress}, {569, 571, RecordKind::Progress}, {527, 529, RecordKind::Recharge},
    {521, 523, RecordKind::Recharge}, {551, 553, RecordKind::Recharge}, {545, 547, RecordKind::Recharge},
    {563, 565, RecordKind::Recharge}, {557, 559, RecordKind::Recharge}, {427, 429, RecordKind::Recharge},
    {473, 475, RecordKind::Recharge}, {491, 493, RecordKind::Recharge}, {497, 499, RecordKind::Recharge},
    {539, 541, RecordKind::Progress}, {533, 535, RecordKind::Progress},
};

// Fits the message types that have both id lists; the spelling `avaliableid` is the message's own
// field name and has to stay.
template <class M>
void fillIds(M& m, const ActivityWorld::RewardRecord& r) {
    for (uint32_t id : r.available) m.add_avaliableid(id);
    for (uint32_t id : r.received) m.add_receivedid(id);
}

// The result is passed apart from r.result because a claim reports its own outcome together with
// the same record.
std::string recordBody(RecordKind kind, const ActivityWorld::RewardRecord& r, uint32_t result) {
    std::string s;
    // There is no default: a new RecordKind without a case here would fall through to the return
    // and give an empty body.
    switch (kind) {
    case RecordKind::Daily: {
        TiantianyouliInfoAnswer a;
        a.set_result(result);
        fillIds(a, r);
        a.set_curid(r.curid);
        a.set_curnum(r.curnum);
        a.SerializePartialToString(&s);
        break;
    }
    case RecordKind::Single: {
        DanbichongzhiInfoAnswer a;
        a.set_result(result);
        fillIds(a, r);
        a.SerializePartialToString(&s);
        break;
    }
    case RecordKind::Recharge: {
        LeijichongzhiInfoAnswer a;
        a.set_result(result);
        fillIds(a, r);
        a.set_curnum(r.curnum);
        a.SerializePartialToString(&s);
        break;
    }
    // This message gets progress pairs in place of the claimable ids. r.available is therefore not
    // sent for these lists, though rewardList() still checks claims against it.
    case RecordKind::Progress: {
        HuodesuipianInfoAnswer a;
        a.set_result(result);
        for (const auto& [id, num] : r.pieces) {
            SuipianPieces* p = a.add_pieces();
            p->set_id(id);
            p->set_num(num);
        }
        for (uint32_t id : r.received) a.add_receivedid(id);
        a.SerializePartialToString(&s);
        break;
    }
    }
    return s;
}

}  // namespace

// Handles both halves of a reward list, the ask that only reads the record and the claim that
// changes it. Returns no frames when the id is in neither column or the claim does not parse.
std::vector<ActivityAnswers::Frame> ActivityAnswers::rewardList(uint16_t requestId, const std::string& body) {
    const uint16_t answerId = static_cast<uint16_t>(requestId + 1);
    for (const RewardList& list : kRewardLists) {
        if (requestId == list.recordAsk) {
            // operator[] creates a default record for a list the world was not given, so the ask
            // is still answered, with result 0 and empty lists.
            const ActivityWorld::RewardRecord& r = m_world.records[list.recordAsk];
            return PlayerWorldAnswers::framesFor(answerId, recordBody(list.kind, r, r.result), modeOf(requestId));
        }
        if (requestId != list.claimRequest) continue;
        // Every claim request carries the one field `id`.
        LeijichongzhiRewardRequest claim;
        // An empty body parses too, and then claims the field's default id. Only malformed bytes
        // are refused.
        if (!claim.ParsePartialFromString(body)) {
            std::fprintf(stderr, "local_game_server: reward claim %u refused (bad body)\n", requestId);
            return {};
        }
        // Taken by reference, so the change below stays in the world and shows in the answer.
        ActivityWorld::RewardRecord& r = m_world.records[list.recordAsk];
        auto at = std::find(r.available.begin(), r.available.end(), claim.id());
        // A result set in the world wins over the check of the id; only a 0 can turn into 1 below.
        uint32_t result = m_world.claimResult;
        if (result == 0 && at == r.available.end()) result = 1;
        if (result == 0) {
            // With available {3, 5}, claiming 5 leaves available {3} and received {5}. Claiming 5
            // again gives result 1 and changes nothing. The id is read from the claim afterwards
            // because erase() invalidates `at`.
            r.available.erase(at);
            r.received.push_back(claim.id());
            std::printf("local_game_server: reward %u of list %u claimed\n", claim.id(), list.recordAsk);
            std::fflush(stdout);
        }
        return PlayerWorldAnswers::framesFor(answerId, recordBody(list.kind, r, result), modeOf(requestId));
    }
    return {};
}

// Reads only a constant table, so it needs no lock. The rates request 517 is not part of the
// table, which is why answer() tests it separately.
bool ActivityAnswers::isSettingsRequest(uint16_t requestId) {
    for (uint16_t id : kSettings)
        if (id == requestId) return true;
    return false;
}

std::vector<ActivityAnswers::Frame> ActivityAnswers::answer(uint16_t requestId, const std::string& body) {
    // Held until the frames are built, across all the handlers below. std::mutex is not recursive,
    // so no handler may call notice(), nameRole() or answer() itself.
    std::lock_guard<std::mutex> lock(m_mutex);
    const uint16_t answerId = static_cast<uint16_t>(requestId + 1);
    // The handlers share no ids, so their order does not change the outcome, and a request refused
    // for a bad body passes through the rest to the empty return at the end. A new handler has to
    // keep its ids distinct from the others.
    if (std::vector<Frame> frames = rewardList(requestId, body); !frames.empty()) return frames;
    if (std::vector<Frame> frames = worship(requestId); !frames.empty()) return frames;
    if (std::vector<Frame> frames = starUpDay(requestId, body); !frames.empty()) return frames;
    if (std::vector<Frame> frames = carnival(requestId, body); !frames.empty()) return frames;
    if (std::vector<Frame> frames = carnivalRank(requestId); !frames.empty()) return frames;
    if (isSettingsRequest(requestId) || requestId == kRates) {
        // Tested before the lookup in m_world.settings, so a body stored there under 518 is not
        // used; the entries always come from m_world.rates.
        if (requestId == kRates) {
            GetActRateSetAnswer a;
            a.set_result(0);
            for (const ActivityWorld::Rate& r : m_world.rates) {
                ActRateSetEntry* e = a.add_entry();
                e->set_type(r.type);
                e->set_startyear(r.startYear);
                e->set_startmonth(r.startMonth);
                e->set_startday(r.startDay);
                e->set_endyear(r.endYear);
                e->set_endmonth(r.endMonth);
                e->set_endday(r.endDay);
                e->set_rate(r.rate);
            }
            std::string s;
            a.SerializePartialToString(&s);
            return PlayerWorldAnswers::framesFor(answerId, s, modeOf(requestId));
        }
        // Keyed by the answer id: the body for request 431 belongs under 432. find() is used
        // because operator[] would insert an empty body, which would then replace the generated
        // one on later requests. A stored empty string does count as a body.
        auto own = m_world.settings.find(answerId);
        return PlayerWorldAnswers::framesFor(answerId, own != m_world.settings.end() ? own->second : settingsAnswer(answerId),
                                             modeOf(requestId));
    }
    if (requestId == kRank) {
        RankSetRequest r;
        if (!r.ParsePartialFromString(body)) {
            std::fprintf(stderr, "local_game_server: rank settings request refused (bad body)\n");
            return {};
        }
        RankSetAnswer a;
        // The type is only echoed; the same start and end dates go out whichever rank is asked
        // for.
        a.set_type(r.type());
        a.set_startyear(m_world.rankStartYear);
        a.set_startmonth(m_world.rankStartMonth);
        a.set_startday(m_world.rankStartDay);
        a.set_endyear(m_world.rankEndYear);
        a.set_endmonth(m_world.rankEndMonth);
        a.set_endday(m_world.rankEndDay);
        std::string s;
        a.SerializePartialToString(&s);
        return PlayerWorldAnswers::framesFor(answerId, s, modeOf(requestId));
    }
    if (requestId == kCarnival) {
        CarnivalCommonRequest r;
        if (!r.ParsePartialFromString(body)) {
            std::fprintf(stderr, "local_game_server: lottery wheel request refused (bad body)\n");
            return {};
        }
        // A stored body for 766 replaces the whole answer, so carnivalResult has no effect then.
        // The request must parse in either case.
        auto own = m_world.settings.find(answerId);
        if (own != m_world.settings.end()) return PlayerWorldAnswers::framesFor(answerId, own->second, modeOf(requestId));
        CarnivalConfigAnswer a;
        a.set_result(m_world.carnivalResult);
        std::string s;
        a.SerializePartialToString(&s);
        return PlayerWorldAnswers::framesFor(answerId, s, modeOf(requestId));
    }
    return {};
}

// Serves two parallel sets of ids with separate counters. Price and multiplier come from the count
// before this worship; the answer carries the count after it.
std::vector<ActivityAnswers::Frame> ActivityAnswers::worship(uint16_t requestId) {
    constexpr uint16_t kCountAsk = 418, kCountAskDTD = 464, kWorship = 420, kWorshipDTD = 466;
    constexpr uint16_t kNotice = 422, kNoticeDTD = 468;
    auto serialized = [](const google::protobuf::MessageLite& m) {
        std::string s;
        m.SerializePartialToString(&s);
        return s;
    };
    if (requestId == kCountAsk || requestId == kCountAskDTD) {
        CaishenjiadaoInfoAnswer a;
        a.set_result(0);
        // operator[] starts a count that is not there yet at 0.
        a.set_id(m_world.worshipsDone[requestId]);
        return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), serialized(a), modeOf(requestId));
    }
    if (requestId != kWorship && requestId != kWorshipDTD) return {};
    const bool dtd = requestId == kWorshipDTD;
    // Both worship ids map to the key of their count ask, so the next ask reads what is counted
    // here. The reference lets the increment below write into the map.
    uint32_t& done = m_world.worshipsDone[dtd ? kCountAskDTD : kCountAsk];
    CaishenjiadaoRewardAnswer a;
    a.set_result(m_world.worshipResult);
    a.set_id(done);
    a.set_diamond(0.0f);
    std::vector<Frame> frames;
    // Leaves before the purse and the counter are touched; the answer then carries the unchanged
    // count and a multiplier of 0.
    if (m_world.worshipResult != 0) return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), serialized(a), modeOf(requestId));
    const std::vector<float>& rates = m_world.worshipRates;
    // `done` serves as a zero-based index, capped at the last entry: with rates {2, 3}, done 0
    // draws 2, done 1 draws 3 and done 5 draws 3 again. The empty test comes first because size()
    // - 1 would wrap around.
    const float rate = rates.empty() ? 0.0f : rates[std::min<size_t>(done, rates.size() - 1)];
    if (!m_world.worshipPrices.empty()) {
        const uint32_t price = m_world.worshipPrices[std::min<size_t>(done, m_world.worshipPrices.size() - 1)];
        // The cast comes before the minus because negating a uint32_t would wrap to a large
        // positive number. A price of 20 at multiplier 2 takes 20 and gives 40; halves round away
        // from zero, so 5 at 1.5 gives 8.
        movePurse(kDiamondAttr, -static_cast<int64_t>(price));
        movePurse(kDiamondAttr, static_cast<int64_t>(std::lround(static_cast<double>(price) * rate)));
    }
    // Must come after the rate and price lookups, or the first entry of both lists would be
    // skipped. set_diamond gets the multiplier, not an amount of diamonds.
    a.set_id(++done);
    a.set_diamond(rate);
    frames = PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), serialized(a), modeOf(requestId));
    CaishenjiadaoRewardNotify n;
    n.set_vip(m_world.worshipperVip);
    n.set_name(m_world.worshipper);
    n.set_rate(rate);
    n.set_playerid(m_world.worshipperId);
    // Appended behind the answer so that the answer comes first, and built with the mode of the
    // request rather than one looked up for the notice id.
    for (Frame& f : PlayerWorldAnswers::framesFor(dtd ? kNoticeDTD : kNotice, serialized(n), modeOf(requestId))) frames.push_back(f);
    return frames;
}

// State ask and claim share one answer layout, so a claim sends back all row states, also when it
// fails.
std::vector<ActivityAnswers::Frame> ActivityAnswers::starUpDay(uint16_t requestId, const std::string& body) {
    constexpr uint16_t kStateAsk = 453, kClaim = 455;
    if (requestId != kStateAsk && requestId != kClaim) return {};
    uint32_t result = m_world.starUpResult;
    if (requestId == kClaim) {
        MachaiShengxingriRewardRequest claim;
        if (!claim.ParsePartialFromString(body)) {
            std::fprintf(stderr, "local_game_server: star-up day claim refused (bad body)\n");
            return {};
        }
        std::vector<uint32_t>& states = m_world.starUpStates;
        result = m_world.starUpClaimResult;
        // The claimed id is a zero-based row index, and the size test must come first to keep it
        // in range. With states {2, 1, 0}, claiming 1 gives {2, 2, 0}; claiming 2 or 3 gives
        // result 1 and changes nothing.
        const bool claimable = claim.id() < states.size() && states[claim.id()] == 1;
        if (result == 0 && !claimable) result = 1;
        if (result == 0) states[claim.id()] = 2;
    }
    MachaiShengxingriInfoAnswer a;
    a.set_result(result);
    a.set_star_level(m_world.starLevel);
    for (uint32_t state : m_world.starUpStates) a.add_state(state);
    std::string s;
    a.SerializePartialToString(&s);
    return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), s, modeOf(requestId));
}

// Covers state, draw, happy reward claim and the temporary bag move; carnivalRank() takes the rank
// ask.
std::vector<ActivityAnswers::Frame> ActivityAnswers::carnival(uint16_t requestId, const std::string& body) {
    std::string s;
    if (requestId == kCarnivalState) {
        CarnivalCommonRequest ask;
        if (!ask.ParsePartialFromString(body)) {
            std::fprintf(stderr, "local_game_server: carnival state request refused (bad body)\n");
            return {};
        }
        CarnivalInitAnswer a;
        a.set_result(m_world.carnivalInitResult);
        a.set_activityid(ask.activityid());
        a.set_diamondpool(m_world.carnivalPool);
        a.set_onedrawfree(m_world.carnivalFreeDraws);
        for (uint32_t id : m_world.carnivalClaimed) a.add_happyrewardlist(id);
        // One counter runs through both record lists, and a jackpot with an id of its own does not
        // use up a number. Jackpots with ids 0, 7, 0 followed by one item win go out as 1, 7, 2
        // and 3.
        uint64_t player = 0;
        for (const ActivityWorld::CarnivalJackpot& j : m_world.carnivalJackpots)
            fillJackpot(a.add_diamondrecordlist(), j, j.playerId != 0 ? j.playerId : ++player);
        for (const ActivityWorld::CarnivalItemWin& w : m_world.carnivalItemWins) {
            CarnivalItemRecordData* r = a.add_itemrecordlist();
            r->set_playerid(++player), r->set_playername(w.player), r->set_itemid(w.item), r->set_itemnum(w.count);
            r->set_time(w.time);
        }
        a.SerializePartialToString(&s);
        return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), s, modeOf(requestId));
    }
    if (requestId == kCarnivalDraw) {
        CarnivalDrawRequest draw;
        if (!draw.ParsePartialFromString(body)) {
            std::fprintf(stderr, "local_game_server: carnival draw refused (bad body)\n");
            return {};
        }
        CarnivalDrawAnswer a;
        a.set_result(m_world.carnivalDrawResult);
        // Everything that changes the world happens inside this block, so a failed draw costs
        // nothing and reports the pool and free draws as they were.
        if (m_world.carnivalDrawResult == 0) {
            // Only type 1 can use a free draw; any other type is charged as ten draws. The test
            // for more than 0 also keeps the unsigned count from wrapping.
            if (draw.type() == 1 && m_world.carnivalFreeDraws > 0)
                --m_world.carnivalFreeDraws;
            else
                movePurse(kDiamondAttr, -static_cast<int64_t>(draw.type() == 1 ? m_world.carnivalOneDrawCost : m_world.carnivalTenDrawCost));
            // The item list is the same for a single draw and for ten.
            for (const auto& [id, num] : m_world.carnivalDrawItems) {
                ItemData* item = a.add_itemreward();
                item->set_itemid(id);
                item->set_itemnum(num);
            }
            uint32_t order = 0;
            const auto now = static_cast<uint32_t>(std::time(nullptr));
            // Hits apply one after another to the shrinking pool: with 1000 in it, two hits of 50
            // percent win 500 and then 250, leaving 250.
            for (const ActivityWorld::CarnivalHit& h : m_world.carnivalHits) {
                // The cap keeps `won` from exceeding the pool, so the subtraction below cannot go
                // under zero.
                const uint32_t percent = std::min<uint32_t>(h.percent, 100);
                // Multiplied in 64 bits because a pool of 100000000 at 50 percent makes
                // 5000000000, beyond 32 bits. The division rounds down: half of 7 is 3.
                const auto won = static_cast<uint32_t>(uint64_t{m_world.carnivalPool} * percent / 100);
                CarnivalHitData* hit = a.add_hitreward();
                hit->set_order(++order);
                hit->set_rewardpercent(percent);
                hit->set_rewarddiamond(won);
                // Has to be set before the pool is reduced, as it tells the pool this hit was
                // taken from.
                hit->set_prevdiamond(m_world.carnivalPool);
                m_world.carnivalPool -= won;
                movePurse(kDiamondAttr, won);
                const std::string player =
                    m_world.playerName.empty() ? "role" + std::to_string(m_world.playerId) : m_world.playerName;
                // The values follow the member order of CarnivalJackpot. Appending at the end
                // matters, since the notices below pick this draw's records from the tail of the
                // list.
                m_world.carnivalJackpots.push_back({m_world.carnivalServer, player, won, now, m_world.playerId});
            }
        }
        // Read after the hits, so the answer tells the pool that is left and the free draws
        // remaining.
        a.set_diamondpool(m_world.carnivalPool);
        a.set_onedrawfree(m_world.carnivalFreeDraws);
        a.SerializePartialToString(&s);
        std::vector<Frame> frames = PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), s, modeOf(requestId));
        // The winners the draw made, told as every player hears of a jackpot.
        for (int k = a.hitreward_size(); a.result() == 0 && k > 0; --k) {
            CarnivalDiamondRecordData record;
            // k counts down from the number of hits, which sends the new records in the order they
            // were won: with 5 records and 2 new ones, k = 2 reads index 3 and k = 1 reads index
            // 4.
            fillJackpot(&record, m_world.carnivalJackpots[m_world.carnivalJackpots.size() - static_cast<size_t>(k)], m_world.playerId);
            frames.push_back({kCarnivalJackpotRecord, record.SerializePartialAsString(), false});
        }
        return frames;
    }
    // Only reports the result; no items are moved here.
    if (requestId == kTempBagMove) {
        CommonAnswer a;
        a.set_result(m_world.tempBagMoveResult);
        a.SerializePartialToString(&s);
        return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), s, modeOf(requestId));
    }
    if (requestId != kCarnivalClaim) return {};
    CarnivalHappyRewardRequest claim;
    if (!claim.ParsePartialFromString(body)) {
        std::fprintf(stderr, "local_game_server: carnival claim refused (bad body)\n");
        return {};
    }
    CarnivalHappyRewardAnswer a;
    a.set_result(m_world.carnivalClaimResult);
    // Echoed on failure as well, so the answer always names the reward asked for.
    a.set_rewardid(claim.rewardid());
    if (m_world.carnivalClaimResult == 0) {
        // From now on the state answer lists this id among the claimed rewards.
        m_world.carnivalClaimed.push_back(claim.rewardid());
        for (const auto& [id, num] : m_world.carnivalClaimItems) {
            ItemData* item = a.add_itemreward();
            item->set_itemid(id);
            item->set_itemnum(num);
        }
    }
    a.SerializePartialToString(&s);
    return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), s, modeOf(requestId));
}

// The request body is not looked at. Records go out in stored order with their stored rank
// numbers, nothing is sorted, and a result other than 0 leaves the list empty.
std::vector<ActivityAnswers::Frame> ActivityAnswers::carnivalRank(uint16_t requestId) {
    if (requestId != kCarnivalRank) return {};
    CarnivalDiamondRankAnswer a;
    a.set_result(m_world.carnivalRankResult);
    a.set_myrank(0);
    if (m_world.carnivalRankResult == 0)
        for (const ActivityWorld::CarnivalRank& r : m_world.carnivalRanks) {
            CarnivalDiamondRankData* d = a.add_list();
            d->set_rank(r.rank);
            d->set_srvid(0);
            d->set_playerid(r.playerId);
            d->set_name(r.name);
            d->set_serverid(r.server);
            d->set_level(r.level);
            d->set_job(r.job);
            d->set_hitcount(r.hits);
            d->set_diamondnum(r.diamonds);
        }
    std::string s;
    a.SerializePartialToString(&s);
    return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), s, modeOf(requestId));
}

// Returns false without locking and without touching `body` when the id is unknown. The branches
// lock m_mutex themselves, so the caller must not hold it.
bool ActivityAnswers::notice(uint16_t id, std::string& body) const {
    if (id == kCarnivalPool) {
        std::lock_guard<std::mutex> lock(m_mutex);
        CarnivalDiamondPoolNotify n;
        n.set_activityid(m_world.carnivalActivityId);
        // Reads the live pool, so a notice built after a draw already shows it reduced by the
        // hits.
        n.set_diamondpool(m_world.carnivalPool);
        body.clear();
        n.SerializePartialToString(&body);
        return true;
    }
    if (id == kRechargeResult) {
        std::lock_guard<std::mutex> lock(m_mutex);
        CommonAnswer a;
        a.set_result(m_world.rechargeResult);
        body.clear();
        a.SerializePartialToString(&body);
        return true;
    }
    if (id != kFunctions) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    FunctionAvailableNotify n;
    n.set_result(m_world.functionResult);
    // Numbers and stamps are two independent lists in the message; nothing here checks that their
    // lengths match.
    for (uint32_t f : m_world.functions) n.add_type(f);
    for (uint32_t t : m_world.functionStamps) n.add_ts(t);
    body.clear();
    n.SerializePartialToString(&body);
    return true;
}

// Sets id and name under one lock, so a draw cannot see the id of one role with the name of
// another. Records already stored keep their name; for role 42 with an empty name, later jackpots
// are stored as "role42".
void ActivityAnswers::nameRole(uint64_t role, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_world.playerId = role;
    m_world.playerName = name;
}
