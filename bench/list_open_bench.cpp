// Opening the long list screens over N rows, as OpenChat in chat_line_bench does for the chat:
// the screen made from its sample layout, given its N rows and closed again. Each opening
// should cost about the same whatever N, the rows shown and the next few being built, not
// every row. Nothing is drawn.
#include <benchmark/benchmark.h>

#include "SampleGameBench.h"

#include <cstdint>
#include <cstdlib>

#include "ThousandTowerRaidSweepAnswer.pb.h"
#include "engine/AutoreleasePool.h"
#include "engine/PoolManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVSweepMediator.h"

namespace {

bool ready() {
    static int done = 0;
    if (done == 0) {
        setenv("GAME_NO_DRAWING", "1", 1);
        done = sample_game_bench::prepare("list_open_bench") ? 1 : -1;
    }
    return done == 1;
}

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// The tower's sweep result over N floors passed, every other one with two items.
void OpenSweep(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("no sample data");
    ThousandTowerRaidSweepAnswer answer;
    answer.set_result(0);
    for (int64_t f = 1; f <= state.range(0); ++f) {
        ThousandTowerRaidSweepData* d = answer.add_data();
        d->set_serial_num(static_cast<uint32_t>(f));
        d->set_score(static_cast<uint32_t>(f * 10));
        d->set_gold(0);
        d->set_exp(0);
        d->set_dragonsoul(0);
        d->set_lieminggold(0);
        if (f % 2 == 0) {
            for (uint32_t id : {70010u, 91500u}) {
                d->add_id(id);
                d->add_num(2);
            }
        }
    }
    cocos2d::Node* scene = cocos2d::Director::getInstance()->getRunningScene();
    for (auto _ : state) {
        auto* screen = dynamic_cast<fightNS::SHVSweepMediator*>(town()->getMediator(fightNS::SHVSweepMediator::kScreen, true));
        if (screen == nullptr) return state.SkipWithError("no sweep screen");
        if (screen->getTarget() == nullptr) screen->registerTarget(scene);
        screen->setData(answer);
        town()->releaseMediator(fightNS::SHVSweepMediator::kScreen);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

}  // namespace

BENCHMARK(OpenSweep)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
