/*
 * Builds the bodies of the leaderboard, champion and competition messages from one shared
 * RankWorld, which answer and notice touch only under m_mutex. answer picks a branch by request
 * id, a helper turns the world into a serialised protobuf body, and framesFor wraps that body
 * using the mode set for the request. Worships, published awards, accepted challenges and paid
 * claims change the world, so later answers and notices show them. A granted worship or claim also
 * goes to the purse before its frames are returned.
 */
#include "RankWorld.h"

#include <algorithm>
#include <cstdio>

#include <ctime>

#include "CommonAnswer.pb.h"
#include "CompetitionRules.h"
#include "FightGetRewardAnswer.pb.h"
#include "FightInfoNotify.pb.h"
#include "PlayerBaseInfo.pb.h"
#include "RankData.pb.h"
#include "RankFirstAnswer.pb.h"
#include "RankFirstRequest.pb.h"
#include "RankListBaseAnswer.pb.h"
#include "RankListAnswer.pb.h"
#include "RankListRequest.pb.h"
#include "RankMachaiListAnswer.pb.h"

namespace {

constexpr uint16_t kRequest = 137, kAnswer = 138, kHenchmanAnswer = 416;
constexpr uint16_t kChampions = 654, kWorship = 656, kPublish = 658;
constexpr uint32_t kLevelKind = 6;  // the level ranking; the others rank by score
constexpr uint32_t kAttrJob = 42, kAttrWing = 36, kAttrCostume = 35;

// The world's list with the player in the row its value earns (ahead of an equal value),
// every row numbered by its place; the world as it is when the player is unnamed or listed.
RankWorld withPlayer(const RankWorld& w, uint32_t kind, const RankWorld::Entry& player) {
    if (!w.placesPlayer || player.playerid == 0) return w;
    for (const RankWorld::Entry& e : w.entries)
        if (e.playerid == player.playerid) return w;
    // The same measure must drive both the sort and the search for the player's row, or the place
    // found would not match the order.
    auto value = [kind](const RankWorld::Entry& e) { return kind == kLevelKind ? e.level : e.score; };
    RankWorld ranked = w;
    std::vector<RankWorld::Entry>& rows = ranked.entries;
    // The search below needs descending values, and the stable sort keeps equal entries in the
    // world's order. With scores 9000, 8000 and 7000, a player at 8000 goes in at index 1, so its
    // place is 2 and the old second row becomes number 3.
    std::stable_sort(rows.begin(), rows.end(), [&](const RankWorld::Entry& a, const RankWorld::Entry& b) { return value(a) > value(b); });
    auto at = std::find_if(rows.begin(), rows.end(), [&](const RankWorld::Entry& e) { return value(e) <= value(player); });
    // When every value is higher, the search ends at end() and the player becomes the last row.
    // The iterator is taken anew because inserting may move the vector's storage.
    at = rows.insert(at, player);
    ranked.ownPlace = static_cast<uint32_t>(at - rows.begin()) + 1;
    for (size_t k = 0; k < rows.size(); ++k) rows[k].num = static_cast<uint32_t>(k) + 1;
    return ranked;
}

// Both list answers have the same setters, so one body fills either. A result other than 0 still
// carries ownPlace, but no rows.
template <class Answer>
std::string listOf(const RankWorld& w) {
    Answer a;
    a.set_result(w.result);
    a.set_num(w.ownPlace);
    if (w.result == 0)
        for (const RankWorld::Entry& e : w.entries) {
            RankData* d = a.add_data();
            d->set_playerid(e.playerid);
            d->set_num(e.num);
            d->set_score(e.score);
            d->set_name(e.name);
            d->set_level(e.level);
            d->set_job(e.job);
            d->set_viplv(0);
            d->set_guildname(e.guildname);
            d->set_avatarid(e.avatarid);
            d->set_wingid(e.wingid);
            d->set_skinid(0);
        }
    std::string s;
    a.SerializeToString(&s);
    return s;
}

// Apart from the result, the fields are parallel lists: index k of each one describes the same
// champion. Every list must therefore grow by one per champion, even where the value is 0.
std::string championsOf(const RankWorld& w) {
    RankListBaseAnswer a;
    a.set_result(w.championsResult);
    if (w.championsResult == 0)
        for (const RankWorld::Champion& c : w.champions) {
            a.add_type(c.kind);
            a.add_worship(c.worship);
            PlayerBaseInfo* info = a.add_data();
            info->set_playerid(c.playerid);
            info->set_name(c.name);
            // Ids and values travel in two separate lists, so each pair is appended together to
            // keep them aligned.
            const uint32_t attrs[3][2] = {{kAttrJob, c.job}, {kAttrWing, c.wing}, {kAttrCostume, c.costume}};
            for (const auto& attr : attrs) {
                info->add_attrid(attr[0]);
                info->add_attrval(attr[1]);
            }
            info->set_camptype(0);
            info->set_master(0);
            a.add_ts(c.ts);
            a.add_flag(c.flag);
            a.add_diamond(c.diamond);
            a.add_receivediamond(c.receivediamond);
            a.add_earndiamond(c.earndiamond);
        }
    std::string s;
    a.SerializeToString(&s);
    return s;
}

// The champion a worship names: type 1 and 6 by their ranking, 0 the first of any other.
RankWorld::Champion* championOf(RankWorld& w, uint32_t type) {
    // With the sample world, type 0 and type 5 both find Bjorn (kind 5), while type 6 finds
    // Sigrid. The pointer leads into w.champions, so it holds only while that vector stays
    // unchanged.
    for (RankWorld::Champion& c : w.champions)
        if (type == 0 ? c.kind != 1 && c.kind != 6 : c.kind == type) return &c;
    return nullptr;
}

std::string worshipped(RankWorld& w, const std::string& body) {
    RankFirstRequest r;
    RankFirstAnswer a;
    uint32_t result = w.worshipResult;
    RankWorld::Champion* c = r.ParseFromString(body) ? championOf(w, r.type()) : nullptr;
    // An unreadable body or an unmatched type turns a result of 0 into 1, while a refusal set in
    // the world keeps its own code. This also guarantees that c is not null in the granted branch
    // below.
    if (result == 0 && c == nullptr) result = 1;
    a.set_result(result);
    if (result == 0) {
        c->ts = static_cast<uint32_t>(std::time(nullptr));
        ++c->worship;
        for (uint32_t id : w.worshipItems) {
            a.add_rewardid(id);
            a.add_rewardnum(1);
        }
    }
    a.set_type(r.has_type() ? r.type() : 0);
    // The diamond figures go out with a refusal too, so whoever pays from this answer must look at
    // its result first.
    a.set_diamond(w.worshipDiamond);
    a.set_givediamond(w.worshipGive);
    a.set_monthdiamond(w.worshipMonth);
    a.set_monthgivediamond(0);
    a.set_gold(0);
    a.set_monthgold(0);
    a.set_rewardserial(w.worshipSerial);
    std::string s;
    a.SerializeToString(&s);
    return s;
}

std::string published(RankWorld& w, const std::string& body) {
    RankFirstRequest r;
    CommonAnswer a;
    a.set_result(r.ParseFromString(body) ? w.publishResult : 1);
    // Several champions can be flagged at once, unlike a worship, which takes the first match.
    // Type 0 flags every kind but 1 and 6, and type 2 flags kind 1 as well as kind 2. The result
    // stays 0 even if nothing matches.
    if (a.result() == 0)
        for (RankWorld::Champion& c : w.champions)
            if (c.kind == r.type() || (r.type() == 0 && c.kind != 1 && c.kind != 6) || (r.type() == 2 && c.kind == 1)) c.flag = 1;
    std::string s;
    a.SerializeToString(&s);
    return s;
}

}  // namespace

