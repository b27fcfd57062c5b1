// Item cells and item tips. (1) 100 cells filled from the bag (an item picture with its quality
// frames and a count each) and drawn in one frame, beside 100 plain sprites of the same two
// frames (cell and picture) drawn in one frame: the ratio is what the cell widget costs over its
// bare pictures. (2) An equipment panel (four attribute pairs, strengthened and starred) built,
// laid out and placed, beside making as many plain labels as the panel shows: the ratio is the
// panel's own work over its text. Each iteration builds everything anew.
#include <benchmark/benchmark.h>

#include "BenchTableRows.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLContext.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include "modules/common/Slot.h"
#include "modules/common/TipsNode.h"

namespace {

// Four benchmarks work on one fixture. The tables and the bag are filled once per process, while
// the director, the pools and the frame cache are thrown away and made again for each run, so the
// nodes of one do not burden the next. The first pair needs an offscreen GL context and times
// whole frames; the second pair makes no view and times only building. Each loop ends by taking
// down its nodes and clearing the autorelease pool, so freeing is part of the time and the scene
// does not grow.
constexpr int kCells = 100;

// The tables and the bag both parts read: 100 bag items, one equipment piece with its
// strengthen and upgrade rows, the capacity weights.
void setUpData() {
    // The library may call a benchmark function several times while it settles on an iteration
    // count, so the flag keeps the rows and the 100 bag items from being put in again.
    static bool done = false;
    if (done) return;
    done = true;
    cocos2d::FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR, true);
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    tagItemAttrSet item = row<tagItemAttrSet>(70001);
    std::strncpy(item.icon, "item_potion.png", sizeof(item.icon) - 1);
    item.quality = 2;
    putRows(t.m_ItemAttrSet, {item});
    tagEquipAttrSet piece = row<tagEquipAttrSet>(10001);
    std::strncpy(piece.name, "Sword of the bench", sizeof(piece.name) - 1);
    std::strncpy(piece.icon, "equip_sword.png", sizeof(piece.icon) - 1);
    piece.attrCount = 4;
    piece.attrs[0] = {1, 100};
    piece.attrs[1] = {2, 50};
    piece.attrs[2] = {6, 30};
    piece.attrs[3] = {7, 20};
    piece.strengthenId = 3;
    piece.upgradeId = 4;
    piece.level = 30;
    putRows(t.m_EquipAttrSet, {piece});
    tagEquipStrengthenSet s = row<tagEquipStrengthenSet>(3);
    s.gain[0] = 5;
    s.gain[1] = 0.6f;
    putRows(t.m_EquipStrengthenSet, {s});
    tagEquipUpgradeSet u = row<tagEquipUpgradeSet>(4);
    u.gain[4] = 2;
    u.gain[5] = 0.2f;
    putRows(t.m_EquipUpgradeSet, {u});
    tagFormulaConstantSet weights = row<tagFormulaConstantSet>(1);
    // EquipmentPanelBuilt relies on this weight of zero: a zdl other than 0 there tells that the
    // panel was built with some other weights row.
    weights.value1 = 0;
    putRows(t.m_FormulaConstant, {weights});
    fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
    bag->ClearBagItem();
    for (int i = 0; i < kCells; ++i) {
        fightNS::ItemBase b;
        b.id = 70001;
        // Counts run 1, 38, 75 up to 3664 for i = 99; SlotsFilledAndDrawn uses the same expression
        // for the number on each cell, so the two have to change together.
        b.count = i * 37 + 1;
        bag->AddBagItem(b);
    }
}

// The old singletons go first so that the new director and frame cache start empty, and the view
// is set before the sheets are loaded because textures need a GL context.
cocos2d::Scene* freshScene(bool drawing) {
    cocos2d::Director::destroyInstance();
    cocos2d::PoolManager::destroyInstance();
    cocos2d::SpriteFrameCache::destroyInstance();
    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (drawing) director->setOpenGLView(cocos2d::GLView::createWithRect("bench", cocos2d::Rect(0, 0, 960, 640)));
    cocos2d::Scene* scene = cocos2d::Scene::create();
    director->runWithScene(scene);
    for (const char* sheet : {"ui/allplist/CityPic.plist", "ui/allplist/ItemAttr.plist", "ui/allplist/EquipAttr.plist",
                              "ui/allplist/ItemAttr1.plist", "ui/allplist/EquipTips.plist"})
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    // One frame with a zero time step runs before the scene is handed out, so its start-up falls
    // outside the timed loops.
    director->mainLoop(0);
    return scene;
}

// Ten cells to a row: i = 37 gives column 7, row 3 and so (670, 220), and the last, i = 99, gives
// (850, 580), which keeps all 100 positions inside the 960 x 640 view.
cocos2d::Vec2 cellAt(int i) { return cocos2d::Vec2(40.0f + 90.0f * (i % 10), 40.0f + 60.0f * (i / 10)); }

