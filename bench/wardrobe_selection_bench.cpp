// The wardrobe's selection. (1) One selection of an owned fashion of the sample data, with its
// pieces and effect: the cells' marks, the name and capacity, the piece icons and levels, the
// preview's figure, and the attribute text of three sections (base attributes, effect, pieces)
// rebuilt and laid out in its scroll view. (2) Beside it, plain labels of the same texts, font
// and size made alone: not placed, not added anywhere. The ratio is what the selection costs
// over making its text. Nothing is drawn; the screen is built from its sample layout.
#include <benchmark/benchmark.h>

#include "SampleGameBench.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "SkinInitAnswer.pb.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/PoolManager.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/fashionDress/FashionDressUIMVC.h"

namespace {

constexpr int kRobe = 58001, kGown = 58002;

// The wardrobe open on the running scene, the robe worn at star 3 with its pieces at 2 and 1,
// the gown owned: the robe's selection shows all three text sections.
fightNS::FashionDressUIMediator* wardrobeOnScene() {
    static fightNS::FashionDressUIMediator* screen = nullptr;
    if (screen != nullptr) return screen;
    setenv("GAME_NO_DRAWING", "1", 1);
    if (!sample_game_bench::prepare("wardrobe_selection_bench")) return nullptr;
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    me->setAttr(fightNS::ATTR_LEVEL, 60);
    me->setAttr(fightNS::ATTR_SKIN, kRobe);
    screen = dynamic_cast<fightNS::FashionDressUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::FashionDressUIMediator::kTownScreen, true));
    if (screen == nullptr) return nullptr;
    screen->registerTarget(cocos2d::Director::getInstance()->getRunningScene());
    SkinInitAnswer a;
    a.set_result(0);
    ProtoSkinData* robe = a.add_list();
    robe->set_skinid(kRobe);
    robe->set_starlevel(3);
    robe->add_equiplevel(2);
    robe->add_equiplevel(1);
    robe->set_effect1(4);
    robe->set_fc(999);
    a.add_list()->set_skinid(kGown);
    ServerTool::getInstance()->sendMsg(805, &a);
    sample_game_bench::frame();
    return screen;
}

std::vector<std::string> shownTexts(fightNS::FashionDressUIMediator* screen) {
    std::vector<std::string> texts;
    for (cocos2d::Node* n : screen->attrContainer()->getChildren())
        if (auto* l = dynamic_cast<cocos2d::Label*>(n)) texts.push_back(l->getString());
    return texts;
}

// The three captions, the robe's two base pairs, the effect's two lines and a summed piece pair:
// with fewer the robe's selection did not show what this bench means to measure.
constexpr size_t kFewestLines = 3 + 2 * 2 + 2 + 2;

void WardrobeSelection(benchmark::State& state) {
    fightNS::FashionDressUIMediator* screen = wardrobeOnScene();
    if (screen == nullptr || screen->cell(0) == nullptr) return state.SkipWithError("no wardrobe");
    screen->selectFashion(0);
    const size_t lines = shownTexts(screen).size();
    if (lines < kFewestLines) return state.SkipWithError("the robe's selection lacks a text section");
    for (auto _ : state) {
        screen->selectFashion(0);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["labels"] = static_cast<double>(lines);
}

void ItsLabelsMadeUnplaced(benchmark::State& state) {
    fightNS::FashionDressUIMediator* screen = wardrobeOnScene();
    if (screen == nullptr || screen->cell(0) == nullptr) return state.SkipWithError("no wardrobe");
    screen->selectFashion(0);
    const std::vector<std::string> texts = shownTexts(screen);
    if (texts.size() < kFewestLines) return state.SkipWithError("the robe's selection lacks a text section");
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", 22.0f));
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    state.counters["labels"] = static_cast<double>(texts.size());
}

}  // namespace

BENCHMARK(WardrobeSelection)->Unit(benchmark::kMicrosecond);
BENCHMARK(ItsLabelsMadeUnplaced)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
