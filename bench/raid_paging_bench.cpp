// The stage map's paging over ten cleared chapters. (1) The map as it pages: from the last
// chapter to the first and back, its pool of three page layers re-tagged and refilled with the
// chapter's stages at each step. (2) Beside it, the plain way: a new page layout read and filled
// in for every chapter reached, then dropped. The ratio is what the pool costs over a page per
// chapter. Nothing is drawn; both run on the map made from its sample layout.
#include <benchmark/benchmark.h>

#include "BenchTableRows.h"
#include "SampleGameBench.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "comm/TMessage.h"
#include "engine/AutoreleasePool.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/PageScrollView.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidController.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"

namespace {

constexpr int kChapters = 10;

// Ten chapters of nine ordinary stages, each headed by its city, all won with three stars.
void tenClearedChapters() {
    std::vector<tagMapSet> maps;
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        tagMapSet city = row<tagMapSet>(100 + chapter);
        city.chapter = chapter;
        std::snprintf(city.name, sizeof(city.name), "Town%d", chapter);
        maps.push_back(city);
        for (int n = 1; n <= 9; ++n) {
            tagMapSet stage = row<tagMapSet>(chapter * 1000 + n);
            stage.type = 1;
            stage.chapter = chapter;
            std::snprintf(stage.name, sizeof(stage.name), "Stage %d-%d", chapter, n);
            std::snprintf(stage.icon, sizeof(stage.icon), "fb%d.png", n);
            maps.push_back(stage);
        }
    }
    putRows(fightNS::GameConfigData::getInstance()->m_MapSet, maps);
    auto& records = fightNS::GameServerData::getInstance()->getPlayerMyself()->m_raidRecords;
    records.clear();
    for (int chapter = 1; chapter <= kChapters; ++chapter)
        for (int n = 1; n <= 9; ++n) records[chapter * 1000 + n] = 3;
}

fightNS::RaidMediator* mapOnScene() {
    static fightNS::RaidMediator* map = nullptr;
    if (map != nullptr) return map;
    setenv("GAME_NO_DRAWING", "1", 1);
    if (!sample_game_bench::prepare("raid_paging_bench")) return nullptr;
    tenClearedChapters();
    map = dynamic_cast<fightNS::RaidMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(12, true));
    if (map == nullptr) return nullptr;
    map->registerTarget(cocos2d::Director::getInstance()->getRunningScene());
    TMessage::getInstance()->sendMsg(304);
    sample_game_bench::frame();
    return map;
}

// One sweep over the chapters: previous from the last page to the first, then next back.
void PoolPagesTenChapters(benchmark::State& state) {
    fightNS::RaidMediator* map = mapOnScene();
    if (map == nullptr || map->getPageView() == nullptr || map->getRaidController()->getPageCount() != kChapters)
        return state.SkipWithError("no stage map of ten chapters");
    fightNS::RaidController* control = map->getRaidController();
    for (auto _ : state) {
        for (int step = 1; step < kChapters; ++step) control->onPagePreviousClick(nullptr);
        for (int step = 1; step < kChapters; ++step) control->onPageNextClick(nullptr);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["layers"] = static_cast<double>(control->getPagesCreated());
}

// The same chapters reached, each on a page layout of its own: read, its nine stages named and
// pictured, dropped.
void NewPagePerChapter(benchmark::State& state) {
    fightNS::RaidMediator* map = mapOnScene();
    if (map == nullptr || map->getPageContainer() == nullptr) return state.SkipWithError("no stage map");
    cocos2d::Node* container = map->getPageContainer();
    auto fill = [](GUILayer* page, int chapter) {
        for (int n = 1; n <= 9; ++n) {
            const std::string slot = std::to_string(n);
            if (auto* name = dynamic_cast<cocos2d::Label*>(page->getRegisterNodeByName("label" + slot + "_2")))
                name->setString("Stage " + std::to_string(chapter) + "-" + slot);
            if (auto* picture = dynamic_cast<cocos2d::Sprite*>(page->getRegisterNodeByName("pic" + slot)))
                if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("fb" + slot + ".png"))
                    picture->setSpriteFrame(f);
        }
    };
    for (auto _ : state) {
        for (int visit = 0; visit < 2 * (kChapters - 1); ++visit) {
            const int chapter = visit < kChapters - 1 ? kChapters - 1 - visit : visit - (kChapters - 1) + 2;
            auto* page = new GUILayer();
            page->loadCCBI("ui/CopyInterface/Page01.ccbi", "Page01", container, cocos2d::Size(960, 640));
            fill(page, chapter);
            page->removeFromParent();
            page->release();
        }
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

}  // namespace

BENCHMARK(PoolPagesTenChapters)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewPagePerChapter)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