void frameDrawn() {
    cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
    // GL commands are queued, so without waiting here the timing could stop before the cells were
    // drawn.
    glFinish();
}

void SlotsFilledAndDrawn(benchmark::State& state) {
    if (!cocos2d::GLContext::getInstance()->isAvailable()) return state.SkipWithError("no offscreen GL context");
    setUpData();
    cocos2d::Scene* scene = freshScene(true);
    for (auto _ : state) {
        std::vector<fightNS::Slot*> cells;
        for (int i = 0; i < kCells; ++i) {
            auto* cell = new fightNS::Slot();
            cell->reSetRectPosition(cellAt(i).x, cellAt(i).y);
            cell->m_mediator->addItemIcon(i, 2);
            cell->m_mediator->addCurItemNum(i * 37 + 1, true);
            scene->addChild(cell);
            cells.push_back(cell);
        }
        frameDrawn();
        for (fightNS::Slot* cell : cells) {
            // A cell made with new carries a reference of its own besides the scene's, so it needs
            // both calls; without the release, 100 cells would leak per iteration.
            cell->removeFromParent();
            cell->release();
        }
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["cells"] = kCells;
}

void PlainSpritesOfTheSameFrames(benchmark::State& state) {
    if (!cocos2d::GLContext::getInstance()->isAvailable()) return state.SkipWithError("no offscreen GL context");
    setUpData();
    cocos2d::Scene* scene = freshScene(true);
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i) {
            cocos2d::Sprite* cell = cocos2d::Sprite::createWithSpriteFrameName("GreyFrame1.png");
            cell->setPosition(cellAt(i));
            cocos2d::Sprite* picture = cocos2d::Sprite::createWithSpriteFrameName("item_potion.png");
            picture->setAnchorPoint(cocos2d::Vec2(0, 0));
            cell->addChild(picture);
            scene->addChild(cell);
        }
        frameDrawn();
        // These sprites come autoreleased from their factory, so once the scene lets go and the
        // pool is cleared they are freed without a release call.
        scene->removeAllChildren();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["cells"] = kCells;
}

// Counts below n but not n itself, and goes on into labels too, so nested ones count. The walk in
// PlainLabelsOfThePanel follows the same rule, which keeps the two label counters comparable.
int labelsUnder(cocos2d::Node* n) {
    int count = 0;
    for (cocos2d::Node* c : n->getChildren()) count += (dynamic_cast<cocos2d::Label*>(c) ? 1 : 0) + labelsUnder(c);
    return count;
}

void EquipmentPanelBuilt(benchmark::State& state) {
    setUpData();
    setenv("GAME_NO_DRAWING", "1", 1);
    cocos2d::Scene* scene = freshScene(false);
    int labels = 0;
    for (auto _ : state) {
        auto* panel = new fightNS::TipsNode(scene, false);
        panel->creatTheEquipTipsById(10001, 2, 3, true, false, 6);
        panel->setUiNodePA(cocos2d::Vec2(600, 300));
        labels = labelsUnder(panel->contentLayer);
        if (panel->zdl != 0) state.SkipWithError("the weights row was not the bench's");
        delete panel;
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["labels"] = labels;
}

// As many labels as the panel shows (counted once from a built panel), of texts of its lengths.
void PlainLabelsOfThePanel(benchmark::State& state) {
    setUpData();
    cocos2d::Scene* scene = freshScene(false);
    std::vector<std::string> texts;
    {
        auto* panel = new fightNS::TipsNode(scene, false);
        panel->creatTheEquipTipsById(10001, 2, 3, true, false, 6);
        std::vector<cocos2d::Node*> todo{panel->contentLayer};
        while (!todo.empty()) {
            cocos2d::Node* n = todo.back();
            todo.pop_back();
            for (cocos2d::Node* c : n->getChildren()) {
                // The strings are copied out, so the panel can be deleted before timing begins.
                // The order in which the stack yields them does not matter, since each iteration
                // makes them all.
                if (auto* l = dynamic_cast<cocos2d::Label*>(c)) texts.push_back(l->getString());
                todo.push_back(c);
            }
        }
        delete panel;
    }
    for (auto _ : state) {
        cocos2d::Node* block = cocos2d::Node::create();
        float y = 35;
        for (const std::string& text : texts) {
            cocos2d::Label* l = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", 22);
            l->setAnchorPoint(cocos2d::Vec2(0, 0));
            l->setPosition(45, y);
            y += l->getContentSize().height;
            block->addChild(l);
        }
        scene->addChild(block);
        benchmark::DoNotOptimize(y);
        block->removeFromParent();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["labels"] = static_cast<double>(texts.size());
}

// Run in this order by default, the two drawing benchmarks are over before EquipmentPanelBuilt
// sets GAME_NO_DRAWING for the rest of the process.
BENCHMARK(SlotsFilledAndDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainSpritesOfTheSameFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(EquipmentPanelBuilt)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainLabelsOfThePanel)->Unit(benchmark::kMicrosecond);

}  // namespace
