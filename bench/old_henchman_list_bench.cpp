// The first-generation henchman list. (1) A second reload of 120 cards (40 of each group) from
// the warm pool: every card rewritten and placed again. (2) Beside it, a first reload: a new
// list whose 120 cards are all made before they are written. The ratio is what keeping the
// cards by index saves. Nothing is drawn; both run on the list made from its sample layout.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <deque>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "game/MercenaryManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryListLayer.h"

namespace {

constexpr int kPerGroup = 40;

cocos2d::Scene* sceneWithHenchmen() {
    static cocos2d::Scene* scene = nullptr;
    static std::deque<fightNS::_MercenaryInfo> records;
    if (scene != nullptr) return scene;
    setenv("GAME_NO_DRAWING", "1", 1);
    cocos2d::FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR, true);
    fightNS::MercenaryManager* m = fightNS::MercenaryManager::getInstance();
    for (int i = 0; i < 3 * kPerGroup; ++i) {
        records.emplace_back();
        fightNS::_MercenaryInfo& h = records.back();
        h.configId = 101000 + i;
        h.name = "henchman";
        h.level = 10;
        h.star = i % 11;
        h.chips = i % 7;
        h.chipsToStar = 5;
        h.chipsToRecruit = 10;
        h.fightingCapacity = 100 + i;
        m->m_all.push_back(&h);
        (i < kPerGroup ? m->m_listB : i < 2 * kPerGroup ? m->m_owned : m->m_listC).push_back(&h);
    }
    scene = cocos2d::Scene::create();
    cocos2d::Director::getInstance()->runWithScene(scene);
    cocos2d::Director::getInstance()->mainLoop(0);
    return scene;
}

void ListSecondReload(benchmark::State& state) {
    cocos2d::Scene* scene = sceneWithHenchmen();
    fightNS::MercenaryListLayer* list = fightNS::MercenaryListLayer::create();
    if (list == nullptr || list->scrollView() == nullptr) return state.SkipWithError("the list's layout is missing");
    scene->addChild(list);
    list->reloadData();
    if (list->getCardList().size() != 3u * kPerGroup) return state.SkipWithError("the henchmen are not listed");
    for (auto _ : state) {
        list->reloadData();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    list->removeFromParent();
    state.counters["cards"] = 3 * kPerGroup;
}

void ListFirstReload(benchmark::State& state) {
    cocos2d::Scene* scene = sceneWithHenchmen();
    for (auto _ : state) {
        fightNS::MercenaryListLayer* list = fightNS::MercenaryListLayer::create();
        if (list == nullptr) return state.SkipWithError("the list's layout is missing");
        scene->addChild(list);
        list->reloadData();
        list->removeFromParent();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["cards"] = 3 * kPerGroup;
}

}  // namespace

BENCHMARK(ListSecondReload)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListFirstReload)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
