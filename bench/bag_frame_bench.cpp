// One drawn frame of the bag's item tab holding 96 items, on the sample data set: the bag screen
// made from its sample layout over the running scene, each item with its own icon (twelve of
// each of the eight item icon sheets) and a quality frame of the five colours in turn, every
// cell with its count, as a bag answer fills them. Each iteration is one Director::mainLoop
// frame with drawing on, finished with glFinish on the offscreen GLES2 context. Counters
// "items" and "draw_calls" (the calls of the last measured frame), the figure the texture
// changes between the cells' pictures decide.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "BenchTableRows.h"
#include "SampleGameBench.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"

namespace {

constexpr int kItems = 96;
constexpr int kFirstItem = 70001;
const char* const kIconSheets[] = {"8110", "8150", "8220", "8250", "8330", "8350", "8420", "8450"};

// The icon of item i: "8110_00.png" to "8450_11.png".
std::string iconOf(int i) {
    char name[32];
    std::snprintf(name, sizeof(name), "%s_%02d.png", kIconSheets[i / 12 % 8], i % 12);
    return name;
}

fightNS::PersonalBagUIMediator* bagOnScene() {
    static fightNS::PersonalBagUIMediator* bag = nullptr;
    static bool tried = false;
    if (tried) return bag;
    tried = true;
    if (!sample_game_bench::prepare("bag_frame_bench")) return nullptr;
    std::vector<tagItemAttrSet> rows;
    for (int i = 0; i < kItems; ++i) {
        tagItemAttrSet item = row<tagItemAttrSet>(kFirstItem + i);
        std::snprintf(item.name, sizeof(item.name), "item%d", i + 1);
        std::strncpy(item.icon, iconOf(i).c_str(), sizeof(item.icon) - 1);
        item.quality = i % 5;
        rows.push_back(item);
    }
    putRows(fightNS::GameConfigData::getInstance()->m_ItemAttrSet, rows);
    fightNS::IconManager::getInstance()->addStartSheets();
    for (int i = 0; i < kItems; ++i)
        if (cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(iconOf(i)) == nullptr) return nullptr;
    fightNS::BagItems* items = fightNS::GameServerData::getInstance()->getBagItems();
    items->ClearBagItem();
    for (int i = 0; i < kItems; ++i) {
        fightNS::ItemBase b;
        b.id = static_cast<uint32_t>(kFirstItem + i);
        b.count = i * 7 + 1;
        b.index = i;
        items->AddBagItem(b);
    }
    cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene();
    bag = dynamic_cast<fightNS::PersonalBagUIMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(4, true));
    if (bag == nullptr) return nullptr;
    bag->registerTarget(scene);
    bag->switchTab(fightNS::PersonalBagUIMediator::kTabItems);
    bag->updateToUiBag();
    return bag;
}

void BM_BagOf96ItemsDrawn(benchmark::State& state) {
    if (!cocos2d::GLContext::getInstance()->isAvailable()) return state.SkipWithError("no offscreen GL context");
    fightNS::PersonalBagUIMediator* bag = bagOnScene();
    if (bag == nullptr || !bag->isVisiable()) return state.SkipWithError("the bag could not be opened with its icons");
    cocos2d::Director::getInstance()->setDrawingEnabled(true);
    for (int i = 0; i < 3; ++i) sample_game_bench::frame();
    for (auto _ : state) {
        sample_game_bench::frame();
        glFinish();
    }
    state.counters["items"] = kItems;
    state.counters["draw_calls"] =
        static_cast<double>(cocos2d::Director::getInstance()->getRenderer()->getDrawnBatches());
}
BENCHMARK(BM_BagOf96ItemsDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
