/*
 * Answers the friend, chat, henchman, card and red gift requests from one SocialWorld, and builds
 * the notices pushed from that same world. SocialAnswers::answer takes the requests that change
 * the world by id and passes them to a helper; those that only read it are found in the table of
 * routes. The line-up change, 161, does both: it is applied first and then answered by its route.
 * Both public methods hold m_mutex throughout, so the helpers work on the world directly and must
 * not lock. Stamina from gifts is the one thing paid into the purse.
 */
#include "SocialWorld.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

#include "ChatNotify.pb.h"
#include "CommonAnswer.pb.h"
#include "ComposeAnswer.pb.h"
#include "FriendListAnswer.pb.h"
#include "FriendOperatorAnswer.pb.h"
#include "FriendOperatorRequest.pb.h"
#include "GetRichangVipCardFlagAnswer.pb.h"
#include "GetRichangVipCardRewardRequest.pb.h"
#include "GetUserDetailAnswer.pb.h"
#include "MaChaiListAnswer.pb.h"
#include "MaChaiPlayRequest.pb.h"
#include "MaChaiUpgradeAnswer.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "MachaiMergeRequest.pb.h"
#include "MachaiSellRequest.pb.h"
#include "MachaiSlotBuyRequest.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "RedGiftGetAnswer.pb.h"
#include "RedGiftNotify.pb.h"
#include "SampleFriendGifts.h"
#include "SampleHenchmen.h"
#include "SceneAddPlayerNotify.pb.h"
#include "SceneRemovePlayerNotify.pb.h"
#include "SkillListAnswer.pb.h"

// The first 50 experience short of level 6; three free ones of level 1 of a kind not placed (the
// chooser's first card can join the slots), two of them to be swallowed; each at the capacity
// the tables give.
std::vector<SocialWorld::Henchman> SocialWorld::defaultList() {
    std::vector<Henchman> out = {{101001, 5, 1, 2, 0, 1, {}}, {101002, 3, 0, 1, 0, 1, {}}, {101003, 1, 0, 0, 0, 0, {}},
                                 {101003, 1, 0, 0, 0, 0, {}}, {101003, 1, 0, 0, 0, 0, {}}};
    // Positions run from 1 to 5. The last three share one id, so the position is what tells them
    // apart when a request names a henchman.
    for (uint32_t i = 0; i < out.size(); ++i) {
        out[i].pos = i + 1;
        // Computed from the row's id, level and star, so it has to follow the table above.
        out[i].fc = sample_data::sampleHenchmanCapacity(static_cast<int>(out[i].id), static_cast<int>(out[i].lv), static_cast<int>(out[i].star));
    }
    // Places are counted from 1, as applyLineUp stores them; 0 stands for a henchman that is not
    // placed.
    out[0].statepos = 1;
    out[1].statepos = 2;
    out[0].levelexp = 1450;
    out[1].levelexp = 300;
    return out;
}

