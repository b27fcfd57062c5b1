/*
 * Turns each arena request into the bytes of its reply, using one world of plain settings and
 * counters guarded by the area's lock. A request is first matched by id and, where other areas
 * share the id, by a flag in its body; then a builder from the anonymous namespace serializes the
 * reply and framesFor wraps it according to the id's mode. State moves only when the configured
 * result is 0 and the mode is not Withhold, and it moves before the reply is built, so the shelf
 * replies already show it. Prices are not taken here: they queue up as attribute and amount pairs
 * until takeCharges collects them.
 */
#include "ArenaWorld.h"

#include <cstdio>

#include "CommonAnswer.pb.h"
#include "CompetitiveHistoryListAnswer.pb.h"
#include "CompetitiveNumberListAnswer.pb.h"
#include "PlayerBaseInfo.pb.h"
#include "CompetitiveStartRequest.pb.h"
#include "MallBuyRequest.pb.h"
#include "MallListAnswer.pb.h"
#include "MallRequest.pb.h"
#include "ShopItemData.pb.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidRoomSurpluAnswer.pb.h"
#include "RaidRoomSurpluRequest.pb.h"
#include "UserInfo.pb.h"

namespace {

constexpr uint32_t kArenaFlag = 4, kArenaShop = 3;
constexpr uint32_t kGoldAttr = 37, kDiamondAttr = 38, kArenaCoinAttr = 48;

// The partial form skips protobuf's check for required fields, so a message with some of them
// unset still yields bytes.
std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

std::string common(uint32_t result) {
    CommonAnswer a;
    a.set_result(result);
    return bytesOf(a);
}

std::string opponentList(const ArenaWorld& w) {
    CompetitiveNumberListAnswer a;
    a.set_result(w.listResult);
    a.set_rank(w.rank);
    a.set_highest(w.highest);
    if (w.listResult == 0) {
        // With three opponents and placesSent 1, three players go out but a single place, the
        // first one's. A negative setting is replaced by the opponent count, which gives both
        // lists the same length.
        int places = w.placesSent < 0 ? static_cast<int>(w.opponents.size()) : w.placesSent;
        for (const ArenaWorld::Opponent& o : w.opponents) {
            UserInfo* u = a.add_playerinfo();
            u->set_playerid(o.playerid);
            u->set_score(o.score);
            u->set_name(o.name);
            u->set_level(o.level);
            u->set_job(o.job);
            u->set_type(0);
            u->set_wing(0);
            u->set_avataid(o.avatar);
            u->set_exp(0);
            u->set_viplevel(0);
            u->set_state(0);
            if (places-- > 0) a.add_playerrank(o.place);
        }
    }
    return bytesOf(a);
}

std::string fights(const ArenaWorld& w) {
    constexpr uint32_t kLevelAttr = 41, kJobAttr = 42;
    CompetitiveHistoryListAnswer a;
    a.set_result(w.historyResult);
    if (w.historyResult == 0)
        for (const ArenaWorld::Fight& f : w.history) {
            CompetitiveHistoryData* d = a.add_data();
            d->set_level(f.level);
            d->set_timestamp(f.timestamp);
            d->set_state(f.state);
            d->set_rank(f.rank);
            PlayerBaseInfo* who = d->mutable_playerinfo();
            who->set_playerid(0);
            who->set_name(f.name);
            // Ids and values are two parallel lists matched by index, so each add_attrid needs its
            // add_attrval in the same order.
            who->add_attrid(kLevelAttr);
            who->add_attrval(f.level);
            who->add_attrid(kJobAttr);
            who->add_attrval(f.job);
            who->set_camptype(0);
            who->set_master(0);
        }
    return bytesOf(a);
}

// The result is a parameter because a purchase can be refused while shelfResult is still 0. A
// result other than 0 sends the flag and the refresh count but no goods.
std::string shelfOf(const ArenaWorld& w, uint32_t result) {
    MallListAnswer a;
    a.set_result(result);
    a.set_flag(w.shelfFlag);
    a.set_refreshcount(w.refreshes);
    a.set_prevtime(0);
    if (result == 0)
        for (const ArenaWorld::Goods& g : w.shelf) {
            ShopItemData* d = a.add_item();
            d->set_id(g.id);
            d->set_count(g.count);
            d->set_boughtcount(0);
        }
    return bytesOf(a);
}

std::string tries(const ArenaWorld& w) {
    RaidRoomSurpluAnswer a;
    a.set_result(w.triesResult);
    a.set_flag(kArenaFlag);
    a.set_sweepcount(0);
    ActivDataInfo* t = a.mutable_activ_raid();
    t->set_activ_id(0);
    t->set_activ_count(w.used);
    t->set_reset_count(w.purchases);
    t->set_cooling_time(w.coolingTime);
    // Calling the mutable accessor marks the submessage as present, so the elite and anabasis
    // parts go out even though the arena has nothing to put in them.
    EliteRaidDataInfo* elite = a.mutable_elite_raid();
    elite->set_raid_id(0);
    elite->set_count(0);
    elite->set_reset_count(0);
    AnabasisDataInfo* anabasis = a.mutable_anabasis_raid();
    anabasis->set_reset_count(0);
    anabasis->set_serial_num(0);
    anabasis->set_reward_state(0);
    anabasis->set_raid(0);
    anabasis->set_level(0);
    return bytesOf(a);
}

}  // namespace

