/*
 * Answers the requests about collecting runs, plunders and the purchase of attempts from a
 * DebtWorld held in memory. DebtAnswers::answer takes the lock, switches on the request id and
 * frames what a file-local helper serializes. Most helpers only read the world, while start,
 * refresh and plunder also change it, and the next own-state answer (367) shows the change. Gains
 * go out at once through givePurse, whereas costs are queued in the world's charges until
 * takeCharges collects them.
 */
#include "DebtWorld.h"

#include <algorithm>

#include "CommonAnswer.pb.h"
#include "GuildBeHijackListAnswer.pb.h"
#include "GuildHijackListAnswer.pb.h"
#include "GuildZhuizhaiInfoAnswer.pb.h"
#include "GuildZhuizhaiListAnswer.pb.h"
#include "GuildZhuizhaiListRequest.pb.h"
#include "HijackAnswer.pb.h"
#include "HijackRequest.pb.h"
#include "MyBeHijackListAnswer.pb.h"
#include "ZhuizhaiRefreshAnswer.pb.h"
#include "ZhuizhaiRequest.pb.h"
#include "ZhuizhaiRewardAnswer.pb.h"

namespace {

constexpr uint32_t kDiamonds = 38;
// Sent in place of a guild id, this asks for the collectors of any guild that can be plundered.
constexpr uint32_t kQuickList = 4294967295u;

std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

std::string ownState(const DebtWorld& w) {
    GuildZhuizhaiInfoAnswer a;
    a.set_result(w.stateResult);
    a.set_caishen(w.caishen);
    a.set_zhuizhaimachaiid(w.collecting);
    for (uint32_t id : w.used) a.add_usedmachaiid(id);
    a.set_level(w.level);
    a.set_avaliablecount(w.runsLeft);
    a.set_avaliablehijackcount(w.attemptsLeft);
    a.set_buycount(w.bought);
    a.set_starttime(w.starttime);
    a.set_freerefreash(w.freeRefreshes);
    return bytesOf(a);
}

std::string collectors(const DebtWorld& w, const std::string& body) {
    GuildZhuizhaiListRequest request;
    // The outcome is not checked; if no guild id was read, the field's default is what the filter
    // below compares with.
    request.ParsePartialFromString(body);
    GuildZhuizhaiListAnswer a;
    a.set_guildid(request.guildid());
    for (const DebtWorld::Collector& c : w.collectors) {
        // The quick list filters by canbehijack alone and ignores the guild. A real guild id lists
        // all of that guild's collectors, including those that cannot be plundered, and leaves it
        // to the flag to tell them apart.
        const bool listed = request.guildid() == kQuickList ? c.canbehijack != 0 : c.guildid == request.guildid();
        if (!listed) continue;
        ZhuizhaiPlayer* p = a.add_zhuizhaiplayers();
        p->set_playerid(c.playerid);
        p->set_name(c.name);
        p->set_machaiid(c.machaiid);
        p->set_fightcap(c.fightcap);
        p->set_canbehijack(c.canbehijack);
        p->set_machailv(c.machailv);
        p->set_machaistar(c.machaistar);
        p->set_machaiquality(c.machaiquality);
        p->set_gold(c.gold);
        p->set_exp(c.exp);
        p->set_zhuizhailv(c.zhuizhailv);
        p->set_viplv(c.viplv);
        p->set_playerlv(c.playerlv);
        p->set_job(c.job);
        p->set_guildid(c.guildid);
        // Ids and counts travel as two parallel lists, so both must grow together for entry i of
        // one to belong to entry i of the other.
        for (const auto& [id, count] : c.items) {
            p->add_itemid(id);
            p->add_itemnum(count);
        }
    }
    return bytesOf(a);
}

// The gains are filled in whatever the result is; whether they are paid is decided in
// DebtAnswers::answer.
std::string reward(const DebtWorld& w) {
    ZhuizhaiRewardAnswer a;
    a.set_result(w.rewardResult);
    for (uint32_t id : w.rewardMachai) a.add_machai(id);
    a.set_gold(w.rewardGold);
    a.set_exp(w.rewardExp);
    for (const auto& [id, count] : w.rewardItems) {
        a.add_itemid(id);
        a.add_itemnum(count);
    }
    a.set_behijackcount(w.plunderedTimes);
    return bytesOf(a);
}

std::string plunderers(const DebtWorld& w) {
    MyBeHijackListAnswer a;
    for (const DebtWorld::Plunderer& p : w.plunderers) {
        HijackData* d = a.add_data();
        d->set_playerid(p.playerid);
        d->set_name(p.name);
        d->set_guildname(p.guildname);
        d->set_lostgold(p.lostgold);
        d->set_lostexp(0);
        d->set_time(p.time);
        d->set_job(p.job);
        d->set_fightcap(0);
        ZhuizhaiMachai* m = d->mutable_machai();
        m->set_id(p.machai);
        m->set_level(1);
        m->set_star(1);
        m->set_quality_lv(0);
        d->set_vip(p.vip);
        d->set_lv(p.lv);
        d->set_gold(0);
        d->set_exp(0);
        d->set_zhuizhailv(p.zhuizhailv);
    }
    return bytesOf(a);
}

std::string guildPlunders(const DebtWorld& w) {
    GuildHijackListAnswer a;
    for (const DebtWorld::GuildPlunder& p : w.guildPlunders) {
        a.add_job(p.job);
        a.add_playername(p.name);
        a.add_donate(p.donate);
    }
    return bytesOf(a);
}

std::string plunderingGuilds(const DebtWorld& w) {
    GuildBeHijackListAnswer a;
    for (const DebtWorld::PlunderingGuild& g : w.plunderingGuilds) {
        a.add_guildid(g.guildid);
        a.add_guildname(g.name);
        a.add_hijackcount(g.count);
    }
    return bytesOf(a);
}

std::string common(uint32_t result) {
    CommonAnswer a;
    a.set_result(result);
    return bytesOf(a);
}

std::string start(DebtWorld& w, const std::string& body) {
    ZhuizhaiRequest request;
    request.ParsePartialFromString(body);
    // Only a granted start records the chosen id and uses up a run. The count is unsigned, so the
    // test for 0 keeps it from wrapping to a huge number of runs.
    if (w.startResult == 0) {
        w.collecting = request.machai();
        if (w.runsLeft > 0) --w.runsLeft;
    }
    return common(w.startResult);
}

std::string refresh(DebtWorld& w) {
    ZhuizhaiRefreshAnswer a;
    a.set_result(w.refreshResult);
    if (w.refreshResult == 0) {
        // A set refreshedLevel decides the outcome outright; at 0 the level rises by one and stops
        // at 5, so 4 becomes 5 and 5 stays 5.
        w.level = w.refreshedLevel != 0 ? w.refreshedLevel : std::min<uint32_t>(w.level + 1, 5);
        if (w.freeRefreshes > 0) --w.freeRefreshes;
    }
    // Read after the change, so a granted refresh tells the new level and a refused one the old.
    a.set_level(w.level);
    return bytesOf(a);
}

void putFighter(FightMachaiData* d, const DebtWorld::Fighter& f, uint32_t id) {
    // A fighter without an id of its own takes the fallback: the id the request chose for the
    // attacker, or the plundered collector's for the defender.
    d->set_id(f.id != 0 ? f.id : id);
    d->set_attack(f.attack);
    d->set_defence(f.defence);
    d->set_hp(f.hp);
}

std::string plunder(DebtWorld& w, const std::string& body) {
    HijackRequest request;
    request.ParsePartialFromString(body);
    // Stays 0 when no collector belongs to the asked player; if several do, the last one in the
    // list counts.
    uint32_t defender = 0;
    for (const DebtWorld::Collector& c : w.collectors)
        if (c.playerid == request.playerid()) defender = c.machaiid;
    HijackAnswer a;
    a.set_result(w.hijackResult);
    putFighter(a.mutable_machai1(), w.hijackFighter, request.machai());
    putFighter(a.mutable_machai2(), w.hijackDefender, defender);
    a.set_gold(w.hijackGold);
    a.set_exp(w.hijackExp);
    for (uint32_t id : w.hijackItemIds) a.add_itemid(id);
    for (uint32_t n : w.hijackItemCounts) a.add_itemnum(n);
    // Results 0 and 1 both mean the plunder was fought, so either uses up an attempt and adds the
    // chosen id to the used ones, which the own-state answer lists. Any higher result is a refusal
    // and leaves both alone.
    if (w.hijackResult <= 1) {
        if (w.attemptsLeft > 0) --w.attemptsLeft;
        w.used.push_back(request.machai());
    }
    return bytesOf(a);
}

}  // namespace

