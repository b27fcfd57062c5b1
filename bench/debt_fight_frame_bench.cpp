// One frame of the plunder fight (scene 1006) on the sample data, twelve henchmen fighting:
// the sample town entered the game's way, a plunder's outcome with six fighters and six
// defenders stored as the answer stores it, the city left for scene 1006 and frames run until
// both camps stand on the map and fight. HP too large to die keep the fight going. Each
// iteration is one Director::mainLoop frame with drawing off (the game's clock 17 ms on per
// frame): the frame clock, the entity manager's step, both camps' AI on their own intervals,
// the scene's end check. Against it, the plain baseline: the entity manager's step alone over
// the same fighters. Counter "entities": what the entity manager steps (the twelve henchmen
// and the figures the sample scene keeps beside them). Both cases count the allocations of
// their measured frames ("allocations_per_frame"; a steady frame should make none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <cstdlib>

#include "EntityManager.h"
#include "FightMachaiData.pb.h"
#include "IBattleInterface.h"
#include "SampleGameBench.h"
#include "SampleTownBench.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/zhuizhai/ZhuizhaiManager.h"

namespace {

constexpr uint32_t kFighters[] = {101001, 101002, 101003, 102001, 103001, 101001};  // the sample's older henchmen
constexpr uint32_t kDefenders[] = {102001, 103001, 101002, 101003, 101001, 102001};
constexpr uint32_t kEndlessHp = 2000000000u;

void step() { sample_game_bench::frame(); }

bool ready(benchmark::State& state) {
    static bool tried = false, prepared = false;
    if (!tried) {
        tried = true;
        prepared = sample_game_bench::prepare("debt_fight_frame_bench") && fightNS::IBattleInterface::entityManager != nullptr;
    }
    if (!cocos2d::GLContext::getInstance()->isAvailable()) {
        state.SkipWithError("no offscreen GL context");
        return false;
    }
    if (!prepared) state.SkipWithError("the sample town could not be set up");
    return prepared;
}

FightMachaiData henchman(uint32_t id) {
    FightMachaiData d;
    d.set_id(id);
    d.set_attack(1);
    d.set_defence(0);
    d.set_hp(kEndlessHp);
    return d;
}

size_t fighters() { return fightNS::IBattleInterface::entityManager->getEntityList().size(); }

// Scene 1006 with both camps fighting, set up once for every run of both cases: the fight
// never ends, and the town is not entered a second time from the fight scene.
void enterFight() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    sample_game_bench::enterSampleTown();
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    me->clearHijackDatas();
    me->setHijackResult(true);
    for (uint32_t id : kFighters) me->addHijackFighter(henchman(id));
    for (uint32_t id : kDefenders) me->addHijackDefender(henchman(id));
    GameSceneManage::getInstance()->goToScene(SCENE_ZHUIZHAI, true);
    fightNS::ZhuizhaiManager* fight = fightNS::ZhuizhaiManager::getInstance();
    for (int i = 0; i < 600 && !fight->isFighting(); ++i) step();
    if (!fight->isFighting() || fighters() < 12) std::abort();
    // The camps walk up to each other first; the runs start with them fighting.
    for (int i = 0; i < 300; ++i) step();
    if (!fight->isFighting()) std::abort();
}

void BM_PlunderFightFrameWith12Fighters(benchmark::State& state) {
    if (!ready(state)) return;
    enterFight();
    bench_alloc::FrameAllocations allocations;
    for (auto _ : state) step();
    allocations.report(state);
    state.counters["entities"] = static_cast<double>(fighters());
}

// The plain baseline: the entity manager's step over the same fighters, nothing else.
void BM_EntityManagerStepOnly(benchmark::State& state) {
    if (!ready(state)) return;
    enterFight();
    fightNS::EntityManager* manager = fightNS::IBattleInterface::entityManager;
    bench_alloc::FrameAllocations allocations;
    for (auto _ : state) manager->onEnterFrame(1.0f / 60);
    allocations.report(state);
    state.counters["entities"] = static_cast<double>(fighters());
}

}  // namespace

BENCHMARK(BM_EntityManagerStepOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlunderFightFrameWith12Fighters)->Unit(benchmark::kMicrosecond);
