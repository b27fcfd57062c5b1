/*
 * Looks a guild request up by id in one route table, whose builder reads the body, edits the world
 * and returns the serialized message for answer to frame. Result codes held in the world decide
 * refusals, so a nonzero code leaves storage and demand chances as they were. Storage items and
 * their demanders are tied by position alone, so code that removes an item has to drop both.
 */
#include "HoldingsGuild.h"

#include <algorithm>

#include "CommonAnswer.pb.h"
#include "GuildBossAttackAnswer.pb.h"
#include "GuildBossAttackListAnswer.pb.h"
#include "GuildBossCommonRequest.pb.h"
#include "GuildStoreDemandListAnswer.pb.h"
#include "GuildStoreDemandListRequest.pb.h"
#include "GuildStoreDemandRequest.pb.h"
#include "GuildStoreDistributeRequest.pb.h"

namespace holdings_guild {
namespace {

using Storage = std::vector<HoldingsWorld::StoreItem>;

// The partial variant does not insist on required fields, so a message with some left unset still
// gives bytes.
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

// Gives end() when no item has this position; callers compare before they use or erase it.
Storage::iterator itemAt(Storage& storage, uint32_t pos) {
    return std::find_if(storage.begin(), storage.end(), [pos](const HoldingsWorld::StoreItem& s) { return s.pos == pos; });
}

std::string demand(HoldingsWorld& w, const std::string& body) {
    GuildStoreDemandRequest r;
    r.ParsePartialFromString(body);
    if (w.demandResult != 0) return common(w.demandResult);
    // Tested before the decrement below, so demandChance cannot go under 0.
    if (w.demandChance == 0) return common(HoldingsWorld::kNoDemandChance);
    auto it = itemAt(w.storage, r.pos());
    // An item that is missing or already demanded costs no chance and still answers 0: with 3
    // chances, asking twice for the same item leaves 2, not 1.
    if (it != w.storage.end() && it->isDemand == 0) {
        it->isDemand = 1;
        ++it->demandNum;
        --w.demandChance;
    }
    return common(0);
}

std::string demanders(HoldingsWorld& w, const std::string& body) {
    GuildStoreDemandListRequest r;
    r.ParsePartialFromString(body);
    GuildStoreDemandListAnswer a;
    a.set_result(0);
    auto it = w.demanders.find(r.pos());
    // An item without demanders answers result 0 with an empty list, and find() adds no entry to
    // the map.
    if (it != w.demanders.end()) {
        for (const HoldingsWorld::Demander& d : it->second) {
            GuildStoreDemandPlayerData* p = a.add_list();
            p->set_playerid(d.id);
            p->set_name(d.name);
            p->set_viplevel(d.vip);
            p->set_damage(d.damage);
            p->set_office(d.office);
        }
    }
    return bytesOf(a);
}

std::string distribute(HoldingsWorld& w, const std::string& body) {
    GuildStoreDistributeRequest r;
    r.ParsePartialFromString(body);
    if (w.distributeResult == 0) {
        auto it = itemAt(w.storage, r.pos());
        if (it != w.storage.end()) w.storage.erase(it);
        // Demanders are keyed by position, so an entry left here would be listed under whatever
        // item took the position later.
        w.demanders.erase(r.pos());
    }
    return common(w.distributeResult);
}

std::string share(HoldingsWorld& w, const std::string&) {
    if (w.shareResult == 0) {
        w.storage.clear();
        w.demanders.clear();
    }
    return common(w.shareResult);
}

std::string bossAttack(HoldingsWorld& w, const std::string& body) {
    GuildBossCommonRequest r;
    r.ParsePartialFromString(body);
    GuildBossAttackAnswer a;
    a.set_result(w.bossAttackResult);
    // Stays 0 when no domain has the requested id; the result code does not depend on the lookup.
    a.set_bosscurhp(0);
    for (const HoldingsWorld::Domain& d : w.domains)
        if (d.domainId == r.domainid()) a.set_bosscurhp(d.bossCurHp);
    return bytesOf(a);
}

std::string challengers(HoldingsWorld& w, const std::string&) {
    GuildBossAttackListAnswer a;
    a.set_result(w.challengersResult);
    for (const HoldingsWorld::Challenger& c : w.challengers) {
        GuildBossAttackPlayerData* p = a.add_list();
        p->set_playerid(c.id);
        p->set_name(c.name);
        p->set_level(c.level);
        p->set_job(c.job);
        p->set_office(c.office);
        p->set_vip(c.vip);
        p->set_attackcount(c.attacks);
        p->set_encouragecount(c.encouragements);
    }
    a.set_guildattackedcount(w.guildAttacksUsed);
    return bytesOf(a);
}

struct Route {
    uint16_t request, answer;
    std::string (*build)(HoldingsWorld&, const std::string&);
};
constexpr Route kRoutes[] = {
    {787, 788, bossAttack}, {794, 795, demand}, {796, 797, demanders},
    {798, 799, distribute}, {800, 801, share},  {802, 803, challengers},
};

}  // namespace

bool handles(uint16_t requestId) {
    return std::any_of(std::begin(kRoutes), std::end(kRoutes), [requestId](const Route& r) { return r.request == requestId; });
}

std::vector<AnswerFrame> answer(HoldingsWorld& w, uint16_t requestId, const std::string& body, AnswerMode mode) {
    for (const Route& r : kRoutes) {
        if (r.request != requestId) continue;
        // Withhold leaves before the builder runs, so a withheld request changes nothing in the
        // world.
        if (mode == AnswerMode::Withhold) return {};
        return PlayerWorldAnswers::framesFor(r.answer, r.build(w, body), mode);
    }
    return {};
}

std::vector<uint16_t> requestIds() {
    std::vector<uint16_t> ids;
    for (const Route& r : kRoutes) ids.push_back(r.request);
    return ids;
}

}  // namespace holdings_guild