namespace {

constexpr uint16_t kCardClaim = 515;
constexpr uint32_t kStaminaAttr = 39;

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

// The message has no record per friend but ten parallel arrays, matched by index. Each friend must
// add to every one of them, even a zero, or the values after it shift to the wrong player. The
// friends, the applications in both directions and the suggestions all go through here.
std::string friendList(const SocialWorld::FriendList& list) {
    FriendListAnswer a;
    a.set_result(list.result);
    for (const auto& f : list.players) {
        a.add_playerid(f.id);
        a.add_name(f.name);
        a.add_fc(f.fc);
        a.add_lv(f.lv);
        a.add_state(f.state);
        a.add_exp(f.exp);
        a.add_power_send(f.powerSend);
        a.add_power_recv(f.powerRecv);
        a.add_job(f.job);
        a.add_viplevel(f.vip);
    }
    a.set_power_send_count(list.powerSendCount);
    a.set_power_recv_count(list.powerRecvCount);
    return bytesOf(a);
}

std::string compose(const SocialWorld& w) {
    ComposeAnswer a;
    a.set_result(w.composeResult);
    a.set_id(w.composeId);
    return bytesOf(a);
}

std::string sceneAdd(const SocialWorld& w) {
    SceneAddPlayerNotify n;
    for (const auto& p : w.entering) {
        ScenePlayerInfo* s = n.add_playerinfo();
        PlayerBaseInfo* info = s->mutable_playerinfo();
        info->set_playerid(p.id);
        info->set_name(p.name);
        // Attribute ids and values are parallel arrays as well, so each pair is added together.
        for (const auto& [id, value] : p.attrs) {
            info->add_attrid(id);
            info->add_attrval(value);
        }
        info->set_camptype(p.campType);
        // From here on, fields the world does not keep are sent as 0, apart from the current HP.
        info->set_master(0);
        s->set_curhp(p.curHp);
        s->set_pos(0);
        s->set_lock(0);
        s->set_buycount(0);
        s->set_dekaroncount(0);
        s->set_status(0);
    }
    return bytesOf(n);
}

std::string chatLine(const SocialWorld& w) {
    ChatNotify n;
    n.set_chattype(w.chat.type);
    n.set_senderid(w.chat.sender);
    n.set_sendername(w.chat.name);
    n.set_chatcontent(w.chat.content);
    n.set_viplv(w.chat.vip);
    return bytesOf(n);
}

std::string friendOperator(uint32_t result) {
    FriendOperatorAnswer a;
    a.set_result(result);
    return bytesOf(a);
}

// The one place that fills a henchman record, shared by the player's own list, another player's
// list and the player detail, so a new field added here reaches all three.
void fillHenchman(MaChaiData* d, const SocialWorld::Henchman& h) {
    d->set_id(h.id);
    for (uint32_t e : h.equip) d->add_equip(e);
    d->set_state(h.state);
    d->set_starexp(0);
    d->set_levelexp(h.levelexp);
    d->set_fc(h.fc);
    d->set_pos(h.pos);
    d->set_statepos(h.statepos);
    d->set_lv(h.lv);
    d->set_star_lv(h.star);
    d->set_quality(h.quality);
    d->set_quality_lv(h.qualityLevel);
}

std::string detailOf(const SocialWorld& w) {
    const SocialWorld::Detail& p = w.detail;
    GetUserDetailAnswer a;
    a.set_result(p.result);
    PlayerBaseInfo* info = a.mutable_info();
    info->set_playerid(p.id);
    info->set_name(p.name);
    // The base info takes id and value pairs, while the attributes further down are bare floats
    // that are known by their order alone.
    for (const auto& [id, value] : p.info) {
        info->add_attrid(id);
        info->add_attrval(value);
    }
    info->set_camptype(0);
    info->set_master(0);
    for (const auto& e : p.equip) {
        EquipProp* piece = a.add_equip();
        piece->set_id(e.id);
        piece->set_uuid(0);
        piece->set_strengthenlevel(e.strengthen);
        piece->set_upgradelevel(e.upgrade);
    }
    for (float v : p.attr) a.add_attr(v);
    for (const auto& h : p.machai) fillHenchman(a.add_machai(), h);
    for (const auto& s : p.mingge) {
        BagMinggeProp* stone = a.add_mingge();
        stone->set_pos(s.pos);
        stone->set_id(s.id);
        stone->set_level(s.level);
        stone->set_exp(0);
        stone->set_locked(0);
    }
    return bytesOf(a);
}

// The list pushed as notice 413, under the id of the player it belongs to; ownHenchmen answers 163
// from a separate list.
std::string henchmenOf(const SocialWorld& w) {
    MaChaiListAnswer a;
    a.set_result(w.henchmenResult);
    a.set_playerid(w.henchmenPlayer);
    for (const auto& h : w.henchmen) fillHenchman(a.add_data(), h);
    return bytesOf(a);
}

std::string ownHenchmen(const SocialWorld& w) {
    MaChaiListAnswer a;
    a.set_result(w.listResult);
    // The player's own list goes out under player id 0 and, unlike the pushed one, with the slots
    // and purchases of each section.
    a.set_playerid(0);
    for (const auto& h : w.list) fillHenchman(a.add_data(), h);
    for (const auto& sec : w.henchmanSections) {
        a.add_section_id(sec.id);
        a.add_section_slot(sec.slots);
        a.add_section_buy_count(sec.bought);
    }
    return bytesOf(a);
}

// A sample henchman's level is what its experience reaches under its star's cap, and its
// capacity the tables' at that level: the figures every screen reckons alike. Experience past
// the cap is lost, as the client keeps it; a henchman outside the rows keeps its own.
void relevel(SocialWorld::Henchman& h) {
    // A dan of 0 marks an id outside the sample rows, for which there is no experience table to
    // reckon with.
    const int dan = sample_data::sampleHenchmanDan(static_cast<int>(h.id));
    if (dan == 0) return;
    // Two limits apply, the star's own and the top level of all; the lower one holds.
    const int cap = std::min(sample_data::henchmanMaxLevel(static_cast<int>(h.star)), sample_data::kHenchmanTopLevel);
    // Counted up from 1 each time rather than from the old level, so the result depends on the
    // experience and star alone. The experience is a running total: if levels 2 and 3 needed 100
    // and 300, then 250 would give level 2 and stay 250.
    int level = 1;
    while (level < cap && h.levelexp >= static_cast<uint32_t>(sample_data::henchmanLevelExp(level + 1, dan))) ++level;
    // Only at the cap is the total cut, down to what the cap level needs; below it the surplus
    // counts towards the next level.
    if (level == cap) h.levelexp = std::min(h.levelexp, static_cast<uint32_t>(sample_data::henchmanLevelExp(cap, dan)));
    h.lv = static_cast<uint32_t>(level);
    h.fc = sample_data::sampleHenchmanCapacity(static_cast<int>(h.id), level, static_cast<int>(h.star));
}

// Both id and position must match. The result points into w.list, so it must not be used after
// removeHenchmen has erased anything.
SocialWorld::Henchman* henchmanAt(SocialWorld& w, uint32_t id, uint32_t pos) {
    for (auto& h : w.list)
        if (h.id == id && h.pos == pos) return &h;
    return nullptr;
}

// The newer line-up change: each entry's leaving henchman is freed, the entering one takes the slot.
void applyLineUp(SocialWorld& w, const std::string& body) {
    MaChaiPlayRequest r;
    // A refused change, one with no entries or one that does not parse leaves the line-up alone;
    // the answer is built separately by the route for 161.
    if (!r.ParsePartialFromString(body) || r.slot_size() == 0 || w.protectResult != 0) return;
    // The arrays come from the client and may differ in length, so an entry counts only where
    // slot, id and position are all present.
    for (int i = 0; i < r.slot_size() && i < r.id_size() && i < r.pos_size(); ++i) {
        // The leaving henchman is optional, as when a slot was empty. It is freed before the other
        // enters, so a henchman named on both sides of an entry ends up placed.
        if (i < r.id2_size() && i < r.pos2_size()) {
            if (SocialWorld::Henchman* leaving = henchmanAt(w, r.id2(i), r.pos2(i))) leaving->state = leaving->statepos = 0;
        }
        if (SocialWorld::Henchman* entering = henchmanAt(w, r.id(i), r.pos(i))) {
            entering->state = 1;
            // The request counts slots from 0 and the world from 1: slot 0 is stored as 1, because
            // a stored 0 means not placed.
            entering->statepos = r.slot(i) + 1;
        }
    }
}

// Takes ids and positions rather than pointers, as each erase may move the henchmen behind it. A
// pair that is not found is skipped.
void removeHenchmen(SocialWorld& w, const std::vector<std::pair<uint32_t, uint32_t>>& gone) {
    for (const std::pair<uint32_t, uint32_t>& g : gone) {
        auto it = std::find_if(w.list.begin(), w.list.end(),
                               [&g](const SocialWorld::Henchman& h) { return h.id == g.first && h.pos == g.second; });
        if (it != w.list.end()) w.list.erase(it);
    }
}

// Joins two parallel request fields up to the shorter one: ids 7, 8, 9 with positions 1, 2 give
// (7, 1) and (8, 2), and the 9 is dropped. The template accepts whichever repeated field types the
// messages use.
template <class Ids, class Positions>
std::vector<std::pair<uint32_t, uint32_t>> pairsOf(const Ids& ids, const Positions& positions) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (int i = 0; i < ids.size() && i < positions.size(); ++i) out.emplace_back(ids.Get(i), positions.Get(i));
    return out;
}

