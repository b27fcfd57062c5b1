// One frame of the debt collection's main screen (town 116) over the sample town, with 30
// collectors walking on the collection map "ZhuiZhai": the town entered the game's way, the
// screen opened as the escort entry opens it, and a collectors' answer (369) of 30 players of
// the sample's older henchmen handled as a received one, their figures made one a frame until
// all 30 walk. Each iteration is one Director::mainLoop frame with drawing off (the game's
// clock 17 ms on per frame): the frame clock and the entity manager's step, the henchmen's
// walks and their head flags, the screen's per-frame calls. Against it, the plain baseline:
// the entity manager's step alone over the same figures. Counter "walkers": the henchmen the
// screen keeps.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "EntityManager.h"
#include "GuildZhuizhaiListAnswer.pb.h"
#include "IBattleInterface.h"
#include "SampleGameBench.h"
#include "SampleTownBench.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/Scene.h"
#include "game/ServerTool.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GuildOpeners.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"

namespace {

constexpr int kCollectors = 30;
constexpr uint32_t kGuild = 77;
constexpr uint32_t kHenchmen[] = {101001, 101002, 101003, 102001, 103001};  // the sample's older henchmen

void step() { sample_game_bench::frame(); }

bool ready(benchmark::State& state) {
    static bool tried = false, prepared = false;
    if (!tried) {
        tried = true;
        prepared = sample_game_bench::prepare("debt_main_frame_bench") && fightNS::IBattleInterface::entityManager != nullptr;
    }
    if (!cocos2d::GLContext::getInstance()->isAvailable()) {
        state.SkipWithError("no offscreen GL context");
        return false;
    }
    if (!prepared) state.SkipWithError("the sample town could not be set up");
    return prepared;
}

fightNS::MCMainMediator* mainScreen() {
    return dynamic_cast<fightNS::MCMainMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::MCMainMediator::kScreen, false));
}

// The sample town with the main screen over it and its 30 collectors walking; both go with
// the town's scene.
class DebtMain {
public:
    DebtMain() {
        sample_game_bench::enterSampleTown();
        cocos2d::Director* director = cocos2d::Director::getInstance();
        fightNS::openDebtCollectionMain(director->getRunningScene());
        if (mainScreen() == nullptr) std::abort();
        GuildZhuizhaiListAnswer collectors;
        collectors.set_guildid(kGuild);
        for (int i = 0; i < kCollectors; ++i) {
            ZhuizhaiPlayer* p = collectors.add_zhuizhaiplayers();
            p->set_playerid(50000 + static_cast<uint64_t>(i));
            p->set_name("collector" + std::to_string(i + 1));
            p->set_machaiid(kHenchmen[i % 5]);
            p->set_canbehijack(1);
            p->set_zhuizhailv(1 + static_cast<uint32_t>(i % 5));
            p->set_guildid(kGuild);
        }
        ServerTool::getInstance()->sendMsg(369, &collectors);
        for (int i = 0; i < 120 && mainScreen()->walkers().size() < kCollectors; ++i) step();
        if (mainScreen()->walkers().size() != kCollectors) std::abort();
        // Their first walks start after ten seconds or so; the run starts under way.
        for (int i = 0; i < 700; ++i) step();
    }
    ~DebtMain() {
        fightNS::TowerMediatorManager::getInstance()->releaseMediator(fightNS::MCMainMediator::kScreen);
        cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
        step();
        step();
    }
};

void BM_DebtMainFrameWith30Henchmen(benchmark::State& state) {
    if (!ready(state)) return;
    DebtMain screen;
    for (auto _ : state) step();
    state.counters["walkers"] = static_cast<double>(mainScreen() != nullptr ? mainScreen()->walkers().size() : 0);
}

// The plain baseline: the entity manager's step over the same figures, nothing else.
void BM_EntityManagerStepOnly(benchmark::State& state) {
    if (!ready(state)) return;
    DebtMain screen;
    fightNS::EntityManager* manager = fightNS::IBattleInterface::entityManager;
    for (auto _ : state) manager->onEnterFrame(1.0f / 60);
    state.counters["figures"] = static_cast<double>(manager->getEntityList().size());
}

}  // namespace

BENCHMARK(BM_EntityManagerStepOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DebtMainFrameWith30Henchmen)->Unit(benchmark::kMicrosecond);
