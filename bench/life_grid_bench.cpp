// The life grid's redraw after a bag list. (1) A bag page of twelve stones and eight worn stones
// redrawn as a bag list makes the screen do it: icons, levels and names in quality colours, the
// capacity of the worn totals and the red points by the better-stone rule. (2) Beside it, the
// plain work inside it: the same twenty stone icons cleared and made again in bare slots. The
// ratio is what the labels, the totals and the rule add. Nothing is drawn; both run on the grid
// made from its sample layout and the sample stone rows.
#include <benchmark/benchmark.h>

#include "SampleGameBench.h"

#include <cstdlib>
#include <vector>

#include "engine/Director.h"
#include "engine/PoolManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"

namespace {

// Sample stone rows (id, level): six kinds in the bag, eight worn of the other kinds.
struct Stone {
    uint32_t id;
    int level;
};
constexpr Stone kBagStones[12] = {{8210, 1}, {8210, 2}, {8210, 5}, {8310, 1}, {8310, 3}, {8410, 1},
                                  {8410, 2}, {8120, 1}, {8130, 1}, {8140, 1}, {8220, 1}, {8150, 1}};
constexpr Stone kWornStones[8] = {{8210, 1}, {8310, 1}, {8410, 1}, {8120, 1},
                                  {8130, 1}, {8140, 1}, {8220, 1}, {8230, 1}};

fightNS::BagItems* stones() { return fightNS::GameServerData::getInstance()->getBagItems(); }

fightNS::LifeGridUIMediator* gridOnScene() {
    static fightNS::LifeGridUIMediator* grid = nullptr;
    if (grid != nullptr) return grid;
    setenv("GAME_NO_DRAWING", "1", 1);
    if (!sample_game_bench::prepare("life_grid_bench")) return nullptr;
    fightNS::GameServerData::getInstance()->getPlayerMyself()->setAttr(41, 40);
    for (uint32_t p = 0; p < 12; ++p) {
        fightNS::MinggeBase s;
        s.id = kBagStones[p].id;
        s.level = kBagStones[p].level;
        s.pos = p;
        stones()->AddMinggeItem(s);
    }
    for (uint32_t p = 0; p < 8; ++p) {
        fightNS::MinggeBase s;
        s.id = kWornStones[p].id;
        s.level = kWornStones[p].level;
        s.pos = p;
        stones()->AddUsedMinggeItem(s);
    }
    grid = dynamic_cast<fightNS::LifeGridUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::LifeGridUIMediator::kTownScreen, true));
    if (grid == nullptr) return nullptr;
    grid->registerTarget(cocos2d::Director::getInstance()->getRunningScene());
    grid->setVisiable(true);
    return grid;
}

size_t iconsShown(const std::vector<fightNS::Slot*>& slots) {
    size_t n = 0;
    for (fightNS::Slot* s : slots) n += s->m_mediator->m_index != -1 ? 1 : 0;
    return n;
}

void RedrawPageAndWornWithRedPoints(benchmark::State& state) {
    fightNS::LifeGridUIMediator* grid = gridOnScene();
    if (grid == nullptr) return state.SkipWithError("no life grid");
    grid->updateMGBag();
    grid->updateEquipMGlist();
    if (iconsShown(grid->getBagSlots()) != 12 || iconsShown(grid->getBodySlots()) != 8)
        return state.SkipWithError("the stones are not drawn");
    for (auto _ : state) {
        grid->updateMGBag();
        grid->updateEquipMGlist();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["icons"] = 20;
}

void TwentyIconsInBareSlots(benchmark::State& state) {
    if (gridOnScene() == nullptr) return state.SkipWithError("no sample data");
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("HuntingSlot.png");
    if (frame == nullptr) return state.SkipWithError("no slot frame");
    cocos2d::Node* holder = cocos2d::Node::create();
    cocos2d::Director::getInstance()->getRunningScene()->addChild(holder);
    std::vector<fightNS::Slot*> slots;
    std::vector<Stone> shown(std::begin(kBagStones), std::end(kBagStones));
    shown.insert(shown.end(), std::begin(kWornStones), std::end(kWornStones));
    for (size_t i = 0; i < shown.size(); ++i) {
        cocos2d::Sprite* base = cocos2d::Sprite::createWithSpriteFrame(frame);
        holder->addChild(base);
        slots.push_back(new fightNS::Slot(base));
    }
    for (auto _ : state) {
        for (size_t i = 0; i < slots.size(); ++i) {
            slots[i]->m_mediator->ClearItemIcon();
            slots[i]->m_mediator->creatMingGeIcomAnim(static_cast<int>(i), static_cast<int>(shown[i].id), shown[i].level);
        }
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    if (iconsShown(slots) != shown.size()) state.SkipWithError("the icons are not made");
    for (fightNS::Slot* s : slots) s->release();
    holder->removeFromParent();
    state.counters["icons"] = static_cast<double>(shown.size());
}

}  // namespace

BENCHMARK(RedrawPageAndWornWithRedPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwentyIconsInBareSlots)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