// The newer henchmen's actions (157, 159, 641, 643, 645): answered with the world's result,
// applied to the world first when it is 0. Empty for another id or a body that does not parse.
std::string henchmanAction(SocialWorld& w, uint16_t requestId, const std::string& body) {
    switch (requestId) {
        case 157:
        case 159: {
            MaChaiUpgradeRequest r;
            const uint32_t result = requestId == 157 ? w.drinkResult : w.starUpResult;
            // Null when the body does not parse and also when no henchman matches; either way the
            // world stays as it is.
            SocialWorld::Henchman* h = r.ParsePartialFromString(body) ? henchmanAt(w, r.id(), r.pos()) : nullptr;
            if (result == 0 && h != nullptr) {
                if (requestId == 157) {
                    // An item without an entry in potionExp adds no experience.
                    const auto exp = w.potionExp.find(r.propid());
                    if (exp != w.potionExp.end()) h->levelexp += exp->second;
                } else {
                    // A new star can raise the level cap and enters into the capacity, so the
                    // level is reckoned again below even though the experience has not changed.
                    ++h->star;
                }
                relevel(*h);
            }
            if (requestId == 157) return common(result);
            MaChaiUpgradeAnswer a;
            a.set_result(result);
            a.set_new_id(w.starUpNewId);
            return bytesOf(a);
        }
        case 641: {
            MachaiMergeRequest r;
            // Unlike the partial parse used for 157 and 159, this one also refuses a body that
            // lacks a required field.
            if (!r.ParseFromString(body)) return {};
            if (w.mergeResult == 0) {
                // The kept henchman takes what each swallowed one gives before they go.
                const std::vector<std::pair<uint32_t, uint32_t>> swallowed = pairsOf(r.id2(), r.pos2());
                if (SocialWorld::Henchman* kept = henchmanAt(w, r.id1(), r.pos1())) {
                    // Each swallowed henchman's total is converted by henchmanMergeExp and added
                    // up; one that is not in the list adds nothing, and the kept one never feeds
                    // itself.
                    for (const auto& [id, pos] : swallowed)
                        if (const SocialWorld::Henchman* gone = henchmanAt(w, id, pos); gone != nullptr && gone != kept)
                            kept->levelexp += sample_data::henchmanMergeExp(gone->levelexp);
                    // Once, after the whole sum, so the cut at the cap falls on the final total.
                    relevel(*kept);
                }
                // Comes last, because kept and gone point into the list that this shortens.
                removeHenchmen(w, swallowed);
            }
            return common(w.mergeResult);
        }
        case 643: {
            MachaiSellRequest r;
            if (!r.ParseFromString(body)) return {};
            if (w.sellResult == 0) removeHenchmen(w, pairsOf(r.id(), r.pos()));
            return common(w.sellResult);
        }
        case 645: {
            MachaiSlotBuyRequest r;
            if (!r.ParseFromString(body)) return {};
            // Only the number bought rises; the section's slots field is not changed here.
            if (w.slotBuyResult == 0)
                for (SocialWorld::HenchmanSection& sec : w.henchmanSections)
                    if (sec.id == r.section()) ++sec.bought;
            return common(w.slotBuyResult);
        }
        default: return {};
    }
}

