// The leaderboard's tab switches. (1) Twenty switches between two rankings of thirty entries,
// as a tab touch and its answer do: the thirty rows the screen made once are bound again and
// the first entry's figure is built again. (2) Beside it, the same twenty fills making thirty
// new rows each time, bound and put on a node, then taken off: the ratio is what reusing the
// rows saves. Nothing is drawn; both run on the leaderboard made from its sample layout.
#include <benchmark/benchmark.h>

#include "SampleGameBench.h"

#include <cstdlib>
#include <string>

#include "RankData.pb.h"
#include "RankListAnswer.pb.h"
#include "engine/AutoreleasePool.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/rankUI/RankMVC.h"
#include "modules/tower/ui/rankUI/RankNodes.h"

namespace {

constexpr int kRows = 30, kSwitches = 20;
constexpr int kAnswerRank = 138;

RankListAnswer ranking(uint32_t base) {
    RankListAnswer a;
    a.set_result(0);
    a.set_num(5);
    for (uint32_t k = 0; k < kRows; ++k) {
        RankData* d = a.add_data();
        d->set_playerid(base + k);
        d->set_num(k + 1);
        d->set_score(100000 - 100 * k);
        d->set_name("player " + std::to_string(base + k));
        d->set_level(30);
        d->set_job(1);
        d->set_viplv(0);
        d->set_guildname("Valhalla");
        d->set_avatarid(0);
        d->set_wingid(0);
        d->set_skinid(0);
    }
    return a;
}

fightNS::RankController* boardOnScene() {
    static fightNS::RankController* controller = nullptr;
    if (controller != nullptr) return controller;
    setenv("GAME_NO_DRAWING", "1", 1);
    if (!sample_game_bench::prepare("leaderboard_tabs_bench")) return nullptr;
    CMediator* board = fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::RankMediator::kTownScreen, true);
    if (board == nullptr) return nullptr;
    board->registerTarget(cocos2d::Director::getInstance()->getRunningScene());
    controller = static_cast<fightNS::RankController*>(board->getControler());
    return controller;
}

void TabSwitchesOnReusedRows(benchmark::State& state) {
    fightNS::RankController* board = boardOnScene();
    if (board == nullptr) return state.SkipWithError("no leaderboard");
    const RankListAnswer first = ranking(1000), second = ranking(2000);
    for (auto _ : state) {
        for (int s = 0; s < kSwitches; ++s) {
            const RankListAnswer& a = s % 2 == 0 ? first : second;
            board->fillFromAnswer(kAnswerRank, a.num(), a.data_size(), &a);
        }
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["rows"] = board->getRowCount();
}

void TabSwitchesOnNewRows(benchmark::State& state) {
    if (boardOnScene() == nullptr) return state.SkipWithError("no sample data");
    const RankListAnswer first = ranking(1000), second = ranking(2000);
    cocos2d::Node* list = cocos2d::Node::create();
    list->retain();
    for (auto _ : state) {
        for (int s = 0; s < kSwitches; ++s) {
            const RankListAnswer& a = s % 2 == 0 ? first : second;
            list->removeAllChildren();
            for (int k = 0; k < a.data_size(); ++k) {
                fightNS::RankNode* row = fightNS::RankNode::create();
                fightNS::RankInfoData e;
                e.playerId = a.data(k).playerid();
                e.name = a.data(k).name();
                e.rank = static_cast<int>(a.data(k).num());
                e.job = 1;
                e.value = static_cast<int>(a.data(k).score());
                e.guildName = a.data(k).guildname();
                row->bindData(e);
                list->addChild(row);
            }
        }
        list->removeAllChildren();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    list->release();
}

}  // namespace

BENCHMARK(TabSwitchesOnReusedRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(TabSwitchesOnNewRows)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
