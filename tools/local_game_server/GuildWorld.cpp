/*
 * Answers guild requests from one in-memory GuildWorld: a table maps each request id to an answer
 * id and a builder, and GuildAnswers::answer finds the row and runs the builder under the area's
 * lock. A builder parses the body where it needs one, looks up the result set for its answer id,
 * changes the world if that is 0, and returns the serialized answer. The player's guild is held by
 * id, its member rows apart from the guild list, so joining, leaving and expelling must adjust
 * both. Gold and diamond costs queue up as charges until takeCharges collects them, while
 * contribution and guild funds are spent on the spot.
 */
#include "GuildWorld.h"

#include <algorithm>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "GuildAddApplyRequest.pb.h"
#include "GuildAddRequest.pb.h"
#include "GuildBoxingListAnswer.pb.h"
#include "GuildBoxingSkillListAnswer.pb.h"
#include "GuildBoxingSkillListRequest.pb.h"
#include "GuildBoxingSkillUpgradeRequest.pb.h"
#include "GuildCreateRequest.pb.h"
#include "GuildDescRequest.pb.h"
#include "GuildDonationRequest.pb.h"
#include "GuildDonateTimesAnswer.pb.h"
#include "GuildExpelRequest.pb.h"
#include "GuildListAnswer.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "GuildOfficeRequest.pb.h"
#include "GuildPlayerList.pb.h"
#include "GuildSetRequest.pb.h"
#include "GuildShopBuyRequest.pb.h"
#include "GuildShopListAnswer.pb.h"

