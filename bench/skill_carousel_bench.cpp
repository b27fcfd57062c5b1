// The skill screen's carousel. (1) One drag frame of a carousel of 50 cells: the container moved
// by a step and the screen told, which scales every cell by its distance from the centre and
// selects the centred one, as each frame of a drag or a glide does. (2) Beside it, the same
// container moved without telling anybody: the ratio is what the screen's pass over its cells
// costs a frame. Nothing is drawn; the screen is built from its sample layouts.
#include <benchmark/benchmark.h>

#include "BenchTableRows.h"
#include "SampleGameBench.h"

#include <cstdio>
#include <cstdlib>

#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/PoolManager.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/skill/SkillMediator.h"
#include "modules/tower/ui/skill/SkillScrollView.h"

namespace {

constexpr int kFamilies = 50;

fightNS::SkillMediator* carouselOnScene() {
    static fightNS::SkillMediator* screen = nullptr;
    if (screen != nullptr) return screen;
    setenv("GAME_NO_DRAWING", "1", 1);
    if (!sample_game_bench::prepare("skill_carousel_bench")) return nullptr;
    std::vector<tagSkillSet> rows;
    for (int k = 0; k < kFamilies; ++k) {
        tagSkillSet r = row<tagSkillSet>((k + 2) * 1000);
        std::snprintf(r.name, sizeof(r.name), "S%d", k);
        std::snprintf(r.icon, sizeof(r.icon), "jn_2000.png");
        r.bindSlot = k + 1;
        r.iJob = 1;
        r.needLevel = 1;
        r.rank = 1;
        r.skillClass = 1;
        r.bindable = 1;
        rows.push_back(r);
    }
    putRows(fightNS::GameConfigData::getInstance()->m_SkillSet, rows);
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    me->setAttr(42, 1);
    me->setAttr(41, 30);
    screen = dynamic_cast<fightNS::SkillMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(22, true));
    if (screen == nullptr) return nullptr;
    screen->registerTarget(cocos2d::Director::getInstance()->getRunningScene());
    TMessage::getInstance()->sendMsg(fightNS::SkillController::kMsgShow);
    return screen;
}

void DragFrameOfFiftyCells(benchmark::State& state) {
    fightNS::SkillMediator* screen = carouselOnScene();
    if (screen == nullptr || screen->cell(kFamilies - 1) == nullptr) return state.SkipWithError("no carousel");
    fightNS::SkillScrollView* carousel = screen->getScrollView();
    float step = -7;
    for (auto _ : state) {
        const cocos2d::Vec2 at = carousel->getContentOffset();
        if (at.x < -9000 || at.x > -100) step = -step;
        carousel->setContentOffset(cocos2d::Vec2(at.x + step, 0), false);
    }
    state.counters["cells"] = kFamilies;
}

void ContainerMovedAlone(benchmark::State& state) {
    fightNS::SkillMediator* screen = carouselOnScene();
    if (screen == nullptr || screen->cell(kFamilies - 1) == nullptr) return state.SkipWithError("no carousel");
    cocos2d::Node* container = screen->getScrollView()->getContainer();
    float step = -7;
    for (auto _ : state) {
        const cocos2d::Vec2 at = container->getPosition();
        if (at.x < -9000 || at.x > -100) step = -step;
        container->setPosition(cocos2d::Vec2(at.x + step, 0));
    }
}

}  // namespace

BENCHMARK(DragFrameOfFiftyCells)->Unit(benchmark::kMicrosecond);
BENCHMARK(ContainerMovedAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