ArenaWorld ArenaWorld::sample() {
    ArenaWorld w;
    w.rank = 120;
    w.highest = 80;
    const char* names[] = {"Halvard", "Ingrid", "Torvald"};
    for (uint32_t k = 0; k < 3; ++k) {
        Opponent o;
        o.playerid = 80001 + k;
        o.name = names[k];
        o.level = 28 + k;
        o.score = 5200 + 150 * k;
        o.place = 117 + k;
        w.opponents.push_back(o);
    }
    w.history = {{1767000000, 0, 120, "Halvard", 28, 1}, {1766990000, 3, 0, "Ingrid", 29, 1}};
    // Ids 1 to 6 cost 10 to 60, with three of each in stock except id 4, which starts sold out, so
    // buying it gives result 1.
    for (uint32_t id = 1; id <= 6; ++id) w.shelf.push_back(Goods{id, id == 4 ? 0u : 3u, 10 * id});
    w.refreshPrice = 20;
    return w;
}

// Reads nothing but its arguments, so it needs no lock and can be called before answer to route a
// request. An unreadable body under a flagged id counts as not the arena's.
bool ArenaAnswers::handles(uint16_t requestId, const std::string& body) {
    if (requestId == 64) {
        RaidRoomSurpluRequest r;
        return r.ParsePartialFromString(body) && r.flag() == kArenaFlag;
    }
    if (requestId == 66) {
        RaidActivitResetRequest r;
        return r.ParsePartialFromString(body) && r.activittype() == kArenaFlag;
    }
    if (requestId == 232 || requestId == 234) {
        MallRequest r;
        return r.ParsePartialFromString(body) && r.flag() == kArenaShop;
    }
    if (requestId == 236) {
        MallBuyRequest r;
        return r.ParsePartialFromString(body) && r.flag() == kArenaShop;
    }
    // These four ids are accepted without a look at the body; a malformed 222 is therefore turned
    // away later, in answer.
    return requestId == 220 || requestId == 222 || requestId == 226 || requestId == 228;
}

std::vector<std::pair<uint32_t, uint32_t>> ArenaAnswers::takeCharges() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::pair<uint32_t, uint32_t>> taken;
    // Swapping under the lock empties the queue in the same step, so no charge is handed out twice
    // or lost between two calls.
    taken.swap(m_charges);
    return taken;
}

std::vector<ArenaAnswers::Frame> ArenaAnswers::answer(uint16_t requestId, const std::string& body) {
    if (!handles(requestId, body)) return {};
    std::lock_guard<std::mutex> lock(m_mutex);
    ArenaWorld& w = m_world;
    const Mode mode = modeOf(requestId);
    // A withheld request must leave the world and the charges as they were, so each change below
    // tests this as well as its result.
    const bool applied = mode != Mode::Withhold;
    switch (requestId) {
        case 64: return PlayerWorldAnswers::framesFor(65, tries(w), mode);
        case 66:
            if (w.resetResult == 0 && applied) {
                w.coolingTime = 0;
                if (w.resetPrice > 0) m_charges.emplace_back(kDiamondAttr, w.resetPrice);
            }
            return PlayerWorldAnswers::framesFor(67, common(w.resetResult), mode);
        case 220: return PlayerWorldAnswers::framesFor(221, opponentList(w), mode);
        case 228: return PlayerWorldAnswers::framesFor(229, fights(w), mode);
        case 232: return PlayerWorldAnswers::framesFor(233, shelfOf(w, w.shelfResult), mode);
        case 234:
            if (w.shelfResult == 0 && applied) {
                // Counted before shelfOf runs, so the first refresh already reports a count of 1.
                ++w.refreshes;
                if (w.refreshPrice > 0) m_charges.emplace_back(kGoldAttr, w.refreshPrice);
            }
            return PlayerWorldAnswers::framesFor(235, shelfOf(w, w.shelfResult), mode);
        case 236: {
            MallBuyRequest r;
            // The return value can be ignored because handles has parsed this same body
            // successfully.
            r.ParsePartialFromString(body);
            uint32_t result = w.storeBuyResult;
            // Points into the shelf, which is sound while the lock is held and the shelf is not
            // resized. If two rows share an id, the last one is used.
            ArenaWorld::Goods* goods = nullptr;
            for (ArenaWorld::Goods& g : w.shelf)
                if (g.id == r.id()) goods = &g;
            // An unknown id or an empty stock turns into result 1. This also guarantees that the
            // decrement below has a row to work on and cannot wrap an unsigned 0.
            if (result == 0 && (goods == nullptr || goods->count == 0)) result = 1;
            if (result == 0 && applied) {
                --goods->count;
                if (goods->price > 0) m_charges.emplace_back(kArenaCoinAttr, goods->price);
            }
            return PlayerWorldAnswers::framesFor(237, shelfOf(w, result), mode);
        }
        case 222: {
            // Parsed just to reject an unreadable body; the opponent it names plays no part in the
            // answer.
            CompetitiveStartRequest r;
            if (!r.ParsePartialFromString(body)) {
                std::fprintf(stderr, "local_game_server: arena challenge refused (bad body)\n");
                return {};
            }
            if (w.challengeResult == 0 && applied) ++w.used;
            return PlayerWorldAnswers::framesFor(223, common(w.challengeResult), mode);
        }
        case 226:
            if (w.buyResult == 0 && applied) {
                ++w.purchases;
                if (w.buyPrice > 0) m_charges.emplace_back(kDiamondAttr, w.buyPrice);
            }
            return PlayerWorldAnswers::framesFor(227, common(w.buyResult), mode);
        default: return {};
    }
}