// What `taken` gifts give with the cards the world holds, as the notice of the friend list
// tells it: each card multiplies by its times (whole), both by their product.
int64_t giftStamina(const SocialWorld& w, uint32_t taken) {
    // The month card counts while its deadline lies ahead of the clock, so the same gift can be
    // worth less later; the lifetime card depends on its flag alone.
    const bool month = std::time(nullptr) < static_cast<std::time_t>(w.monthDeadline), lifetime = w.lifetimeFlag != 0;
    // The fraction is dropped here, before any card multiplies, so the cards work on whole
    // stamina.
    const auto base = static_cast<int64_t>(static_cast<float>(taken) * sample_data::kStaminaPerGift);
    // The product is cut to a whole number, not each factor. With times of 1.5 and 2, for
    // instance, both cards give 3 times the base, where cutting each first would give only 2.
    if (month && lifetime) return static_cast<int64_t>(sample_data::kMonthCardGiftTimes * sample_data::kLifetimeCardGiftTimes) * base;
    if (month) return static_cast<int64_t>(sample_data::kMonthCardGiftTimes) * base;
    if (lifetime) return static_cast<int64_t>(sample_data::kLifetimeCardGiftTimes) * base;
    return base;
}

// A gift given (287) or taken (289) for the ids asked for, echoed in the answer; the number of
// gifts taken in `taken`.
std::string gifts(SocialWorld& w, uint16_t requestId, const std::string& body, uint32_t& taken) {
    FriendOperatorRequest r;
    FriendOperatorAnswer a;
    const bool give = requestId == 287;
    a.set_result(give ? w.giveResult : w.takeResult);
    // A body that does not parse is still answered, with the set result but no ids.
    if (!r.ParseFromString(body)) return bytesOf(a);
    // The ids are echoed even when the result refuses the request, and also those that belong to
    // no friend.
    for (uint64_t id : r.playerid()) a.add_playerid(id);
    if (a.result() != 0) return bytesOf(a);
    for (uint64_t id : r.playerid())
        for (SocialWorld::Friend& f : w.friends.players) {
            if (f.id != id) continue;
            if (give) {
                f.powerSend = 1;
                ++w.friends.powerSendCount;
            } else if (f.powerRecv == 2) {
                // A 2 marks a gift waiting to be taken and 1 one already taken, so only the first
                // take counts: the same id sent twice raises taken by 1.
                f.powerRecv = 1;
                ++w.friends.powerRecvCount;
                ++taken;
            }
        }
    return bytesOf(a);
}

