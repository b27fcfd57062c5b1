#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PlayerWorld.h"

// The guilds as the local game server keeps them: the list (302 -> 303), the player's own guild
// with its members (304 -> 305, 19 without one), creation (306), dissolving (308), joining
// (310: a free guild takes the player at once, another records the application), applicants
// (312), the guild's actions (314 to 334 and 701, each answered with its result; handling an
// application, expelling, an office, the notice, the settings and the level ups change the
// guild), the boxing hall's halls and skills (699, 703, 705), the
// donations made today (336 -> 337) and the guild store (338, 340, 342); notice 412 (a new personal debt-collection record) goes out
// on request. A creation, a free join, a quit or a dissolve changes what the next 305 says; that
// state is kept under the area's lock. A test sets a world of its own; the default one answers
// nothing until told to (./run does). Safe on any thread.
struct GuildWorld {
    struct Guild {
        uint32_t id = 0;
        std::string name;
        std::string president;
        uint64_t presidentId = 0;
        // fightcapacity 0: the own guild's is its members' summed.
        uint32_t level = 1, curnum = 1, maxnum = 20, fightcapacity = 0, levellimit = 0;
        uint32_t needapply = 0;  // 0 free, 1 application, 2 closed
        uint32_t iconid = 1;
        uint32_t zhuizhaiNum = 0;  // debt collections under way
        std::string desc;
    };
    struct Member {
        uint64_t playerid = 0;
        std::string name;
        uint32_t level = 1, job = 1, fightCap = 0, office = 0, donate = 0, lastLogout = 0, vip = 0;
    };

    // Nothing is answered until set (the guild answers open screens under whatever parent the
    // client's guild hub holds).
    bool answers = false;
    std::vector<Guild> guilds;
    std::vector<uint32_t> applied;  // guilds the player has applied to
    uint32_t myGuild = 0;           // 0: in none
    // A non-zero 305 result in place of the true one (0 in a guild, 19 in none).
    uint32_t currentResult = 0;
    // The own guild's figures beyond its list entry: its funds (the guild's total contribution)
    // and the rest of 305's extra.
    uint32_t guildDonate = 0, skillShopLevel = 0, usedSkill = 0, freeSetSkillTimes = 0;
    uint32_t zhuizhaiStart = 0, boxingLevel = 0, shopLevel = 0;
    std::vector<Member> members;     // of the own guild, in server order
    std::vector<Member> applicants;  // 313
    // Answer results by answer id (307, 309, 311, 313, 315 ... 335, 337, 702); 0 when unset.
    std::map<uint16_t, uint32_t> results;
    // 337: donations made today, indexed by donation kind id.
    std::vector<uint32_t> donateTimes;
    // The player's one contribution: what 337 and 305 tell and the player's own member row
    // shows, what donations and rewards add to and the skills and the store spend.
    uint32_t contribution = 0;
    // A donation (324) that succeeds counts one more of its kind today, adds the kind's gain
    // here to the contribution and its guild gain to the guild's funds; a kind the maps lack
    // gains nothing.
    std::map<uint32_t, uint32_t> donationGains, donationGuildGains;
    // A created guild's id; its creator (named `playerName`, or "role<id>" while the entered
    // role has no name) is its president, of `playerLevel`; the entered role's own member row
    // always shows that level and the contribution.
    uint32_t createdId = 9001;
    std::string playerName;
    // Members a created guild lists after its creator.
    std::vector<Member> createdMembers;
    uint32_t playerLevel = 1;
    // The entered role's fighting capacity: its own member row's, counted in its guild's.
    uint32_t playerCapacity = 0;
    // A guild level up (322) or a boxing hall building level up (701) that succeeds raises the
    // level and takes its cost from the guild's funds.
    uint32_t levelUpCost = 0, hallUpCost = 0;
    // The boxing hall's training halls (699 -> 700) as (hall id, level), and each hall's
    // skills (703 -> 704) as (skill id, level), in answer order. A trained skill (705 -> 706)
    // rises a level, so does its hall, and `skillCost` comes off the contribution.
    std::vector<std::pair<uint32_t, uint32_t>> halls;
    std::map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>> hallSkills;
    uint32_t skillCost = 0;
    // What a donation (324) that succeeds costs the player, by kind id: (gold, diamonds).
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> donationCosts;
    // The store's offer (338 -> 339) as (store row id, times left; 0 sold out) and the refreshes
    // made. A purchase (340) that succeeds takes the row's price (`shopPrices`, by row id) from
    // the contribution and sells that good out; a paid refresh (342) costs `refreshCost`
    // gold, counts one more refresh and puts up the first of `nextOffers`.
    std::vector<std::pair<uint32_t, uint32_t>> shopOffer;
    std::map<uint32_t, uint32_t> shopPrices;
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> nextOffers;
    uint32_t refreshTimes = 0, refreshCost = 0;
    // What the answers took from the player's purse as (attribute id, amount), in order; the
    // server takes them off the one purse and tells the player (48).
    std::vector<std::pair<uint32_t, uint32_t>> charges;
};

class GuildAnswers : public AreaAnswers<GuildWorld> {
public:
    // `role` is the role that entered the game (a created or joined guild lists it).
    std::vector<Frame> answer(uint16_t requestId, const std::string& body, uint64_t role = 0);
    // The purse charges of the answers so far (see GuildWorld::charges), taken out.
    std::vector<std::pair<uint32_t, uint32_t>> takeCharges();
    // Guild coins another area's reward paid join the own contribution.
    void addContribution(uint32_t coins);
    // The entered role `role` is called `name`: the guilds it heads and the member rows it has
    // say so, and so do those it creates or joins later.
    void nameRole(uint64_t role, const std::string& name);
    // The entered role is of `level` now: its own member row says so.
    void levelRole(uint32_t level);
    // The entered role's fighting capacity is `capacity` now: its own member row and its guild's
    // fighting capacity (the members' summed) say so.
    void rateRole(uint32_t capacity);
    // The body of notice 412; false for another id.
    bool notice(uint16_t id, std::string& body) const;
    // The requests this area answers, in the table's order.
    static std::vector<uint16_t> requestIds();
};