std::vector<DebtAnswers::Frame> DebtAnswers::answer(uint16_t requestId, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    DebtWorld& w = m_world;
    const Mode mode = modeOf(requestId);
    switch (requestId) {
        case 366: return PlayerWorldAnswers::framesFor(367, ownState(w), mode);
        case 368: return PlayerWorldAnswers::framesFor(369, collectors(w, body), mode);
        case 372: {
            // Pays from the same world fields that reward() serializes, so the purse's gold and
            // items match the ones shown. A withheld answer pays nothing.
            if (w.rewardResult == 0 && mode != Mode::Withhold) {
                PurseReward paid;
                paid.gold = w.rewardGold;
                for (const auto& [id, count] : w.rewardItems) paid.add(id, count);
                givePurse(paid);
            }
            return PlayerWorldAnswers::framesFor(373, reward(w), mode);
        }
        case 374: return PlayerWorldAnswers::framesFor(375, plunderers(w), mode);
        case 376: return PlayerWorldAnswers::framesFor(377, guildPlunders(w), mode);
        case 378: return PlayerWorldAnswers::framesFor(379, plunderingGuilds(w), mode);
        case 370: return PlayerWorldAnswers::framesFor(371, start(w, body), mode);
        case 380:
            // The mark is set only when the prayer succeeds, and the own-state answer reports it
            // as caishen.
            if (w.prayResult == 0) w.caishen = 1;
            return PlayerWorldAnswers::framesFor(381, common(w.prayResult), mode);
        case 382: return PlayerWorldAnswers::framesFor(383, refresh(w), mode);
        case 384: {
            // A plunder fought, won or lost, pays what its answer shows; a refusal pays nothing.
            if (w.hijackResult <= 1 && mode != Mode::Withhold) {
                PurseReward paid;
                paid.gold = w.hijackGold;
                // The two lists are separate, so the loop stops at the shorter one: three ids with
                // two counts pay two items.
                for (size_t i = 0; i < w.hijackItemIds.size() && i < w.hijackItemCounts.size(); ++i)
                    paid.add(w.hijackItemIds[i], w.hijackItemCounts[i]);
                givePurse(paid);
            }
            return PlayerWorldAnswers::framesFor(385, plunder(w, body), mode);
        }
        case 386: {
            // A purchase adds an attempt and raises the bought count, both of which the own-state
            // answer shows. The price is only noted as a charge here, and a price of 0 leaves no
            // charge at all.
            if (w.buyResult == 0) {
                ++w.bought;
                ++w.attemptsLeft;
                if (w.buyPrice > 0) w.charges.emplace_back(kDiamonds, w.buyPrice);
            }
            CommonAnswer a;
            a.set_result(w.buyResult);
            return PlayerWorldAnswers::framesFor(387, bytesOf(a), mode);
        }
        default: return {};
    }
}

// Hands over the queued id and amount pairs and leaves the queue empty in one swap under the lock,
// so a charge is returned once and one added by another thread is not lost. The caller has to
// apply them, as nothing here deducts the price.
std::vector<std::pair<uint32_t, uint32_t>> DebtAnswers::takeCharges() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::pair<uint32_t, uint32_t>> taken;
    taken.swap(m_world.charges);
    return taken;
}
