// The tower's floor strip. (1) A page change: the five floor nodes cleared (their boss figures
// freed, marks unlit) and bound to the next five floors, each building its boss figure from the
// sample role file, as the floor screen's arrows do. (2) Beside it, five plain sprites made and
// put on a node, then taken off: the ratio is what a page's figures cost over a strip of
// pictures. Nothing is drawn; both run on the floor screen made from its sample layout.
#include <benchmark/benchmark.h>

#include "SampleGameBench.h"

#include <cstdlib>

#include "ThousandTowerGetInfoAnswer.pb.h"
#include "engine/AutoreleasePool.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVMainUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVMonsterNode.h"

namespace {

constexpr int kPassed = 12;

fightNS::SHVMainUIMediator* floorsOnScene() {
    static fightNS::SHVMainUIMediator* floors = nullptr;
    if (floors != nullptr) return floors;
    setenv("GAME_NO_DRAWING", "1", 1);
    if (!sample_game_bench::prepare("tower_floor_bench")) return nullptr;
    floors = dynamic_cast<fightNS::SHVMainUIMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(179, true));
    if (floors == nullptr) return nullptr;
    floors->registerTarget(cocos2d::Director::getInstance()->getRunningScene());
    ThousandTowerGetInfoAnswer state;
    state.set_result(0);
    state.set_serial_num(kPassed);
    state.set_serial_num_week(kPassed);
    state.set_max_serial_num_history(kPassed);
    state.set_rand_val(0);
    state.set_rand_val_use(0);
    state.set_score(0);
    floors->controller()->onInfoAnswer(state);
    return floors;
}

void FloorPageChanged(benchmark::State& state) {
    fightNS::SHVMainUIMediator* floors = floorsOnScene();
    if (floors == nullptr || floors->controller()->slot(0) == nullptr) return state.SkipWithError("no floor screen");
    int page = 0;
    for (auto _ : state) {
        page = page == 5 ? 10 : 5;
        floors->controller()->goToPage(page);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["figures"] = static_cast<double>(floors->controller()->slot(0)->node("roleNode")->getChildrenCount() * 5);
}

void FivePlainSprites(benchmark::State& state) {
    if (floorsOnScene() == nullptr) return state.SkipWithError("no sample data");
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/StorvaharnvelEffect.plist");
    cocos2d::Node* strip = cocos2d::Node::create();
    strip->retain();
    for (auto _ : state) {
        strip->removeAllChildren();
        for (int k = 0; k < 5; ++k) strip->addChild(cocos2d::Sprite::createWithSpriteFrameName("shv_floor_bg.png"));
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    strip->release();
}

}  // namespace

BENCHMARK(FloorPageChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(FivePlainSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