// Applications agreed to (278) or refused (280), echoed; agreed ones join the friends.
std::string applications(SocialWorld& w, uint16_t requestId, const std::string& body) {
    FriendOperatorRequest r;
    FriendOperatorAnswer a;
    const bool agree = requestId == 278;
    a.set_result(agree ? w.agreeResult : w.refuseResult);
    if (!r.ParseFromString(body)) return bytesOf(a);
    // Echoed before the result is looked at, as in gifts, so a refusal also names the players.
    for (uint64_t id : r.playerid()) a.add_playerid(id);
    if (a.result() != 0) return bytesOf(a);
    auto& incoming = w.applications.players;
    for (uint64_t id : r.playerid())
        for (auto it = incoming.begin(); it != incoming.end(); ++it) {
            if (it->id != id) continue;
            // Copied to the friends before the erase below destroys the entry it points to.
            if (agree) w.friends.players.push_back(*it);
            // Erasing invalidates the iterator, so the loop has to end here; one requested id
            // settles at most one application.
            incoming.erase(it);
            break;
        }
    return bytesOf(a);
}

std::string searched(const SocialWorld& w) {
    FriendListAnswer a;
    a.set_result(w.searchResult);
    // A searchFound of 0 means that nobody matched, which is answered as a success with no player.
    if (w.searchResult == 0 && w.searchFound != 0) a.add_playerid(w.searchFound);
    return bytesOf(a);
}