namespace {

// Partial serialization skips the check for required fields, so a message with some of them unset
// still yields bytes. The parsing below is partial for the same reason: it fails on malformed
// bytes, not on a missing field.
std::string bytesOf(const google::protobuf::MessageLite& m) {
    std::string s;
    m.SerializePartialToString(&s);
    return s;
}

constexpr uint16_t kNewRecordNotice = 412;
constexpr uint32_t kNoGuild = 19;
constexpr uint32_t kPresident = 1;
constexpr uint32_t kGoldAttr = 37, kDiamondAttr = 38;

using World = GuildWorld;
using Builder = std::string (*)(World&, const std::string& body, uint64_t role);

// Takes the answer id, not the request id: a refusal set under 311 is what request 310 gets. An id
// without an entry counts as 0, so an action succeeds unless a test says otherwise.
uint32_t resultOf(const World& w, uint16_t answerId) {
    auto it = w.results.find(answerId);
    return it == w.results.end() ? 0 : it->second;
}

std::string plain(uint32_t result) {
    CommonAnswer a;
    a.set_result(result);
    return bytesOf(a);
}

// The pointer goes into w.guilds, so it holds until a guild is added or erased. Null when no
// listed guild has the id, which also covers a myGuild that names a guild not in the list.
World::Guild* guildOf(World& w, uint32_t id) {
    for (World::Guild& g : w.guilds)
        if (g.id == id) return &g;
    return nullptr;
}

void fillPlayer(GuildPlayer* p, const World::Member& m) {
    p->set_playerid(m.playerid);
    p->set_name(m.name);
    p->set_level(m.level);
    p->set_job(m.job);
    p->set_fight_cap(m.fightCap);
    p->set_office(m.office);
    p->set_donate(m.donate);
    p->set_last_logout_time(m.lastLogout);
    p->set_vip(m.vip);
}

// Builds the entered role's row for a guild it creates or joins; role 7 without a name becomes
// "role7". Donations and fighting capacity stay at their defaults here because currentGuild fills
// them in from the world when it answers.
World::Member self(const World& w, uint64_t role, uint32_t office) {
    World::Member m;
    m.playerid = role;
    m.name = w.playerName.empty() ? "role" + std::to_string(role) : w.playerName;
    m.level = w.playerLevel;
    m.office = office;
    return m;
}

// The player's guild; none while myGuild is 0 (a listed guild may have the id 0).
World::Guild* ownGuild(World& w) { return w.myGuild != 0 ? guildOf(w, w.myGuild) : nullptr; }

// Takes the player out of the own guild but leaves that guild in the list. The count has to go
// down before myGuild is cleared, since ownGuild finds the guild through it. Without a guild this
// just clears the member rows.
void leave(World& w) {
    if (World::Guild* g = ownGuild(w))
        if (g->curnum > 0) --g->curnum;
    w.myGuild = 0;
    w.members.clear();
}

// A guild's fighting capacity as listed; the own guild listed without one (as a guild the
// player creates is) has its members' summed, the entered role's row at its capacity now.
uint32_t power(const World& w, const World::Guild& g, uint64_t role) {
    // A listed figure wins over the sum. Another guild's 0 is returned as it is, because member
    // rows are kept for the own guild alone.
    if (g.fightcapacity != 0 || g.id != w.myGuild || w.myGuild == 0 || w.members.empty()) return g.fightcapacity;
    // Summed in 64 bits and capped, so two members at 3000000000 give 4294967295 instead of a
    // wrapped small number. Role 0 means no entered role, so no row is swapped for playerCapacity
    // then.
    uint64_t sum = 0;
    for (const World::Member& m : w.members) sum += m.playerid == role && role != 0 ? w.playerCapacity : m.fightCap;
    return static_cast<uint32_t>(std::min<uint64_t>(sum, UINT32_MAX));
}

// Lists the guilds in stored order together with the pending applications and the player's guild
// id. The capacity goes through power, so the own guild shows the same figure here as in
// currentGuild.
std::string guildList(World& w, const std::string&, uint64_t role) {
    GuildListAnswer a;
    for (const World::Guild& g : w.guilds) {
        GuildCommonInfo* i = a.add_info();
        i->set_id(g.id);
        i->set_name(g.name);
        i->set_president(g.president);
        i->set_curnum(g.curnum);
        i->set_maxnum(g.maxnum);
        i->set_fightcapacity(power(w, g, role));
        i->set_levellimit(g.levellimit);
        i->set_desc(g.desc);
        i->set_needapply(g.needapply);
        i->set_iconid(g.iconid);
        i->set_level(g.level);
        i->set_zhuizhai_num(g.zhuizhaiNum);
        i->set_presidentvip(0);
        i->set_presidentplayerid(g.presidentId);
        i->set_presidentavataid(0);
        i->set_presidentjob(1);
        i->set_presidentwing(0);
    }
    for (uint32_t id : w.applied) a.add_requestjoinlist(id);
    a.set_myguildid(w.myGuild);
    return bytesOf(a);
}

std::string currentGuild(World& w, const std::string&, uint64_t role) {
    GuildListNumberAnswer a;
    const World::Guild* g = ownGuild(w);
    // A result set by the test comes first, then membership decides: in a guild with currentResult
    // 0 the answer is 0, without one it is 19, and a currentResult of 5 gives 5 in both cases.
    const uint32_t result = w.currentResult != 0 ? w.currentResult : g != nullptr ? 0 : kNoGuild;
    a.set_result(result);
    GuildExtra* x = a.mutable_extra();
    // Without a guild the extra block is still filled, from a default Guild: id 0, level 1, one of
    // 20 members. The player's own figures, such as contribution, come from the world either way.
    const World::Guild none;
    const World::Guild& own = g != nullptr ? *g : none;
    x->set_id(own.id);
    x->set_iconid(own.iconid);
    x->set_name(own.name);
    x->set_president(own.president);
    x->set_curnum(own.curnum);
    x->set_maxnum(own.maxnum);
    x->set_fightcapacity(g != nullptr ? power(w, *g, role) : 0);
    x->set_levellimit(own.levellimit);
    x->set_desc(own.desc);
    x->set_needapply(own.needapply);
    x->set_level(own.level);
    x->set_guilddonate(w.guildDonate);
    x->set_skillshoplevel(w.skillShopLevel);
    x->set_donate(w.contribution);
    x->set_usedskill(w.usedSkill);
    x->set_freesetskilltimes(w.freeSetSkillTimes);
    x->set_zhuizhaistarttime(w.zhuizhaiStart);
    x->set_boxinglv(w.boxingLevel);
    x->set_shoplv(w.shopLevel);
    x->set_territorylv(1);
    GuildPlayerList* players = a.mutable_player();
    players->set_result(result);
    if (g != nullptr)
        for (World::Member m : w.members) {
            // The row is a copy, so the live level, contribution and capacity go into the answer
            // without being written back to w.members. The stored row of the entered role may
            // therefore be out of date, and readers have to overlay it as this does.
            if (m.playerid == role && role != 0) {
                m.level = w.playerLevel;
                m.donate = w.contribution;
                m.fightCap = w.playerCapacity;
            }
            fillPlayer(players->add_player(), m);
        }
    return bytesOf(a);
}

// Refusals come in a fixed order: 1 for a body that does not parse, then the result set for 307,
// then 27 when the player already has a guild. Nothing in the world changes before all three are
// passed.
std::string create(World& w, const std::string& body, uint64_t role) {
    GuildCreateRequest r;
    if (!r.ParsePartialFromString(body)) return plain(1);
    const uint32_t result = resultOf(w, 307);
    if (result != 0) return plain(result);
    if (w.myGuild != 0) return plain(27);
    World::Guild g;
    g.id = w.createdId;
    g.name = r.guildname();
    g.president = self(w, role, kPresident).name;
    g.presidentId = role;
    g.iconid = r.iconid();
    g.curnum = 1;
    w.guilds.push_back(g);
    w.myGuild = g.id;
    w.members = {self(w, role, kPresident)};
    // The creator's row stays first and the prepared members follow. The count began at 1 for the
    // creator, so two prepared members make it 3; it is raised on the list's entry because g was
    // copied into the list above.
    w.members.insert(w.members.end(), w.createdMembers.begin(), w.createdMembers.end());
    w.guilds.back().curnum += static_cast<uint32_t>(w.createdMembers.size());
    return plain(0);
}

std::string dissolve(World& w, const std::string&, uint64_t) {
    const uint32_t result = resultOf(w, 309);
    if (result == 0 && w.myGuild != 0) {
        // The id is copied first because leave sets myGuild to 0, and the erase below would then
        // look for guild 0.
        const uint32_t id = w.myGuild;
        leave(w);
        w.guilds.erase(std::remove_if(w.guilds.begin(), w.guilds.end(), [&](const World::Guild& g) { return g.id == id; }),
                       w.guilds.end());
    }
    return plain(result);
}

// A free guild takes the player at once; a guild with any other needapply value gets an
// application recorded and the membership stays as it was. An id that is not listed is refused
// with 1.
std::string join(World& w, const std::string& body, uint64_t role) {
    GuildAddRequest r;
    if (!r.ParsePartialFromString(body)) return plain(1);
    const uint32_t result = resultOf(w, 311);
    if (result != 0) return plain(result);
    World::Guild* g = guildOf(w, r.id());
    if (g == nullptr) return plain(1);
    if (g->needapply == 0) {
        // Leaving comes before the count goes up, so joining the guild one is already in nets to
        // no change: 5 members, then 4, then 5. The pointer g survives this because leave adds and
        // removes no guilds.
        leave(w);
        ++g->curnum;
        w.myGuild = g->id;
        w.members.push_back(self(w, role, 0));
    } else {
        w.applied.push_back(g->id);
    }
    return plain(0);
}

// The applicants are listed whatever the result is, so a test that sets a refusal for 313 still
// sends the rows with it.
std::string applicants(World& w, const std::string&, uint64_t) {
    GuildPlayerList a;
    a.set_result(resultOf(w, 313));
    for (const World::Member& m : w.applicants) fillPlayer(a.add_player(), m);
    return bytesOf(a);
}

std::string quit(World& w, const std::string&, uint64_t) {
    const uint32_t result = resultOf(w, 317);
    if (result == 0) leave(w);
    return plain(result);
}

// Replaces the own guild's description. Without a guild the text is dropped and the set result is
// still what goes back.
std::string summary(World& w, const std::string& body, uint64_t) {
    GuildDescRequest r;
    if (!r.ParsePartialFromString(body)) return plain(1);
    const uint32_t result = resultOf(w, 333);
    if (result == 0)
        if (World::Guild* g = ownGuild(w)) g->desc = r.desc();
    return plain(result);
}

// The counts are sent by position, so the index of a number is its donation kind id and kinds not
// yet donated to appear as 0 before it.
std::string donateTimes(World& w, const std::string&, uint64_t) {
    GuildDonateTimesAnswer a;
    a.set_result(resultOf(w, 337));
    for (uint32_t t : w.donateTimes) a.add_times(t);
    a.set_contribution(w.contribution);
    return bytesOf(a);
}

// Applies one donation: counts it for the day, adds the gains and queues the cost. The steps look
// the kind up separately, so a kind with a cost but no gain still charges, and one missing from
// all the maps is merely counted.
std::string donation(World& w, const std::string& body, uint64_t) {
    GuildDonationRequest r;
    if (!r.ParsePartialFromString(body)) return plain(1);
    const uint32_t result = resultOf(w, 325);
    if (result != 0) return plain(result);
    // Kind ids index the day's counts; a far-off id grows them no further than a small table.
    constexpr uint32_t kMaxKinds = 1024;
    if (r.id() < kMaxKinds) {
        // Grown on demand with zeroes: a first donation of kind 3 makes the table 0, 0, 0, 1.
        if (w.donateTimes.size() <= r.id()) w.donateTimes.resize(r.id() + 1, 0);
        ++w.donateTimes[r.id()];
    }
    auto gain = w.donationGains.find(r.id());
    if (gain != w.donationGains.end()) w.contribution += gain->second;
    auto guildGain = w.donationGuildGains.find(r.id());
    // The guild's funds grow just while the player is in a listed guild, whereas the player's own
    // contribution above grows regardless.
    if (guildGain != w.donationGuildGains.end() && ownGuild(w) != nullptr) w.guildDonate += guildGain->second;
    auto cost = w.donationCosts.find(r.id());
    if (cost != w.donationCosts.end()) {
        // A zero part makes no charge: a cost of (500, 0) queues the single entry (37, 500). The
        // purse is not checked here; the amounts wait in w.charges.
        if (cost->second.first > 0) w.charges.emplace_back(kGoldAttr, cost->second.first);
        if (cost->second.second > 0) w.charges.emplace_back(kDiamondAttr, cost->second.second);
    }
    return plain(0);
}

// Row ids and times left go out as two parallel lists, so the nth count belongs to the nth id and
// both must be added together.
std::string shopList(World& w, const std::string&, uint64_t) {
    GuildShopListAnswer a;
    for (const auto& [row, times] : w.shopOffer) {
        a.add_itemid(row);
        a.add_itemtimes(times);
    }
    a.set_refreshtimes(w.refreshTimes);
    return bytesOf(a);
}

// Buys one row of the current offer with contribution. All refusals come before the first change,
// so a refused purchase leaves both the contribution and the offer untouched.
std::string shopBuy(World& w, const std::string& body, uint64_t) {
    GuildShopBuyRequest r;
    if (!r.ParsePartialFromString(body)) return plain(1);
    const uint32_t result = resultOf(w, 341);
    if (result != 0) return plain(result);
    auto good = std::find_if(w.shopOffer.begin(), w.shopOffer.end(),
                             [&](const std::pair<uint32_t, uint32_t>& g) { return g.first == r.itemid() && g.second > 0; });
    if (good == w.shopOffer.end()) return plain(1);  // not on offer, or sold out
    auto price = w.shopPrices.find(r.itemid());
    // A row without a price is free. With a contribution of 100 and a price of 30 the purchase
    // leaves 70; a contribution equal to the price is enough.
    const uint32_t cost = price != w.shopPrices.end() ? price->second : 0;
    if (w.contribution < cost) return plain(1);
    w.contribution -= cost;
    // One purchase sells the row out however many times were left. The row stays in the offer with
    // 0, so shopList still shows it.
    good->second = 0;
    return plain(0);
}

std::string shopRefresh(World& w, const std::string&, uint64_t) {
    const uint32_t result = resultOf(w, 343);
    if (result != 0) return plain(result);
    ++w.refreshTimes;
    if (w.refreshCost > 0) w.charges.emplace_back(kGoldAttr, w.refreshCost);
    // The queued offers are used up front to back, one per refresh. Once none is left the current
    // offer stays, sold-out rows included, though the refresh is still counted and charged.
    if (!w.nextOffers.empty()) {
        w.shopOffer = w.nextOffers.front();
        w.nextOffers.erase(w.nextOffers.begin());
    }
    return plain(0);
}

// Returns the end of the list when nobody has the id, so callers compare before they dereference.
// Inserting or erasing in the list invalidates the result.
std::vector<World::Member>::iterator memberOf(std::vector<World::Member>& list, uint64_t id) {
    return std::find_if(list.begin(), list.end(), [id](const World::Member& m) { return m.playerid == id; });
}

// oper 0 takes the applicant in, 1 turns them away; either way the application goes.
std::string handleApply(World& w, const std::string& body, uint64_t) {
    GuildAddApplyRequest r;
    if (!r.ParsePartialFromString(body)) return plain(1);
    const uint32_t result = resultOf(w, 315);
    if (result != 0) return plain(result);
    auto it = memberOf(w.applicants, r.playerid());
    if (it == w.applicants.end()) return plain(0);  // nobody the world knows: nothing changes
    // Copied before the erase, which invalidates the iterator. An admitted applicant joins as an
    // ordinary member whatever office the application row carried.
    World::Member m = *it;
    w.applicants.erase(it);
    if (r.oper() == 0) {
        m.office = 0;
        w.members.push_back(m);
        if (World::Guild* g = ownGuild(w)) ++g->curnum;
    }
    return plain(0);
}

// Removes the member's row and lowers the guild's count with it, stopping at 0. A player who is
// not a member gets result 0 and nothing changes.
std::string expel(World& w, const std::string& body, uint64_t) {
    GuildExpelRequest r;
    if (!r.ParsePartialFromString(body)) return plain(1);
    const uint32_t result = resultOf(w, 319);
    if (result != 0) return plain(result);
    auto it = memberOf(w.members, r.playerid());
    if (it == w.members.end()) return plain(0);
    w.members.erase(it);
    if (World::Guild* g = ownGuild(w))
        if (g->curnum > 0) --g->curnum;
    return plain(0);
}

// Handing the presidency over makes the old president an ordinary member.
std::string changeOffice(World& w, const std::string& body, uint64_t) {
    GuildOfficeRequest r;
    if (!r.ParsePartialFromString(body)) return plain(1);
    const uint32_t result = resultOf(w, 321);
    if (result != 0) return plain(result);
    auto it = memberOf(w.members, r.playerid());
    if (it == w.members.end()) return plain(0);
    // The old president is demoted before the new office is written. In the other order the loop
    // would also strip the member just promoted; this way, naming the present president again
    // leaves them president.
    if (r.position() == kPresident)
        for (World::Member& m : w.members)
            if (m.office == kPresident) m.office = 0;
    it->office = r.position();
    // The guild entry keeps its own copy of the president's name and id, which guildList and
    // currentGuild send, so it has to follow the member row.
    if (r.position() == kPresident)
        if (World::Guild* g = ownGuild(w)) {
            g->president = it->name;
            g->presidentId = it->playerid;
        }
    return plain(0);
}

// Overwrites all three settings together with what the request holds. Without a guild nothing is
// stored, and the set result is answered all the same.
std::string settings(World& w, const std::string& body, uint64_t) {
    GuildSetRequest r;
    if (!r.ParsePartialFromString(body)) return plain(1);
    const uint32_t result = resultOf(w, 335);
    if (result == 0)
        if (World::Guild* g = ownGuild(w)) {
            g->needapply = r.needapply();
            g->iconid = r.iconid();
            g->levellimit = r.levellimit();
        }
    return plain(result);
}

// Subtraction that stops at 0 instead of wrapping: 80 less 30 is 50, and 50 less 80 is 0.
uint32_t lessBy(uint32_t value, uint32_t cost) { return value > cost ? value - cost : 0; }

// The level goes up whenever the set result is 0 and there is a guild. The funds are not a
// condition, so a test that wants a refusal for lack of them sets the result for 323.
std::string levelUp(World& w, const std::string&, uint64_t) {
    const uint32_t result = resultOf(w, 323);
    if (result == 0)
        if (World::Guild* g = ownGuild(w)) {
            ++g->level;
            w.guildDonate = lessBy(w.guildDonate, w.levelUpCost);
        }
    return plain(result);
}

// Raises the building's level, which is kept in the world beside the guild list, and pays from the
// same guild funds as levelUp. The halls in w.halls keep their own levels.
std::string hallUp(World& w, const std::string&, uint64_t) {
    const uint32_t result = resultOf(w, 702);
    if (result == 0 && ownGuild(w) != nullptr) {
        ++w.boxingLevel;
        w.guildDonate = lessBy(w.guildDonate, w.hallUpCost);
    }
    return plain(result);
}

std::string hallList(World& w, const std::string&, uint64_t) {
    GuildBoxingListAnswer a;
    a.set_result(resultOf(w, 700));
    for (const auto& [id, level] : w.halls) {
        a.add_id(id);
        a.add_lv(level);
    }
    return bytesOf(a);
}

std::string skillList(World& w, const std::string& body, uint64_t) {
    GuildBoxingSkillListRequest r;
    GuildBoxingSkillListAnswer a;
    // A body that does not parse is answered with this request's own message type carrying result
    // 1. A hall without listed skills is no error: its lists go out empty with the set result.
    if (!r.ParsePartialFromString(body)) {
        a.set_result(1);
        return bytesOf(a);
    }
    a.set_result(resultOf(w, 704));
    auto it = w.hallSkills.find(r.id());
    if (it != w.hallSkills.end())
        for (const auto& [id, level] : it->second) {
            a.add_id(id);
            a.add_lv(level);
        }
    return bytesOf(a);
}

// Trains a skill that the hall already lists; an unknown hall or skill is refused with 1 before
// anything is raised or paid.
std::string trainSkill(World& w, const std::string& body, uint64_t) {
    GuildBoxingSkillUpgradeRequest r;
    if (!r.ParsePartialFromString(body)) return plain(1);
    const uint32_t result = resultOf(w, 706);
    if (result != 0) return plain(result);
    auto hall = w.hallSkills.find(r.boxingid());
    if (hall == w.hallSkills.end()) return plain(1);
    for (auto& skill : hall->second)
        if (skill.first == r.skillid()) {
            ++skill.second;
            // The hall's level rises with the skill's: a skill at 2 in a hall at 6 leaves them at
            // 3 and 7. The levels live in two containers tied by the hall id, and a hall missing
            // from w.halls is passed over.
            for (auto& h : w.halls)
                if (h.first == r.boxingid()) ++h.second;
            w.contribution = lessBy(w.contribution, w.skillCost);
            return plain(0);
        }
    return plain(1);
}

// The actions that only answer with their result.
template <uint16_t Answer>
std::string action(World& w, const std::string&, uint64_t) {
    // The answer id is a template argument because Builder is a plain function pointer and the
    // builder is not told which route called it.
    return plain(resultOf(w, Answer));
}

struct Route {
    uint16_t request;
    uint16_t answer;
    Builder build;
};
// The one list of what is answered; requestIds and answer both read it. Builders repeat their
// answer id when they call resultOf, so changing an id here means changing it in the builder too.
const std::vector<Route>& routes() {
    static const std::vector<Route> kRoutes = {
        {302, 303, guildList},       {304, 305, currentGuild},    {306, 307, create},
        {308, 309, dissolve},        {310, 311, join},            {312, 313, applicants},
        {314, 315, handleApply},     {316, 317, quit},            {318, 319, expel},
        {320, 321, changeOffice},     {322, 323, levelUp},     {324, 325, donation},
        {326, 327, action<327>},     {328, 329, action<329>},     {330, 331, action<331>},
        {332, 333, summary},         {334, 335, settings},     {336, 337, donateTimes},
        {699, 700, hallList},        {701, 702, hallUp},          {703, 704, skillList},
        {705, 706, trainSkill},      {338, 339, shopList},        {340, 341, shopBuy},
        {342, 343, shopRefresh},
    };
    return kRoutes;
}

}  // namespace