RankWorld RankWorld::sample() {
    RankWorld w;
    w.answers = true;
    w.placesPlayer = true;
    const char* names[] = {"Astrid", "Bjorn", "Sigrid"};
    for (uint32_t k = 0; k < 3; ++k) {
        Entry e;
        e.playerid = 70001 + k;
        e.num = k + 1;
        // Scores run 9000, 8000, 7000 and levels 30, 29, 28, so the entries keep the same order
        // under either measure.
        e.score = 9000 - 1000 * k;
        e.level = 30 - k;
        e.name = names[k];
        e.guildname = "Valhalla";
        w.entries.push_back(e);
    }
    // The values are positional and follow the order of Champion's fields; the seventh is the
    // worship count (12, 3 and 7). Moving a field in the struct would shift them.
    w.champions = {{1, 70001, "Astrid", 1, 0, 0, 12, 0, 0, 0, 0, 0}, {5, 70002, "Bjorn", 1, 0, 0, 3, 0, 0, 0, 0, 0},
                   {6, 70003, "Sigrid", 1, 0, 0, 7, 0, 0, 0, 0, 0}};
    // The player the social area's details describe challenges the player.
    w.competition.playerid = 40001;
    w.competition.fc = 6000;
    return w;
}

// For another id the body is left untouched. The lock keeps a notice from mixing values from
// before and after a challenge taken on another thread.
bool RankAnswers::notice(uint16_t id, std::string& body) const {
    if (id != 355) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    const RankWorld::Competition& c = m_world.competition;
    FightInfoNotify n;
    n.set_result(c.result);
    n.set_fight_ts(c.fight_ts);
    n.set_count(c.count);
    n.set_status(c.status);
    n.set_playerid(c.playerid);
    n.set_fc(c.fc);
    n.set_rewardid(c.rewardid);
    body = n.SerializeAsString();
    return true;
}