// The result is passed in because two requests share this answer: 513 sends the world's
// cardResult, while a claim sends its own outcome.
std::string cards(const SocialWorld& w, uint32_t result) {
    GetRichangVipCardFlagAnswer a;
    a.set_result(result);
    a.set_monthrewardstate(w.monthRewardState);
    a.set_lifetimerewardstate(w.lifetimeRewardState);
    a.set_monthdeadline(w.monthDeadline);
    a.set_lifetimeflag(w.lifetimeFlag);
    a.set_amount(0);
    return bytesOf(a);
}

std::string grabbed(const SocialWorld& w) {
    RedGiftGetAnswer a;
    a.set_result(w.grabResult);
    // A failed grab reports a score of 0 whatever grabScore holds; type and name still come from
    // the gift that notice 363 announces.
    a.set_score(w.grabResult == 0 ? w.grabScore : 0);
    a.set_type(w.redGift.type);
    a.set_name(w.redGift.name);
    return bytesOf(a);
}

// A request answered by reading alone. build gets the world as const, so anything that changes
// state has to happen in answer before the route is looked up.
struct Route {
    uint16_t request;
    uint16_t answer;
    std::function<std::string(const SocialWorld&)> build;
};
const std::vector<Route>& routes() {
    // Built once, on the first call, and shared from then on. The answer id is written out in each
    // row because it is not always the request plus one: 23 and 390 are both answered with 24.
    static const std::vector<Route> kRoutes = {
        {274, 275, [](const SocialWorld& w) { return friendList(w.friends); }},
        {293, 294, [](const SocialWorld& w) { return friendList(w.applications); }},
        {155, 156, compose},
        {171, 172, [](const SocialWorld& w) { return common(w.qualityResult); }},
        {165, 166, [](const SocialWorld& w) { return common(w.wearResult); }},
        {175, 176, [](const SocialWorld& w) { return common(w.equipComposeResult); }},
        {161, 162, [](const SocialWorld& w) { return common(w.protectResult); }},
        {163, 164, ownHenchmen},
        {23, 24, [](const SocialWorld& w) { return common(w.chatResult); }},
        {390, 24, [](const SocialWorld& w) { return common(w.chatResult); }},
        {257, 258, detailOf},
        {276, 277, [](const SocialWorld& w) { return friendOperator(w.friendAddResult); }},
        {282, 283, [](const SocialWorld& w) { return friendOperator(w.friendDeleteResult); }},
        {513, 514, [](const SocialWorld& w) { return cards(w, w.cardResult); }},
        {291, 292, [](const SocialWorld& w) { return friendList(w.sentApplications); }},
        {295, 296, searched},
        {297, 298, [](const SocialWorld& w) { return friendList(w.suggestions); }},
        {364, 365, grabbed},
    };
    return kRoutes;
}

}  // namespace