std::vector<uint16_t> GuildAnswers::requestIds() {
    std::vector<uint16_t> ids;
    for (const Route& r : routes()) ids.push_back(r.request);
    return ids;
}

std::vector<GuildAnswers::Frame> GuildAnswers::answer(uint16_t requestId, const std::string& body, uint64_t role) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A world that is switched off, like an id without a route, gives no frames at all rather than
    // a refusal.
    if (!m_world.answers) return {};
    for (const Route& r : routes()) {
        if (r.request != requestId) continue;
        const Mode mode = modeOf(requestId);
        // Decided before the builder runs, so a withheld answer also leaves the world as it was.
        // In the other modes the change is made before the frames are formed.
        if (mode == Mode::Withhold) return {};
        return PlayerWorldAnswers::framesFor(r.answer, r.build(m_world, body, role), mode);
    }
    return {};
}

// Names are stored as copies in three places: the world for later creations and joins, the member
// rows, and the guilds the role heads. All three are changed under one lock, so no answer shows a
// mix.
void GuildAnswers::nameRole(uint64_t role, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_world.playerName = name;
    for (World::Member& m : m_world.members)
        if (m.playerid == role) m.name = name;
    for (World::Guild& g : m_world.guilds)
        if (g.presidentId == role) g.president = name;
}

// Storing the level is enough: currentGuild puts it into the role's row as it answers. The
// capacity in rateRole works the same way and reaches the guild's sum through power.
void GuildAnswers::levelRole(uint32_t level) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_world.playerLevel = level;
}

void GuildAnswers::rateRole(uint32_t capacity) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_world.playerCapacity = capacity;
}

void GuildAnswers::addContribution(uint32_t coins) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_world.contribution += coins;
}

// Swapping under the lock empties the queue as it is read, so a charge is handed out once and one
// queued meanwhile waits for the next call.
std::vector<std::pair<uint32_t, uint32_t>> GuildAnswers::takeCharges() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::pair<uint32_t, uint32_t>> taken;
    taken.swap(m_world.charges);
    return taken;
}

// Reads nothing of the world and so takes no lock. For another id the body is left untouched.
bool GuildAnswers::notice(uint16_t id, std::string& body) const {
    if (id != kNewRecordNotice) return false;
    CommonRequest empty;
    body = bytesOf(empty);
    return true;
}
