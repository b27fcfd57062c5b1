// A friend list of 200 handled as it arrives (275: the rows read, the two-stage sort of friends
// and helpers, the robot helper appended, the red point posted), against parsing the same body
// alone. Both sides run in the same benchmark in alternating blocks, so a busy machine slows
// them alike; the counters give each side and their ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "FriendListAnswer.pb.h"
#include "HandledAgainstParse.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"

namespace {

constexpr int kFriends = 200;

std::string friendBody() {
    FriendListAnswer a;
    a.set_result(0);
    for (int i = 0; i < kFriends; ++i) {
        a.add_playerid(100000 + i);
        a.add_name("friend" + std::to_string(i));
        a.add_fc(1000 + (i * 37) % 5000);
        a.add_lv(10 + i % 50);
        a.add_state(i % 3 == 0 ? 0 : 1700000000 + (i * 7919) % 100000);
        a.add_exp(i);
        a.add_power_send(0);
        a.add_power_recv(i % 5 == 0 ? 2 : 0);
        a.add_job(1 + i % 4);
        a.add_viplevel(i % 10);
    }
    a.set_power_send_count(1);
    a.set_power_recv_count(2);
    std::string body;
    a.SerializeToString(&body);
    return body;
}

void FriendListAgainstParse(benchmark::State& state) {
    std::vector<tagRobotHelperSet> robots(4);
    for (int j = 0; j < 4; ++j) {
        std::memset(&robots[j], 0, sizeof(tagRobotHelperSet));
        robots[j].id = j + 1;
        robots[j].robotId = j + 1;
    }
    ResMapTempete<tagRobotHelperSet>& table = fightNS::GameConfigData::getInstance()->m_RobotHelperSet;
    table.m_mapData.clear();
    table.m_pData = robots.data();
    table.m_iCount = 4;
    for (tagRobotHelperSet& r : robots) table.m_mapData.emplace(r.id, &r);
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setAttr(42, 2);
    handledAgainstParse<FriendListAnswer>(state, 275, friendBody());
    table.m_mapData.clear();
    table.m_pData = nullptr;
    table.m_iCount = 0;
}
BENCHMARK(FriendListAgainstParse)->UseManualTime();

}  // namespace