std::vector<SocialAnswers::Frame> SocialAnswers::answer(uint16_t requestId, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Applied before the routes are searched; the request then falls through to its row there,
    // which answers 162.
    if (requestId == 161) applyLineUp(m_world, body);
    if (requestId == 278 || requestId == 280)
        return PlayerWorldAnswers::framesFor(requestId + 1, applications(m_world, requestId, body), modeOf(requestId));
    if (requestId == 157 || requestId == 159 || requestId == 641 || requestId == 643 || requestId == 645) {
        std::string answer = henchmanAction(m_world, requestId, body);
        // An empty string is how henchmanAction reports a body it could not use, and the client
        // then gets no answer at all.
        if (answer.empty()) return {};
        return PlayerWorldAnswers::framesFor(static_cast<uint16_t>(requestId + 1), answer, modeOf(requestId));
    }
    if (requestId == kCardClaim) {
        GetRichangVipCardRewardRequest claim;
        if (!claim.ParsePartialFromString(body)) {
            std::fprintf(stderr, "local_game_server: card claim refused (bad body)\n");
            return {};
        }
        // Points at the reward state of the card claimed, and stays null for a card the player
        // does not hold or a type other than 1 and 2.
        uint32_t* claimed = nullptr;
        if (claim.type() == 1 && m_world.monthDeadline != 0) claimed = &m_world.monthRewardState;
        if (claim.type() == 2 && m_world.lifetimeFlag != 0) claimed = &m_world.lifetimeRewardState;
        // A state of 0 means not yet claimed. The first claim sets it to 1 and is answered with
        // result 0; a second finds the 1 and is answered with result 1.
        const bool granted = claimed != nullptr && *claimed == 0;
        if (granted) *claimed = 1;
        // Built after the state has changed, so the client sees the card as claimed at once.
        return PlayerWorldAnswers::framesFor(kCardClaim + 1, cards(m_world, granted ? 0 : 1), modeOf(requestId));
    }
    if (requestId == 287 || requestId == 289) {
        uint32_t taken = 0;
        const std::string answer = gifts(m_world, requestId, body, taken);
        // Needs the count that gifts has just filled in. Giving leaves taken at 0, so 287 moves no
        // stamina.
        movePurse(kStaminaAttr, giftStamina(m_world, taken));
        return PlayerWorldAnswers::framesFor(requestId + 1, answer, modeOf(requestId));
    }
    for (const Route& r : routes()) {
        if (r.request != requestId) continue;
        // For a chat line these frames carry answer 24, and the other player's line is added
        // behind them; if there are no frames, nobody speaks up either.
        std::vector<Frame> frames = PlayerWorldAnswers::framesFor(r.answer, r.build(m_world), modeOf(requestId));
        // Another player speaks up after every line sent.
        if ((requestId == 23 || requestId == 390) && !frames.empty()) frames.push_back({25, chatLine(m_world), false});
        return frames;
    }
    return {};
}

// Builds a notice's body from the world without changing it, so the same notice can be pushed
// again and again. An id not listed returns false and leaves body as it was.
bool SocialAnswers::notice(uint16_t id, std::string& body) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    const SocialWorld& w = m_world;
    switch (id) {
        case 11: body = sceneAdd(w); return true;
        case 12: {
            SceneRemovePlayerNotify n;
            n.set_playerid(w.leaving);
            body = bytesOf(n);
            return true;
        }
        case 48: {
            // The result is fixed at 0, since the world keeps no result for this notice; the skill
            // list below does the same.
            PlayerAttrByIdAnswer a;
            a.set_result(0);
            a.set_playerid(w.attrPlayer);
            for (const auto& [attr, value] : w.attrs) {
                PlayerAttr* p = a.add_attr();
                p->set_id(attr);
                p->set_value(value);
            }
            body = bytesOf(a);
            return true;
        }
        case 134: {
            SkillListAnswer a;
            a.set_result(0);
            a.set_playerid(w.skillPlayer);
            for (uint32_t s : w.skills) a.add_skilllist(s);
            a.set_propnum(0);
            a.set_cdpropnum(0);
            body = bytesOf(a);
            return true;
        }
        case 413: body = henchmenOf(w); return true;
        // Some ids here, such as 24, 292 and 160, are also answers to requests. They use the same
        // world fields as those answers, so a pushed copy agrees with a requested one.
        case 24: body = common(w.chatResult); return true;
        case 25: body = chatLine(w); return true;
        case 363: {
            RedGiftNotify n;
            // The type and name sent here are the ones grabbed repeats when the gift is opened.
            n.set_result(w.redGift.result);
            n.set_id(w.redGift.id);
            n.set_type(w.redGift.type);
            n.set_name(w.redGift.name);
            n.set_msgid(w.redGift.msgId);
            for (const std::string& a : w.redGift.argv) n.add_argv(a);
            n.set_viplevel(w.redGift.vip);
            body = bytesOf(n);
            return true;
        }
        case 292: body = friendList(w.sentApplications); return true;
        case 286: body = friendOperator(w.friendOperatorResult); return true;
        case 362: body = common(w.newFriendResult); return true;
        case 160: {
            // Builds the same body as the answer to 159 but raises no star, as the world is const
            // here.
            MaChaiUpgradeAnswer a;
            a.set_result(w.starUpResult);
            a.set_new_id(w.starUpNewId);
            body = bytesOf(a);
            return true;
        }
        default: return false;
    }
}
