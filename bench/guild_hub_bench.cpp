// The guild hub taking a current guild of 200 members (305: the guild and member records built,
// the members put in their order) and a guild list of 1,000 guilds (303: the records built and
// sorted, 1503 posted), each against parsing the same body alone (HandledAgainstParse.h).

#include <benchmark/benchmark.h>

#include <string>

#include "GuildListAnswer.pb.h"
#include "HandledAgainstParse.h"
#include "GuildListNumberAnswer.pb.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace {

constexpr int kMembers = 200;
constexpr int kGuilds = 1000;

// The body depends on the index alone, so every run handles the same 200 members. It is serialized
// once, before the measuring helper is entered.
std::string currentGuildBody() {
    GuildListNumberAnswer a;
    a.set_result(0);
    GuildExtra* x = a.mutable_extra();
    // Pointers to the generated setters put 1 in all these fields; the list compiles only while
    // the setters share one signature. zhuizhaistarttime is among them, so the call that returns
    // it to 0 must stay after this loop.
    for (auto set : {&GuildExtra::set_iconid, &GuildExtra::set_curnum, &GuildExtra::set_maxnum, &GuildExtra::set_fightcapacity,
                     &GuildExtra::set_levellimit, &GuildExtra::set_skillshoplevel, &GuildExtra::set_donate,
                     &GuildExtra::set_guilddonate, &GuildExtra::set_level, &GuildExtra::set_usedskill,
                     &GuildExtra::set_freesetskilltimes, &GuildExtra::set_needapply, &GuildExtra::set_zhuizhaistarttime,
                     &GuildExtra::set_boxinglv, &GuildExtra::set_shoplv, &GuildExtra::set_territorylv})
        (x->*set)(1);
    x->set_id(40);
    x->set_name("guild");
    // Must match the name of the member at index 1, the one given office 1 below.
    x->set_president("member1");
    x->set_desc("the bench's guild");
    x->set_zhuizhaistarttime(0);
    a.mutable_player()->set_result(0);
    for (int i = 0; i < kMembers; ++i) {
        GuildPlayer* p = a.mutable_player()->add_player();
        p->set_playerid(static_cast<uint64_t>(7000 + i));
        p->set_name("member" + std::to_string(i));
        p->set_level(static_cast<uint32_t>(10 + i % 50));
        p->set_job(static_cast<uint32_t>(1 + i % 4));
        // Scatters the values so that arrival order is not sorted order: index 6 gives 1000 +
        // 47514 = 48514, index 7 gives 1000 + 55433 % 50000 = 6433. No two of the 200 are equal.
        p->set_fight_cap(static_cast<uint32_t>(1000 + (i * 7919) % 50000));
        // Index 1 gets office 1, indexes 0, 2 and 3 office 2, indexes 4 to 7 office 3, the other
        // 192 members 0. The test for index 1 comes first because i < 4 would also match it.
        p->set_office(i == 1 ? 1u : i < 4 ? 2u : i < 8 ? 3u : 0u);
        p->set_donate(static_cast<uint32_t>(i * 3));
        p->set_last_logout_time(1700000000);
        p->set_vip(static_cast<uint32_t>(i % 10));
    }
    std::string body;
    a.SerializeToString(&body);
    return body;
}

std::string guildListBody() {
    GuildListAnswer a;
    for (int i = 0; i < kGuilds; ++i) {
        GuildCommonInfo* g = a.add_info();
        g->set_id(static_cast<uint32_t>(i + 1));
        g->set_name("guild" + std::to_string(i));
        g->set_president("president" + std::to_string(i));
        // Levels run 1, 8, 5, 2 and so on; each of the ten values falls to 100 guilds, so
        // comparing levels alone leaves many ties.
        g->set_level(static_cast<uint32_t>(1 + (i * 37) % 10));
        g->set_curnum(static_cast<uint32_t>(i % 20));
        g->set_maxnum(20);
        g->set_needapply(static_cast<uint32_t>(i % 3));
        g->set_presidentplayerid(i % 50 == 0 ? 10086u : static_cast<uint64_t>(20000 + i));
        g->set_desc("a guild of the bench");
        for (auto set : {&GuildCommonInfo::set_iconid, &GuildCommonInfo::set_fightcapacity, &GuildCommonInfo::set_levellimit,
                         &GuildCommonInfo::set_zhuizhai_num, &GuildCommonInfo::set_presidentvip,
                         &GuildCommonInfo::set_presidentavataid, &GuildCommonInfo::set_presidentjob,
                         &GuildCommonInfo::set_presidentwing})
            (g->*set)(1);
    }
    a.set_myguildid(0);
    // Requests ids 0, 7, 14 up to 133. Guild ids start at 1, so 19 of these are in the list and 0
    // is not.
    for (int i = 0; i < 20; ++i) a.add_requestjoinlist(static_cast<uint32_t>(i * 7));
    std::string body;
    a.SerializeToString(&body);
    return body;
}

// No layer parent is set and the countdown may not start: the answers only rebuild the records.
void quietHub() {
    fightNS::GangManager* hub = fightNS::GangManager::getInstance();
    hub->setLayerParent(nullptr);
    hub->toggleMCTimer(false);
    // 7005 is the member at index 5 of the 305 body, with office 3; no president in the 303 body
    // has this id.
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(7005);
}

void CurrentGuildOf200AgainstParse(benchmark::State& state) {
    quietHub();
    handledAgainstParse<GuildListNumberAnswer>(state, 305, currentGuildBody());
}
BENCHMARK(CurrentGuildOf200AgainstParse)->UseManualTime();

void GuildListOf1000AgainstParse(benchmark::State& state) {
    quietHub();
    handledAgainstParse<GuildListAnswer>(state, 303, guildListBody());
}
BENCHMARK(GuildListOf1000AgainstParse)->UseManualTime();

}  // namespace
