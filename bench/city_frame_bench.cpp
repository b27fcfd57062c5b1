// One frame of the sample town (scene 1, its map, characters, portals and interface, built by
// the town's own loading) with 30 other players wandering to its characters, each with a pet
// that follows, waits and walks about. The players arrive by the local game server's arrival
// notice (11), handled as a received one: a record in the hub each, then 602, the battle
// receiver creating the figure and its pet. Each iteration is one Director::mainLoop frame
// with drawing off (the game's clock 17 ms on per frame): the frame clock and its 904 (the
// entity manager's step, the town's border rules), the walks, and the service that starts
// the wanders and steps the pets. Against it, the plain baseline: the entity manager's step
// alone over the same figures. A third case is the same town frame without the 30 players.
// Counters, sampled over the measured frames: "walking", the share of the 30 players
// running (above 0 while they wander), and "pets_following", the share of pets following.
// A fourth case draws the 30-player frame (finished with glFinish, on the offscreen GLES2
// context); counter "draw_calls", the calls of its last frame. Every town case counts the
// allocations of its measured frames ("allocations_per_frame"; a steady frame should make none).
// A fifth case is the switch from the town (without the 30) to the sample team stage, as the
// stage screens start it: the town's layers dropped, the battle scene in its place, the
// server's battle data answer (87) handled at once, then frames until the battle is loaded and
// fighting (its interface built, the battle clock started). Within a frame the game's clock
// follows the wall clock, so the loading screen's 8 ms budget is what it is in the game; the
// frame of the switch and each one after lasts at least 1/60 s. The measured time is the
// switch's own CPU time; counters "frames_to_fighting" and "ms_to_fighting" (from the switch
// to the end of the frame that is fighting, at 60 frames a second, a longer frame counted at
// its length).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "SampleBattleData.h"
#include "SampleCityData.h"
#include "SampleGameBench.h"
#include "SampleTownBench.h"
#include "TableFileWriter.h"
#include "SceneAddPlayerNotify.pb.h"
#include "SocialWorld.h"
#include "CommonAnswer.pb.h"
#include "comm/WallClock.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "game/ServerTool.h"
#include "game/st_OtherPlayerInfo.h"
#include "inc/tables/PetRecords.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleScene.h"
#include "modules/tower/OtherPlayerAi.h"
#include "modules/tower/TowerScene.h"

namespace {

constexpr int kWanderers = 30;
constexpr uint64_t kFirstWanderer = 30001;
constexpr int kPetRow = 1;
constexpr int kPetAvatar = 11;  // the first character's figure, kept in town
constexpr int kSceneAddPlayerNotify = 11;

// The sample data set and one pet row, with the tables loaded and the game's services created.
bool prepareOnce() {
    static bool ready = false;
    static bool tried = false;
    if (tried) return ready;
    tried = true;
    const auto petRow = [](const std::string& dir) {
        table_writer::RecordBytes pet(sizeof(tagPetSet));
        pet.i32(0, kPetRow).text(4, 50, "pet").i32(offsetof(tagPetSet, monsterId), kPetAvatar);
        return table_writer::writeTableFile(dir + "/excelData/PetSet.bin",
                                            table_writer::simpleTable(sizeof(tagPetSet), {pet}, "PetSet"));
    };
    if (!sample_game_bench::prepare("city_frame_bench", petRow)) return false;
    fightNS::OtherPlayerAi::getInstance();  // made at the first login scene in the game
    // The pet distances of the game's formula row: follow beyond 150 px, a walk of 40 frames.
    fightNS::TOO_FAR_FROM_OWER_DISTANCE = 150.0f;
    fightNS::PET_RAND_MOVE_FRAMES = 40.0f;
    ready = fightNS::IBattleInterface::entityManager != nullptr;
    return ready;
}

void step() { sample_game_bench::frame(); }

// The town entered the game's way (its scene replacing the running one, loading until the
// scene is loaded), then `players` wanderers with pets arriving.
class Town {
public:
    explicit Town(int players) {
        sample_game_bench::enterSampleTown();
        fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
        if (players > 0) arrive(players);
        if (figuresWithPets() != players) std::abort();
        // Their first wander timers run out over the first seconds, so the run starts under way.
        for (const auto& [id, info] : hub->getPlayerOthers()->getAllPlayers()) info->m_aiTimer = 0.2f + 0.1f * (id % 20);
        for (int i = 0; i < 300; ++i) step();
    }
    // The town goes with its scene, as when a battle replaces it.
    ~Town() {
        cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
        step();
        step();
    }

