// The local game server as a program, for ./run and manual tries.
// Usage: local_game_server_main [--port N] [--office-port N] [--v6] [--guide-done N] [--town-players N] [--main-quest ID:S]
//                               [--silent-at ID] [--state FILE]
//   --port N          the loopback port to listen on (0, the default: any free one)
//   --office-port N   the loopback port of the back office (0, the default: any free one)
//   --v6              listen on ::1 as well as 127.0.0.1
//   --guide-done N    entering the game tells that guide N is done (the tutorial raid is skipped)
//   --town-players N  N other players (1 to 30) enter the city (11) once it is built (after
//                     the mail list's answer)
//   --main-quest ID:S the player's quest list holds main quest ID in state S (0 to accept,
//                     1 under way, 2 to hand in) instead of the default world's
//   --silent-at ID    falls silent on reading the first request ID, as SIGUSR1 (for a
//                     request the server took in and never answered before it went)
//   --state FILE      keeps the world in FILE across a restart: what it holds is taken again
//                     before the server listens (start it on the same options), and it is
//                     written anew with each request taken and at exit; a damaged one is
//                     refused with a line and the server starts fresh
// Prints "local_game_server: listening on port N" once it listens, then "local_game_server: back
// office on port N" (where the side services tell it of reward mails claimed; see
// LocalGameServer.h), and runs until SIGINT or
// SIGTERM. SIGUSR1 makes it silent (it reads but answers nothing, heartbeats included),
// SIGUSR2 makes it answer again; each prints a line. The real-time signals SIGRTMIN+1 to +8
// make it push, on the current link, the red-point list (193), the scrolling notice (348),
// the level-up (353), close the link, or push the better-equipment notice (46), the
// competition notice (355: announced, and running once the challenge is taken), the
// activities' tries (264) or a red packet (363); each prints a line.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "LocalGameServer.h"
#include "SampleAchievementRewards.h"
#include "SampleActivityWindow.h"
#include "SampleBundles.h"
#include "SampleGoldActivity.h"
#include "SampleGuildDonations.h"
#include "SampleItemIds.h"
#include "CaishenjiadaoSetAnswer.pb.h"
#include "CarnivalConfigAnswer.pb.h"
#include "TiantianyouliSetAnswer.pb.h"
#include "comm/FrameKey.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
// Set by SIGUSR1 and SIGUSR2, taken by the main loop: each asks once, so SIGUSR2 also ends a
// silence the --silent-at request began.
volatile std::sig_atomic_t g_silenceAsked = 0, g_answerAsked = 0;
// One flag per real-time signal SIGRTMIN+1 .. +8, taken by the main loop.
constexpr int kNudges = 8;
volatile std::sig_atomic_t g_nudged[kNudges] = {};
void onSignal(int) { g_stop = 1; }
void onSilence(int sig) {
    if (sig == SIGUSR1)
        g_silenceAsked = 1;
    else
        g_answerAsked = 1;
}
void onNudge(int sig) {
    const int k = sig - SIGRTMIN - 1;
    if (k >= 0 && k < kNudges) g_nudged[k] = 1;
}

