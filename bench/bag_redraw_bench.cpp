// The bag's redraw. (1) The item tab redrawn from a bag of 27 items: every highlight off, the
// 300 cells of the three tabs cleared and the 27 filled (picture and count), as each bag answer
// does. (2) Beside it, the item tab's 100 cells built anew in their layer and the same 27
// filled, as a bag that rebuilt its grid on each answer would: the ratio is what keeping the
// cells saves. Nothing is drawn; both run on the bag screen made from its sample layout.
#include <benchmark/benchmark.h>

#include "BenchTableRows.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"

namespace {

constexpr int kHeld = 27;

// 27 bag items of one id with their display indices 0 to 26, and the bag screen on a scene.
fightNS::PersonalBagUIMediator* bagOnScene() {
    static fightNS::PersonalBagUIMediator* bag = nullptr;
    if (bag != nullptr) return bag;
    setenv("GAME_NO_DRAWING", "1", 1);
    cocos2d::FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR, true);
    tagItemAttrSet item;
    std::memset(&item, 0, sizeof(item));
    item.id = 70001;
    std::strncpy(item.icon, "item_potion.png", sizeof(item.icon) - 1);
    item.quality = 2;
    putRows(fightNS::GameConfigData::getInstance()->m_ItemAttrSet, {item});
    fightNS::BagItems* items = fightNS::GameServerData::getInstance()->getBagItems();
    items->ClearBagItem();
    for (int i = 0; i < kHeld; ++i) {
        fightNS::ItemBase b;
        b.id = 70001;
        b.count = i * 37 + 1;
        b.index = i;
        items->AddBagItem(b);
    }
    cocos2d::Scene* scene = cocos2d::Scene::create();
    cocos2d::Director::getInstance()->runWithScene(scene);
    cocos2d::Director::getInstance()->mainLoop(0);
    bag = dynamic_cast<fightNS::PersonalBagUIMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(4, true));
    bag->registerTarget(scene);
    bag->switchTab(fightNS::PersonalBagUIMediator::kTabItems);
    return bag;
}

void BagRedrawnInPlace(benchmark::State& state) {
    fightNS::PersonalBagUIMediator* bag = bagOnScene();
    if (!bag->isVisiable()) return state.SkipWithError("the bag's view is not on the scene");
    for (auto _ : state) {
        bag->updateToUiBag();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["filled"] = kHeld;
}

void BagCellsBuiltAnew(benchmark::State& state) {
    fightNS::PersonalBagUIMediator* bag = bagOnScene();
    const std::vector<fightNS::ItemBase>& held = fightNS::GameServerData::getInstance()->getBagItems()->getItems();
    // The bag keeps the cells of the layer built last: that layer is kept for it.
    static cocos2d::Layer* kept = nullptr;
    for (auto _ : state) {
        cocos2d::Layer* layer = bag->createSlotList(1);
        layer->retain();
        const std::vector<fightNS::Slot*>& cells = bag->cellsOf(1);
        for (const fightNS::ItemBase& item : held) {
            cells[static_cast<size_t>(item.index)]->m_mediator->addItemIcon(item.index, 2);
            cells[static_cast<size_t>(item.index)]->m_mediator->addCurItemNum(item.count, true);
        }
        if (kept != nullptr) kept->release();
        kept = layer;
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["cells"] = fightNS::PersonalBagUIMediator::kCellsPerTab;
}

}  // namespace

BENCHMARK(BagRedrawnInPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BagCellsBuiltAnew)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