    // The share of players (and pets) running now.
    void count(double& running, double& following) const {
        fightNS::EntityManager* manager = fightNS::IBattleInterface::entityManager;
        for (const auto& [id, info] : fightNS::GameServerData::getInstance()->getPlayerOthers()->getAllPlayers()) {
            fightNS::Entity* e = manager->getEntityById(id);
            if (e != nullptr && e->getStateName() == fightNS::STATE_RUN) running += 1.0 / kWanderers;
            if (info->m_petAiState == 0) following += 1.0 / kWanderers;
        }
    }

private:
    // Players of the hub with their figure and their pet's on the map.
    static int figuresWithPets() {
        fightNS::EntityManager* manager = fightNS::IBattleInterface::entityManager;
        int n = 0;
        for (const auto& [id, info] : fightNS::GameServerData::getInstance()->getPlayerOthers()->getAllPlayers())
            n += manager->getEntityById(id) != nullptr && info->m_petEntityId != 0 &&
                 manager->getEntityById(info->m_petEntityId) != nullptr;
        return n;
    }

    // The local game server's arrival notice of `players` wanderers (their place, the hero's
    // look, level 20, jobs 1 to 4 in turn, the pet row), parsed and dispatched on the server bus
    // as a received frame is.
    static void arrive(int players) {
        SocialWorld world;
        world.entering.clear();
        for (int i = 0; i < players; ++i) {
            const auto x = static_cast<uint32_t>(300 + 60 * i), z = static_cast<uint32_t>(200 + 40 * (i % 3));
            world.entering.push_back({kFirstWanderer + static_cast<uint64_t>(i), "wanderer" + std::to_string(i + 1),
                                      {{1, 1000}, {33, x}, {34, z}, {35, static_cast<uint32_t>(sample_data::kHeroAvatar)},
                                       {41, 20}, {42, static_cast<uint32_t>(1 + i % 4)}, {64, kPetRow}},
                                      1000, 1});
        }
        SocialAnswers social;
        social.setWorld(world);
        std::string body;
        SceneAddPlayerNotify notice;
        if (!social.notice(kSceneAddPlayerNotify, body) || !notice.ParseFromString(body)) std::abort();
        ServerTool::getInstance()->sendMsg(kSceneAddPlayerNotify, &notice);
    }
};

bool ready(benchmark::State& state) {
    if (!cocos2d::GLContext::getInstance()->isAvailable()) {
        state.SkipWithError("no offscreen GL context");
        return false;
    }
    if (!prepareOnce()) {
        state.SkipWithError("the sample town could not be set up");
        return false;
    }
    return true;
}

void cityFrame(benchmark::State& state, int players, bool drawing = false) {
    if (!ready(state)) return;
    Town town(players);
    cocos2d::Director::getInstance()->setDrawingEnabled(drawing);
    double running = 0, following = 0;
    int64_t frame = 0, sampled = 0;
    bench_alloc::FrameAllocations allocations;
    for (auto _ : state) {
        step();
        if (drawing) glFinish();
        // Looked at every 16th frame, outside the measured time.
        if ((++frame & 15) == 0) {
            state.PauseTiming();
            allocations.pause();
            town.count(running, following);
            ++sampled;
            allocations.resume();
            state.ResumeTiming();
        }
    }
    allocations.report(state);
    const double samples = sampled > 0 ? static_cast<double>(sampled) : 1.0;
    state.counters["walking"] = benchmark::Counter(running / samples);
    state.counters["pets_following"] = benchmark::Counter(following / samples);
    state.counters["figures"] = static_cast<double>(fightNS::IBattleInterface::entityManager->getEntityList().size());
    state.counters["draw_calls"] = static_cast<double>(cocos2d::Director::getInstance()->getRenderer()->getDrawnBatches());
    cocos2d::Director::getInstance()->setDrawingEnabled(false);
}

void BM_CityFrameWith30WanderersAndPets(benchmark::State& state) { cityFrame(state, kWanderers); }
void BM_CityFrameWith30WanderersAndPetsDrawing(benchmark::State& state) { cityFrame(state, kWanderers, true); }
void BM_CityFrameAlone(benchmark::State& state) { cityFrame(state, 0); }

// The plain baseline: the entity manager's step over the same town and figures, nothing else.
void BM_EntityManagerStepOnly(benchmark::State& state) {
    if (!ready(state)) return;
    Town town(kWanderers);
    fightNS::EntityManager* manager = fightNS::IBattleInterface::entityManager;
    for (auto _ : state) manager->onEnterFrame(1.0f / 60);
    state.counters["figures"] = static_cast<double>(manager->getEntityList().size());
}

// The game's clock while switching: the wall time within a frame on top of the frames before,
// each at least 1/60 s.
struct SwitchClock {
    static int64_t& frameStartUs() {
        static int64_t us = 0;
        return us;
    }
    static std::chrono::steady_clock::time_point& frameStartWall() {
        static std::chrono::steady_clock::time_point t;
        return t;
    }
    static int64_t wallSinceFrameStartUs() {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                     frameStartWall())
            .count();
    }
    static void read(timeval& tv) {
        const int64_t us = frameStartUs() + wallSinceFrameStartUs();
        tv.tv_sec = static_cast<time_t>(us / 1000000);
        tv.tv_usec = static_cast<suseconds_t>(us % 1000000);
    }
    // The switch starts a frame of its own.
    static void begin(int64_t us) {
        frameStartUs() = us;
        frameStartWall() = std::chrono::steady_clock::now();
    }
    // Ends the frame under way and runs the next.
    static void frame() {
        frameStartUs() += std::max<int64_t>(wallSinceFrameStartUs(), 1000000 / 60);
        frameStartWall() = std::chrono::steady_clock::now();
        cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
    }
    // The end of the frame under way, at its wall time.
    static int64_t endUs() { return frameStartUs() + wallSinceFrameStartUs(); }
};