// What a nudge does: push one notice, or close the link (id 0).
void nudge(LocalGameServer& server, int k) {
    static const uint16_t kPushes[kNudges] = {193, 348, 353, 0, 46, 355, 264, 363};
    static const char* const kWhat[kNudges] = {"the red-point list (193)", "the scrolling notice (348)",
                                               "the level-up (353)", "the link closed",
                                               "the better-equipment notice (46)", "the competition notice (355)",
                                               "the activities' tries (264)", "the red packet (363)"};
    bool done = true;
    if (kPushes[k] == 0)
        server.closeClient();
    else
        done = server.pushNotice(kPushes[k]);
    std::printf("local_game_server: %s%s\n", kWhat[k], done ? (kPushes[k] == 0 ? "" : " pushed") : ": no link");
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    long port = 0, officePort = 0;
    LocalGameServer::Family family = LocalGameServer::Family::V4;
    long guideDone = 0;
    long townPlayers = 0;
    long mainQuest = 0, mainQuestState = 0;
    long silentAt = 0;
    std::string stateFile;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) {
                std::fprintf(stderr, "local_game_server: --port wants a number from 0 to 65535\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--office-port") == 0 && i + 1 < argc) {
            char* end = nullptr;
            officePort = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || officePort < 0 || officePort > 65535) {
                std::fprintf(stderr, "local_game_server: --office-port wants a number from 0 to 65535\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--guide-done") == 0 && i + 1 < argc) {
            char* end = nullptr;
            guideDone = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || guideDone < 1 || guideDone > 1000000) {
                std::fprintf(stderr, "local_game_server: --guide-done wants a guide number from 1\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--town-players") == 0 && i + 1 < argc) {
            char* end = nullptr;
            townPlayers = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || townPlayers < 1 || townPlayers > 30) {
                std::fprintf(stderr, "local_game_server: --town-players wants a number from 1 to 30\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--main-quest") == 0 && i + 1 < argc) {
            char* end = nullptr;
            mainQuest = std::strtol(argv[++i], &end, 10);
            const bool split = *end == ':';
            if (split) mainQuestState = std::strtol(end + 1, &end, 10);
            if (!split || *end != '\0' || mainQuest < 1 || mainQuest > 1000000 || mainQuestState < 0 || mainQuestState > 2) {
                std::fprintf(stderr, "local_game_server: --main-quest wants ID:STATE, a quest from 1 and a state 0 to 2\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--silent-at") == 0 && i + 1 < argc) {
            char* end = nullptr;
            silentAt = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || silentAt < 1 || silentAt > 65535) {
                std::fprintf(stderr, "local_game_server: --silent-at wants a request id from 1 to 65535\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--state") == 0 && i + 1 < argc) {
            stateFile = argv[++i];
            if (stateFile.empty()) {
                std::fprintf(stderr, "local_game_server: --state wants a file\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--v6") == 0) {
            family = LocalGameServer::Family::Both;
        } else {
            std::fprintf(stderr, "usage: local_game_server_main [--port N] [--v6] [--guide-done N] [--town-players N] [--main-quest ID:S] [--silent-at ID] [--state FILE]\n");
            return 2;
        }
    }
    if (const char* refusal = FrameKey::settingError()) {
        std::fprintf(stderr, "local_game_server: %s\n", refusal);
        return 2;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGUSR1, onSilence);
    std::signal(SIGUSR2, onSilence);
    for (int k = 0; k < kNudges; ++k) std::signal(SIGRTMIN + 1 + k, onNudge);
    LocalGameServer server;
    if (guideDone != 0) {
        PlayerWorld world = server.playerWorld().world();
        world.guideSteps = {static_cast<uint32_t>(guideDone)};
        server.playerWorld().setWorld(world);
    }
    if (mainQuest != 0) {
        PlayerWorld world = server.playerWorld().world();
        world.quests = {{static_cast<uint32_t>(mainQuest), static_cast<uint32_t>(mainQuestState), 0}};
        server.playerWorld().setWorld(world);
    }
    // The role's cumulative experience: halfway through level 12 of the sample levels (6600 to 7800).
    {
        PlayerWorld world = server.playerWorld().world();
        // The treasure hunt at a full lucky value, so its five-prize diamond draws are free; each
        // gives two materials, the sample henchman third, and two more.
        world.tenLuckyValue = 100;
        world.tenDrawLucky = 100;
        world.tenPropNum = 3;
        world.tenDrawItems = {{70010, 2}, {70011, 1}, {101001, 1}, {static_cast<uint32_t>(sample_data::kStrengthenStone), 5}, {87300, 1}};
        world.attrs[40] = 7200;
        // Gold for every step that pays: the workshop, gems, the dragon pattern, a wing, a pet and
        // the tower's gold pass all take from one purse.
        world.attrs[37] = 20000;
        // VIP 1: the VIP screen's step claims that level's free gift.
        world.attrs[31] = 1;
        server.playerWorld().setWorld(world);
    }
    // The sample solo stage and its elite twin won with three stars: the stage map opens their
    // chapter's page, where the run's battle taps the twin on the elite tab, sweeps it once with
    // one of the role's five sweep books and plays it; the next elite stage, open once the twin
    // is cleared, is the one the result's next-stage button leads to.
    {
        ResultWorld results = server.results().world();
        results.raidRecords = {{3002, 3}, {3202, 3}};
        server.results().setWorld(results);
        PlayerWorld world = server.playerWorld().world();
        world.attrs[52] = 5;
        server.playerWorld().setWorld(world);
    }
    // Wearing the bag weapon 10004 over the worn +5 weapon: what the sample rows make of it
    // (8 levels and a star for 720 gold).
    HoldingsWorld holdings = server.holdings().world();
    holdings.inheritance = {720, 8, 1};
    holdings.wings.clear();  // the run's player activates its first wing
    // The sample compose recipes 1 to 3: three gems of a quality and 100 gold a quality make one
    // of the next.
    for (uint32_t q = 1; q <= 3; ++q) holdings.recipes[q] = {84000 + q, 3, 84001 + q, 100 * q};
    // The run's pet boss is nearly beaten already, so the hero's fight stays short; it escapes
    // half an hour after the server starts.
    for (HoldingsWorld::Dealer& d : holdings.dealers) {
        d.curHp = std::min(d.curHp, 120u);
        d.escapeTs = static_cast<uint32_t>(std::time(nullptr)) + 1800;
    }
    // The sample bounty row, one of its five kills claimed: the beaten boss's claim shows the
    // bounty left.
    holdings.rewardId = 1;
    holdings.rewardGetCount = 1;
    // The sample achievement rows' gold, diamonds and bundles: 9401 whole, 9402 by the role's job.
    for (const sample_data::AchievementReward& a : sample_data::kAchievementRewards)
        paySampleRow(a.gold, a.diamonds, a.bundle, static_cast<uint32_t>(a.id), holdings.achievementRewards[a.id],
                     holdings.achievementJobBundles);
    server.holdings().setWorld(holdings);
    // Taking the challenge starts the competition three seconds before its end, so the run sees
    // the count run out and the result claimed.
    {
        RankWorld ranks = server.ranks().world();
        ranks.competition.endsAfterTaken = 3;
        // The sample competition row 1's gold and diamonds of each place.
        ranks.competition.firstPlace = {20000, 50};
        ranks.competition.secondPlace = {8000, 20};
        server.ranks().setWorld(ranks);
    }
    // Three guilds to list (a system guild among them); the player is in none.
    GuildWorld guild = server.guild().world();
    guild.answers = true;
    const struct {
        uint32_t id;
        const char* name;
        uint64_t president;
        uint32_t level, needapply, iconid, curnum;
        uint32_t collecting;
    } listed[] = {{1001, "青龙会", 20001, 5, 0, 2, 12, 2}, {1002, "白虎堂", 20002, 3, 1, 5, 7, 0}, {1003, "新手之家", 10086, 1, 0, 1, 30, 0}};
    for (const auto& l : listed) {
        GuildWorld::Guild g;
        g.id = l.id;
        g.name = l.name;
        g.president = std::string("会长") + std::to_string(l.id);
        g.presidentId = l.president;
        g.level = l.level;
        g.needapply = l.needapply;
        g.iconid = l.iconid;
        g.curnum = l.curnum;
        g.zhuizhaiNum = l.collecting;
        g.maxnum = 50;
        g.desc = "欢迎加入";
        guild.guilds.push_back(g);
    }
    // A guild the player creates has a member of every office, online and long gone.
    const struct {
        uint64_t id;
        const char* name;
        uint32_t office, job, level, vip, logout;
    } created[] = {{30001, "副会长阿明", 2, 2, 40, 3, 0},
                   {30002, "长老小红", 3, 3, 35, 0, 1700000000},
                   {30003, "成员大刀", 0, 4, 28, 1, 1600000000}};
    for (const auto& c : created) {
        GuildWorld::Member m;
        m.playerid = c.id;
        m.name = c.name;
        m.office = c.office;
        m.job = c.job;
        m.level = c.level;
        m.vip = c.vip;
        m.lastLogout = c.logout;
        m.fightCap = 1000 * c.level;
        m.donate = 10 * c.level;
        guild.createdMembers.push_back(m);
    }
    // The created guild's buildings: the first training hall open with three skills, the
    // second waiting for it to reach level 5; training costs what the sample skills ask from
    // level 2.
    guild.boxingLevel = 2;
    guild.shopLevel = 1;
    guild.guildDonate = 4000;
    guild.contribution = 300;
    guild.levelUpCost = 2000;
    guild.hallUpCost = 2400;
    guild.halls = {{11, 4}, {12, 0}, {13, 0}, {14, 0}};
    guild.hallSkills = {{11, {{1, 2}, {2, 1}, {3, 1}}}};
    guild.skillCost = 20;
    // The sample donation kinds: what each gives the donor and the guild, and costs.
    for (const sample_data::GuildDonationKind& k : sample_data::kGuildDonationKinds) {
        const auto id = static_cast<uint32_t>(k.id);
        guild.donationGains[id] = static_cast<uint32_t>(k.personal);
        guild.donationGuildGains[id] = static_cast<uint32_t>(k.guild);
        guild.donationCosts[id] = {static_cast<uint32_t>(k.gold), static_cast<uint32_t>(k.diamonds)};
    }
    // The store offers four of the sample's goods, the pet item sold out, and an empty place;
    // a refresh puts up the first three.
    guild.shopOffer = {{1, 1}, {2, 1}, {0, 1}, {4, 1}, {5, 0}};
    guild.shopPrices = {{1, 20}, {2, 300}, {3, 150}, {4, 80}, {5, 40}};
    guild.nextOffers = {{{1, 1}, {2, 1}, {3, 1}}};
    guild.refreshCost = 50;
    server.guild().setWorld(guild);
    // Debt collectors walking in the guild the player creates (members: not plunderable) and in
    // the first listed guild (plunderable, so the quick list holds them).
    {
        DebtWorld debt = server.debt().world();
        const struct {
            uint64_t id;
            const char* name;
            uint32_t guild, machai, level, job, vip, plunderable;
        } walking[] = {{30001, "副会长阿明", 9001, 101001, 2, 2, 3, 0},
                       {30002, "长老小红", 9001, 101002, 3, 3, 0, 0},
                       {30003, "成员大刀", 9001, 102001, 1, 4, 1, 0},
                       {20001, "会长1001", 1001, 101003, 5, 1, 6, 1},
                       {21001, "青龙刀客", 1001, 103001, 4, 2, 2, 1}};
        for (const auto& w : walking) {
            DebtWorld::Collector c;
            c.playerid = w.id;
            c.name = w.name;
            c.guildid = w.guild;
            c.machaiid = w.machai;
            c.zhuizhailv = w.level;
            c.job = w.job;
            c.viplv = w.vip;
            c.canbehijack = w.plunderable;
            c.playerlv = 30;
            c.gold = 2000 * w.level;
            c.exp = 100 * w.level;
            debt.collectors.push_back(c);
        }
        // A plunder is won: the attacker strikes hard, the defender falls after a few blows.
        debt.hijackResult = 1;
        debt.hijackGold = 3600;
        debt.hijackExp = 180;
        debt.hijackItemIds = {70010};
        debt.hijackItemCounts = {2};
        debt.hijackFighter.attack = 60;
        debt.hijackFighter.hp = 300;
        debt.hijackDefender.attack = 5;
        debt.hijackDefender.hp = 90;
        server.debt().setWorld(debt);
    }
    // The gold purchase's reward list runs through the sample activities' window: its first row
    // is claimed, its second (the sample bundle 9401) waits to be claimed. The god of wealth's
    // worship and the carnival run as long.
    {
        ActivityWorld activities = server.activities().world();
        const std::time_t started = std::time(nullptr);
        const sample_data::ActivityDate opened = sample_data::activityDay(started, -sample_data::kActivityOpenedDaysAgo);
        const sample_data::ActivityDate closes = sample_data::activityDay(started, sample_data::kActivityClosesInDays);
        TiantianyouliSetAnswer gold;
        gold.set_startyear(opened.year), gold.set_startmonth(opened.month), gold.set_startday(opened.day);
        gold.set_endyear(closes.year), gold.set_endmonth(closes.month), gold.set_endday(closes.day);
        gold.set_content("活动期间购买金币达到次数即可领取奖励");
        const struct {
            uint32_t id, quota, dropid, item, count;
        } rows[] = {{1, 1, 0, 89999, 1}, {2, 5, 9401, 70011, 2}, {3, 10, 0, 70010, 10}};
        for (const auto& r : rows) {
            TiantianyouliSetEntry* e = gold.add_data();
            e->set_id(r.id), e->set_days(0), e->set_desc("购买金币%d次"), e->set_quota(r.quota), e->set_dropid(r.dropid);
            e->add_itemid(r.item), e->add_itemnum(r.count);
        }
        gold.SerializePartialToString(&activities.settings[562]);
        activities.records[563].received = {1};
        activities.records[563].available = {2};
        activities.records[563].curnum = 5;
        // The god of wealth: three worships at every VIP level, the first for 10 diamonds, which
        // the run's 120 afford; the server draws 2.
        CaishenjiadaoSetAnswer mammon;
        mammon.set_startyear(opened.year), mammon.set_startmonth(opened.month), mammon.set_startday(opened.day);
        mammon.set_endyear(closes.year), mammon.set_endmonth(closes.month), mammon.set_endday(closes.day);
        mammon.set_content("拜财神");
        for (uint32_t vip = 0; vip <= 15; ++vip)
            for (uint32_t times = 1; times <= 3; ++times) {
                CaishenjiadaoSetEntry* e = mammon.add_data();
                e->set_id(vip * 10 + times), e->set_vip(vip), e->set_times(times), e->set_price(10 * times);
                e->set_rate1(1.5f), e->set_rate2(2.0f), e->set_rate3(1.25f), e->set_rate4(10.0f), e->set_rate5(0.5f), e->set_rate6(1.0f);
                e->set_pro1(20), e->set_pro2(20), e->set_pro3(20), e->set_pro4(5), e->set_pro5(15), e->set_pro6(20);
            }
        mammon.SerializePartialToString(&activities.settings[434]);
        activities.worshipRates = {2.0f};
        activities.worshipPrices = {10, 20, 30};
        activities.worshipper = "财神客";
        // The carnival (activity 1, the run's server): its configuration, a pool of 123,456,
        // one free draw that wins two items and hits the pool once.
        CarnivalConfigAnswer carnival;
        carnival.set_result(0), carnival.set_activityid(1);
        carnival.set_startyear(opened.year), carnival.set_startmonth(opened.month), carnival.set_startday(opened.day);
        carnival.set_endyear(closes.year), carnival.set_endmonth(closes.month), carnival.set_endday(closes.day);
        carnival.set_rewardpercent1(10), carnival.set_rewardpercent2(20), carnival.set_rewardpercent3(50);
        carnival.set_fixeditemrewardid(87300), carnival.set_fixeditemrewardnum(100);
        for (uint32_t id : {70010u, 70011u, 89999u, static_cast<uint32_t>(sample_data::kStrengthenStone), 70001u}) {
            CarnivalItemShowData* shown = carnival.add_itemshow();
            shown->set_itemid(id), shown->set_isshow(id == 70001u ? 0 : 1);
        }
        carnival.set_onedrawcost(28), carnival.set_tendrawcost(280), carnival.set_diamondaddpercent(0);
        for (uint32_t id = 1; id <= 8; ++id) {
            CarnivalHappyRewardData* reward = carnival.add_happyrewardlist();
            reward->set_id(id), reward->set_needval(100 * id), reward->set_dropid(9401);
        }
        carnival.SerializePartialToString(&activities.settings[766]);
        activities.carnivalActivityId = 1;
        activities.carnivalPool = 123456;
        activities.carnivalFreeDraws = 1;
        activities.carnivalDrawItems = {{70011, 2}, {70010, 5}};
        activities.carnivalHits = {{20}};  // 24,691 of the pool, which keeps 98,765
        activities.carnivalOneDrawCost = carnival.onedrawcost();
        activities.carnivalTenDrawCost = carnival.tendrawcost();
        const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
        // Two winners before the player; the player's own hit joins them.
        activities.carnivalJackpots = {{"双线2区", "欧皇", 500000, now - 45 * 86400}, {"双线1区", "财神客", 123456, now - 7200}};
        activities.carnivalItemWins = {{"幸运星", 70011, 2, now - 600}, {"财神客", 70010, 5, now - 30}};
        server.activities().setWorld(activities);
    }
    // The carnival's diamond rank: eight players of two servers.
    {
        ActivityWorld activities = server.activities().world();
        const char* names[] = {"星河", "落雪", "青锋", "白羽", "墨尘", "流云", "寒霜", "赤焰"};
        for (uint32_t r = 1; r <= 8; ++r) {
            ActivityWorld::CarnivalRank rank;
            rank.rank = r, rank.playerId = 900000 + r, rank.name = names[r - 1];
            rank.server = r % 2 == 0 ? "二区" : "一区";
            rank.level = 40 - r, rank.job = 1 + (r - 1) % 4, rank.hits = 12 - r, rank.diamonds = 90000 / r;
            activities.carnivalRanks.push_back(rank);
        }
        server.activities().setWorld(activities);
    }
    // The sign-in month: thirty days of diamonds, gold, fragments, potions and scrolls in turn,
    // every fifth day doubled from VIP 2 on; two days signed, today's open, the first login day
    // open.
    {
        DailyRewardWorld daily;
        daily.sign = 2;
        daily.signreceive = 1;
        daily.onlinereceive = 1;
        const uint32_t items[] = {87300, 83300, 70010, 89999, 70011}, counts[] = {50, 20000, 2, 1, 3};
        for (uint32_t k = 0; k < 30; ++k) {
            daily.itemid.push_back(items[k % 5]);
            daily.itemnum.push_back(counts[k % 5] * (1 + k / 10));
            daily.viplist.push_back(k % 5 == 4 ? 2 + k / 10 : 0);
        }
        daily.useSampleLoginDays();
        server.dailyRewards().setWorld(daily);
    }
    TownWorld town = server.town().world();
    town.answersTransfer = true;  // the world map's cities
    // The sample world map's third city is the world boss's gate: into its waiting city.
    town.bossGateScene = 3;
    town.bossWaitingScene = 60;
    server.town().setWorld(town);
    {
        // The player the chat's popup shows: two worn pieces, a life-grid stone, halfway through level 20.
        SocialWorld social = server.social().world();
        social.detail.equip = {{10002, 5, 2}, {10004, 0, 0}};
        social.detail.mingge = {{1, 8110, 1}};
        social.detail.attr.assign(66, 0.0f);
        social.detail.attr[1] = 1000;
        social.detail.attr[2] = 120;
        social.detail.attr[3] = 40;
        social.detail.attr[40] = 2050;
        social.detail.attr[41] = 20;
        social.detail.info.push_back({42, 2});  // a job-2 role, also the competition's challenger
        // The world's other players go by the names a player would give them.
        social.detail.name = "说书人";
        social.chat.name = "说书人";
        social.redGift.name = "散财童子";
        social.redGift.argv = {"散财童子"};
        // The friend list: one online friend whose stamina gift waits, two seen before.
        social.friends.players = {{40001, "说书人", 500, 20, 0, 0, 0, 2, 1, 1},
                                  {40002, "游骑", 420, 18, 1700000000, 0, 1, 0, 2, 0},
                                  {40003, "医者", 380, 16, 1690000000, 0, 0, 1, 3, 2}};
        // One application waiting, agreed to on the add-friend tab.
        social.applications.players = {{40004, "斥候", 350, 15, 0, 0, 0, 0, 4, 0}};
        server.social().setWorld(social);
    }
    {
        // The team copy's room: a level 20 ranger takes the second seat of every room created and
        // is ready once the owner first tries to start; the start leads to the sample team stage.
        TeamWorld teams = server.teams().world();
        teams.scriptedMember.pos = 1;
        teams.scriptedMember.player = 30101;
        teams.scriptedMember.name = "ranger";
        teams.scriptedMember.level = 20;
        teams.scriptedMember.job = 2;
        teams.scriptedMember.fc = 1500;
        teams.startMap = BattleWorld::kTeamStage;
        server.teams().setWorld(teams);
    }
    {
        // An activity's tries (64 with kind 3) list the sample gold activity's raids.
        BattleWorld battle = server.battle().world();
        battle.activityRaids.clear();
        for (const sample_data::GoldRaidRow& g : sample_data::kGoldRaids) battle.activityRaids.push_back(g.raid);
        server.battle().setWorld(battle);
    }
    {
        // The mail box's server mail beside the reward service's: read, nothing to take.
        CityWorld city = server.city().world();
        CityWorld::Mail welcome{};
        welcome.id = 501;
        welcome.sender = "长老";
        welcome.title = "欢迎";
        welcome.read = 1;
        welcome.sendTime = 1700000000;
        welcome.content = "欢迎来到主城。";
        city.mails.push_back(welcome);
        server.city().setWorld(city);
    }
    if (townPlayers != 0) {
        SocialWorld social = server.social().world();
        social.entering.clear();
        // Level 20 fighters of the hero's look, jobs 1 to 4 in turn, at places (33, 34) of their
        // own: apart along the road and nearer than the hero's and the smith's depth, so their
        // names keep clear of each other's and of theirs wherever the hero walks.
        struct Place {
            uint32_t x, z;
        };
        static const Place kPlaces[] = {{200, 130}, {480, 150}, {760, 170}};
        for (long i = 0; i < townPlayers; ++i) {
            const Place& at = kPlaces[static_cast<size_t>(i) % std::size(kPlaces)];
            const uint32_t x = at.x + static_cast<uint32_t>(i / static_cast<long>(std::size(kPlaces))) * 60, z = at.z;
            social.entering.push_back({static_cast<uint64_t>(30001 + i), "wanderer" + std::to_string(i + 1),
                                       {{1, 1000}, {33, x}, {34, z}, {35, 1}, {41, 20}, {42, static_cast<uint32_t>(1 + i % 4)}},
                                       1000, 1});
        }
        server.social().setWorld(social);
        town.playersAfterMailList = true;
        server.town().setWorld(town);
    }
    if (!stateFile.empty()) server.useState(stateFile);
    if (silentAt != 0) server.setSilentFrom(static_cast<uint16_t>(silentAt));
    server.setOfficePort(static_cast<uint16_t>(officePort));
    if (!server.start(static_cast<uint16_t>(port), family)) {
        std::fprintf(stderr, "local_game_server: cannot listen on port %ld\n", port);
        return 1;
    }
    std::printf("local_game_server: listening on port %u\n", server.port());
    std::printf("local_game_server: back office on port %u\n", server.officePort());
    std::fflush(stdout);
    bool shown = false;
    while (!g_stop) {
        usleep(20000);
        if (g_silenceAsked) {
            g_silenceAsked = 0;
            server.setSilent(true);
        }
        if (g_answerAsked) {
            g_answerAsked = 0;
            server.setSilent(false);
        }
        // A signal or the request named by --silent-at.
        if (server.isSilent() != shown) {
            shown = !shown;
            std::printf("local_game_server: %s\n", shown ? "silent" : "answering again");
            std::fflush(stdout);
        }
        for (int k = 0; k < kNudges; ++k)
            if (g_nudged[k]) {
                g_nudged[k] = 0;
                nudge(server, k);
            }
    }
    server.stop();
    if (!stateFile.empty() && !server.saveState()) return 1;
    return 0;
}
