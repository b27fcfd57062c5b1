// The pet window's rebuild on a new pet list (local 378). (1) The window of 80 pets of one type
// (ten pages of eight) rebuilt in place: every cell rebound, its attribute lines and red point
// worked out again, the pages and dots laid out. (2) Beside it, the 80 cells only made, unbound,
// as a window that dropped its cells on each list would have to before binding them: the ratio
// is what keeping the cells saves. Nothing is drawn; both run on the window made from its sample
// layout.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchTableRows.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/pet/PetMainUIMediator.h"
#include "modules/tower/ui/pet/PetNode.h"

namespace {

constexpr int kPets = 80;

fightNS::PetMainUIMediator* windowOf80() {
    static fightNS::PetMainUIMediator* window = nullptr;
    if (window != nullptr) return window;
    setenv("GAME_NO_DRAWING", "1", 1);
    cocos2d::FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR, true);
    fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
    std::vector<tagPetSet> pets;
    for (int i = 0; i < kPets; ++i) {
        tagPetSet p = row<tagPetSet>(5000 + i);
        std::snprintf(p.name, sizeof p.name, "P%d", i);
        std::snprintf(p.icon, sizeof p.icon, "pet_%d.png", 1 + i % 9);
        p.type = 1;
        p.quality = i % 5;
        p.shown = 1;
        p.attrCount = 1;
        p.attrs[0] = {2, 40 + i};
        p.activateCount = 1;
        p.activateItems[0] = {105001, 2};
        pets.push_back(p);
    }
    putRows(store.m_PetSet, pets);
    tagPetTypeSet type = row<tagPetTypeSet>(1);
    std::snprintf(type.name, sizeof type.name, "%s", "Beasts");
    std::snprintf(type.icon, sizeof type.icon, "%s", "pet_type_1.png");
    putRows(store.m_PetTypeSet, {type});
    fightNS::GameServerData::getInstance()->getPetManage()->initPetData();
    cocos2d::Scene* scene = cocos2d::Scene::create();
    cocos2d::Director::getInstance()->runWithScene(scene);
    cocos2d::Director::getInstance()->mainLoop(0);
    window = dynamic_cast<fightNS::PetMainUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::PetMainUIMediator::kScreen, true));
    window->registerTarget(scene);
    window->setVisible(true);
    return window;
}

void RebuildOf80InPlace(benchmark::State& state) {
    fightNS::PetMainUIMediator* window = windowOf80();
    if (!window->isVisiable()) return state.SkipWithError("the window's view is not on the scene");
    for (auto _ : state) {
        window->controller()->onDataRefresh(nullptr);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    int shown = 0;
    for (fightNS::PetNode* c : window->cells()) shown += c->isVisible() ? 1 : 0;
    if (shown != kPets) state.SkipWithError("not every pet has its cell");
    state.counters["cells"] = shown;
}

void CellsOf80MadeUnbound(benchmark::State& state) {
    windowOf80();
    std::vector<fightNS::PetNode*> made;
    made.reserve(kPets);
    for (auto _ : state) {
        for (int i = 0; i < kPets; ++i) {
            fightNS::PetNode* cell = fightNS::PetNode::create();
            cell->retain();
            made.push_back(cell);
        }
        for (fightNS::PetNode* cell : made) cell->release();
        made.clear();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["cells"] = kPets;
}

}  // namespace

BENCHMARK(RebuildOf80InPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK(CellsOf80MadeUnbound)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