std::vector<RankAnswers::Frame> RankAnswers::answer(uint16_t requestId, const std::string& body, const RankWorld::Entry& player) {
    if (requestId == 358 || requestId == 360) {
        std::lock_guard<std::mutex> lock(m_mutex);
        RankWorld::Competition& c = m_world.competition;
        if (requestId == 358 && c.answerResult == 0 && c.endsAfterTaken != 0) {
            c.status = 1;
            // The start is set back so that start plus kCompetitionSeconds falls endsAfterTaken
            // seconds from now: with 10, the competition ends ten seconds after this answer.
            c.fight_ts = static_cast<uint32_t>(std::time(nullptr)) + c.endsAfterTaken - kCompetitionSeconds;
            c.rewardClaimed = false;
        }
        FightGetRewardAnswer a;
        // For a claim, a refusal set in the world comes first, then the mark of a reward already
        // paid, and only then 0.
        if (requestId == 358)
            a.set_result(c.answerResult);
        else
            a.set_result(c.claimResult != 0 ? c.claimResult : c.rewardClaimed ? RankWorld::Competition::kRewardClaimed : 0);
        a.set_rewardid(c.rewardid);
        // The mark is set under the same lock as the check, so two claims arriving together cannot
        // both be paid.
        if (requestId == 360 && a.result() == 0) {
            c.rewardClaimed = true;
            givePurse(competitionEarnsFirstReward(c.fc, player.score) ? c.firstPlace : c.secondPlace);
        }
        return PlayerWorldAnswers::framesFor(requestId + 1, a.SerializeAsString(), modeOf(requestId));
    }
    if (requestId == kChampions || requestId == kWorship || requestId == kPublish) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (requestId == kChampions) return PlayerWorldAnswers::framesFor(655, championsOf(m_world), modeOf(requestId));
        if (requestId == kWorship) {
            const std::string built = worshipped(m_world, body);
            // worshipped returns bytes, so they are read back to pay exactly what was told.
            RankFirstAnswer a;
            // A worship pays the diamonds its answer names.
            if (a.ParsePartialFromString(built) && a.result() == 0) movePurse(38, a.diamond());
            return PlayerWorldAnswers::framesFor(657, built, modeOf(requestId));
        }
        return PlayerWorldAnswers::framesFor(659, published(m_world, body), modeOf(requestId));
    }
    if (requestId != kRequest) return {};
    RankListRequest r;
    // A partial parse accepts a body that lacks required fields; only malformed data is refused.
    if (!r.ParsePartialFromString(body)) {
        std::fprintf(stderr, "local_game_server: rank request refused (bad body)\n");
        return {};
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_world.answers) return {};
    // These kinds skip withPlayer, so their rows keep the numbers set in the world and the place
    // sent is ownPlace. The branch below ranks a copy, which leaves the stored entries in their
    // order.
    if (m_world.henchmanKinds.count(r.type()) != 0)
        return PlayerWorldAnswers::framesFor(kHenchmanAnswer, listOf<RankMachaiListAnswer>(m_world), modeOf(requestId));
    return PlayerWorldAnswers::framesFor(kAnswer, listOf<RankListAnswer>(withPlayer(m_world, r.type(), player)), modeOf(requestId));
}