void BM_CityToBattleSwitch(benchmark::State& state) {
    if (!ready(state)) return;
    fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
    int64_t frames = 0, spentUs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto town = std::make_unique<Town>(0);
        const int64_t startUs = static_cast<int64_t>(sample_game_bench::nowMs()) * 1000;
        state.ResumeTiming();
        SwitchClock::begin(startUs);
        fightNS::setClockSource(&SwitchClock::read);

        // As the scene manager switches: the shown scene's layers go, then the battle scene.
        cocos2d::Director* director = cocos2d::Director::getInstance();
        director->getRunningScene()->removeAllChildren();
        hub->sceneLoaded = false;
        hub->wasInTown = hub->inTown;
        hub->inTown = false;
        hub->getPlayerMyself()->setSceneId(sample_data::kTeamStage);
        director->replaceScene(fightNS::BattleScene::scene());
        CommonAnswer accepted;
        accepted.set_result(0);
        ServerTool::getInstance()->sendMsg(fightNS::BattleManager::kBattleDataBack, &accepted);
        int n = 0;
        for (; n < 600 && !hub->sceneLoaded; ++n) SwitchClock::frame();
        const int64_t endUs = SwitchClock::endUs();

        state.PauseTiming();
        if (!hub->sceneLoaded) {
            state.SkipWithError("the battle did not load");
            break;
        }
        frames += n;
        spentUs += endUs - startUs;
        sample_game_bench::nowMs() = static_cast<uint64_t>(endUs / 1000) + 1;
        fightNS::setClockSource(&sample_game_bench::clock);
        fightNS::BattleManager::getInstance()->exitBattle();
        town.reset();  // the battle's scene goes as the town's did
        state.ResumeTiming();
    }
    fightNS::setClockSource(&sample_game_bench::clock);
    const double runs = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["frames_to_fighting"] = static_cast<double>(frames) / runs;
    state.counters["ms_to_fighting"] = static_cast<double>(spentUs) / 1000.0 / runs;
}

}  // namespace

BENCHMARK(BM_CityToBattleSwitch)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntityManagerStepOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityFrameWith30WanderersAndPets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityFrameAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityFrameWith30WanderersAndPetsDrawing)->Unit(benchmark::kMicrosecond);
