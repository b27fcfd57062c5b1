// The treasure hunt's prize preview: a grid of 200 prizes of one pool and kind gathered from the
// pool table, sorted by grade and laid out as prize cells (each a loaded cell layout with its
// icon, quality frame and coloured name), beside creating and placing 200 plain pairs of sprites
// of the same frames (quality frame and icon) at the same places: the ratio is what the cell
// layout and the sorting cost over the bare pictures. Each iteration builds everything anew.
#include <benchmark/benchmark.h>

#include "BenchTableRows.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/tower/ui/randomAward/PreviewManager.h"

namespace {

constexpr int kPrizes = 200, kFirstItem = 70001, kMaterials = 1;

// 200 shown materials of the diamond pool, in groups of 40, of five grades.
void setUpData() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("GAME_NO_DRAWING", "1", 1);
    cocos2d::FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR, true);
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    std::vector<tagItemAttrSet> items;
    std::vector<tagTenActivityDiamondSet> pool;
    for (int i = 0; i < kPrizes; ++i) {
        tagItemAttrSet item = row<tagItemAttrSet>(kFirstItem + i);
        std::strncpy(item.icon, "item_potion.png", sizeof(item.icon) - 1);
        std::strncpy(item.name, "bench prize", sizeof(item.name) - 1);
        item.quality = i % 5;
        items.push_back(item);
        tagTenActivityDiamondSet r = row<tagTenActivityDiamondSet>(i + 1);
        r.itemId = kFirstItem + i;
        r.grade = 10 * (1 + i / 40);
        r.show = 1;
        pool.push_back(r);
    }
    putRows(t.m_ItemAttrSet, items);
    putRows(t.m_TenActivityDiamondSet, pool);
    putRows(t.m_TenActivityGoldSet, {});
    putRows(t.m_TenActivitySpecialSet, {});
}

cocos2d::Scene* freshScene() {
    cocos2d::Director::destroyInstance();
    cocos2d::PoolManager::destroyInstance();
    cocos2d::SpriteFrameCache::destroyInstance();
    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::Scene* scene = cocos2d::Scene::create();
    director->runWithScene(scene);
    fightNS::IconManager::getInstance()->addStartSheets();
    director->mainLoop(0);
    return scene;
}

cocos2d::Vec2 cellAt(int n) { return cocos2d::Vec2(-256.0f + 128.0f * (n % 5), -90.0f - 130.0f * (n / 5)); }

void PreviewGridBuilt(benchmark::State& state) {
    setUpData();
    cocos2d::Scene* scene = freshScene();
    cocos2d::Node* container = cocos2d::Node::create();
    scene->addChild(container);
    fightNS::PreviewManager* manager = fightNS::PreviewManager::getInstance();
    size_t shown = 0;
    for (auto _ : state) {
        manager->setData(container);
        manager->getDataByType(fightNS::PreviewManager::kDiamond, kMaterials);
        shown = manager->getIcons().size();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    manager->forget(container);
    if (shown != static_cast<size_t>(kPrizes)) state.SkipWithError("the grid did not show every prize");
    state.counters["prizes"] = static_cast<double>(shown);
}

void PlainSpritesOfTheSameFrames(benchmark::State& state) {
    setUpData();
    cocos2d::Scene* scene = freshScene();
    fightNS::IconManager* icons = fightNS::IconManager::getInstance();
    cocos2d::SpriteFrame* icon = icons->getSpriteFrameById(kFirstItem);
    cocos2d::SpriteFrame* frame = icons->getFrameColorByType(2);
    if (frame == nullptr) frame = icon;
    for (auto _ : state) {
        cocos2d::Node* section = cocos2d::Node::create();
        for (int n = 0; n < kPrizes; ++n) {
            cocos2d::Sprite* back = cocos2d::Sprite::createWithSpriteFrame(frame);
            back->setPosition(cellAt(n));
            section->addChild(back);
            cocos2d::Sprite* picture = cocos2d::Sprite::createWithSpriteFrame(icon);
            picture->setPosition(cellAt(n));
            section->addChild(picture, 1);
        }
        scene->addChild(section);
        section->removeFromParent();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["prizes"] = kPrizes;
}

}  // namespace

BENCHMARK(PreviewGridBuilt)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainSpritesOfTheSameFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
