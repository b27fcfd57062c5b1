// The henchman bag's grid. (1) A reload of 200 cards from a warm pool: every card repositioned,
// re-labelled and bound in one pass. (2) Beside it, a first load: a new bag whose pool grows by
// one card per frame until the 200 are made, then binds them. The ratio is what keeping the pool
// saves. Nothing is drawn; both run on the bag made from its sample layout.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "BenchTableRows.h"
#include "MaChaiListAnswer.pb.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "game/MercenaryManagerEx.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/MercenaryEx/MercenaryOverviewLayer.h"

namespace {

constexpr int kCards = 200;

cocos2d::Scene* sceneWithHenchmen() {
    static cocos2d::Scene* scene = nullptr;
    if (scene != nullptr) return scene;
    setenv("GAME_NO_DRAWING", "1", 1);
    cocos2d::FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR, true);
    fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
    tagMachaiExSet kind = row<tagMachaiExSet>(101001);
    kind.expClass = 1;
    kind.maxStar = 5;
    putRows(store.m_MachaiExSet, {kind});
    std::vector<tagMachaiStarUpExSet> stars;
    for (int s = 0; s <= 5; ++s) {
        tagMachaiStarUpExSet r = row<tagMachaiStarUpExSet>(s);
        r.chips = 10;
        r.baseFactor = r.growthFactor = 1.0f;
        r.maxLevel = 20;
        stars.push_back(r);
    }
    putRows(store.m_MachaiStarUpExSet, stars);
    std::vector<tagMachaiExpExSet> levels;
    for (int l = 1; l <= 30; ++l) levels.push_back(row<tagMachaiExpExSet>(l));
    putRows(store.m_MachaiExpExSet, levels);
    MaChaiListAnswer a;
    a.set_result(0);
    a.set_playerid(1);
    for (int i = 0; i < kCards; ++i) {
        MaChaiData* d = a.add_data();
        d->set_id(101001);
        d->set_pos(static_cast<uint32_t>(i + 1));
        d->set_state(0);
        d->set_statepos(0);
        d->set_starexp(0);
        d->set_levelexp(0);
        d->set_fc(static_cast<uint32_t>(1000 + i));
        d->set_lv(1);
        d->set_star_lv(1);
        d->set_quality(1);
        d->set_quality_lv(0);
    }
    fightNS::MercenaryManagerEx::getInstance();  // it hears the list from now on
    ServerTool::getInstance()->sendMsg(164, &a);
    scene = cocos2d::Scene::create();
    cocos2d::Director::getInstance()->runWithScene(scene);
    cocos2d::Director::getInstance()->mainLoop(0);
    return scene;
}

// Steps the bag's frame work until its load is bound.
void untilLoaded(fightNS::MercenaryOverviewLayer* bag) {
    while (!bag->loaded()) bag->update(1.0f / 60.0f);
}

void BagReloadFromWarmPool(benchmark::State& state) {
    cocos2d::Scene* scene = sceneWithHenchmen();
    fightNS::MercenaryOverviewLayer* bag = fightNS::MercenaryOverviewLayer::create(0);
    if (bag == nullptr) return state.SkipWithError("the bag's layout is missing");
    scene->addChild(bag);
    untilLoaded(bag);
    if (bag->shown().size() != static_cast<size_t>(kCards)) return state.SkipWithError("the henchmen are not listed");
    for (auto _ : state) {
        bag->loadMercenarys();
        untilLoaded(bag);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    bag->removeFromParent();
    state.counters["cards"] = kCards;
}

void BagFirstLoad(benchmark::State& state) {
    cocos2d::Scene* scene = sceneWithHenchmen();
    for (auto _ : state) {
        fightNS::MercenaryOverviewLayer* bag = fightNS::MercenaryOverviewLayer::create(0);
        if (bag == nullptr) return state.SkipWithError("the bag's layout is missing");
        scene->addChild(bag);
        untilLoaded(bag);
        bag->removeFromParent();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["cards"] = kCards;
}

}  // namespace

BENCHMARK(BagReloadFromWarmPool)->Unit(benchmark::kMicrosecond);
BENCHMARK(BagFirstLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
