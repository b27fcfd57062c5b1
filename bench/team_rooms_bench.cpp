// The team copy screen taking a room list of 1,000 rooms of five team copies (663: the rooms
// copied, sorted newest first, the selected copy's ten newest laid out as rows) against parsing
// the same body alone (HandledAgainstParse.h). Nothing is drawn; the screen is made from its
// sample layout.
#include <benchmark/benchmark.h>

#include "BenchTableRows.h"
#include "HandledAgainstParse.h"
#include "SampleGameBench.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "RaidRoomListExAnswer.pb.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/PoolManager.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesUI/TeamCopyActivitesMediator.h"

namespace {

constexpr int kRooms = 1000, kCopies = 5, kFirstStage = 7101;

// Ties each copy to its own stage through mapId: copy 3 gets stage 7103, and the stage row is made
// with that same id. Both tables are filled before screenOnScene asks for the screen.
void fiveCopies() {
    std::vector<tagMultiRaidSet> copies;
    std::vector<tagMapSet> stages;
    for (int id = 1; id <= kCopies; ++id) {
        tagMultiRaidSet c = row<tagMultiRaidSet>(id);
        c.mapId = kFirstStage + id - 1;
        c.dailyTimes = 2;
        copies.push_back(c);
        tagMapSet m = row<tagMapSet>(c.mapId);
        m.type = 11;
        m.stamina = 10;
        std::snprintf(m.name, sizeof(m.name), "copy%d", id);
        stages.push_back(m);
    }
    putRows(fightNS::GameConfigData::getInstance()->m_MultiRaidSet, copies);
    putRows(fightNS::GameConfigData::getInstance()->m_MapSet, stages);
}

// A room is spread over nine parallel repeated fields, entry i of each belonging to room i, so
// every pass must add exactly one value to each field.
std::string roomListBody() {
    RaidRoomListExAnswer a;
    a.set_result(0);
    for (int i = 0; i < kRooms; ++i) {
        // Ids cycle through 1 to 5, which gives each copy 200 rooms, far more than the ten rows
        // shown.
        a.add_id(static_cast<uint32_t>(1 + i % kCopies));
        a.add_player_id(static_cast<uint64_t>(50000 + i));
        a.add_name("owner" + std::to_string(i));
        a.add_lv(static_cast<uint32_t>(10 + i % 40));
        a.add_member(static_cast<uint32_t>(1 + i % 3));
        // Scatters the times so that the list does not arrive sorted: i = 12 gives 95028, i = 13
        // wraps to 2947. 7919 shares no factor with 100000, so no two rooms have the same time.
        a.add_ts(static_cast<uint32_t>((i * 7919) % 100000));
        a.add_locker_num(static_cast<uint32_t>(i % 2));
        a.add_job(static_cast<uint32_t>(1 + i % 4));
        a.add_uuid(static_cast<uint64_t>(900000 + i));
    }
    std::string body;
    a.SerializeToString(&body);
    return body;
}

// The screen is made once and kept for later calls. A failed attempt leaves the pointer null, so
// the next call tries again.
fightNS::TeamCopyActivitesMediator* screenOnScene() {
    static fightNS::TeamCopyActivitesMediator* screen = nullptr;
    if (screen != nullptr) return screen;
    setenv("GAME_NO_DRAWING", "1", 1);
    if (!sample_game_bench::prepare("team_rooms_bench")) return nullptr;
    fiveCopies();
    screen = dynamic_cast<fightNS::TeamCopyActivitesMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(177, true));
    if (screen == nullptr) return nullptr;
    screen->registerTarget(cocos2d::Director::getInstance()->getRunningScene());
    sample_game_bench::frame();
    return screen;
}

void RoomListOfAThousand(benchmark::State& state) {
    fightNS::TeamCopyActivitesMediator* screen = screenOnScene();
    if (screen == nullptr || screen->getScroll() == nullptr) return state.SkipWithError("no team copy screen");
    // Clearing the current pool releases the autoreleased objects collected in it, which would
    // otherwise stay until something else cleared it.
    handledAgainstParse<RaidRoomListExAnswer>(state, 663, roomListBody(),
                                              [] { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); });
    // Checked after the run, because an answer that laid out no rows would still produce a time.
    if (screen->controller()->getRowsShown() != 10) state.SkipWithError("the rows were not laid out");
}

}  // namespace

// With manual time the reported figure is what is passed to SetIterationTime, not the duration of
// the whole loop.
BENCHMARK(RoomListOfAThousand)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
