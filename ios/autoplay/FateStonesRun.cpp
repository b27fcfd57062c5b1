#include "FateStonesRun.h"

#include <cstdio>
#include <memory>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"

namespace {

constexpr int kHuntingFunction = 11;
constexpr uint32_t kJunk = 8001;

fightNS::BagItems* bag() { return fightNS::GameServerData::getInstance()->getBagItems(); }

cocos2d::Node* huntingButton(bool& inMenu) { return cityFunctionButton(kHuntingFunction, inMenu); }

fightNS::GetLifeGridUIMediator* hunting() {
    return dynamic_cast<fightNS::GetLifeGridUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::GetLifeGridUIMediator::kTownScreen, false));
}

bool huntingShown() {
    fightNS::GetLifeGridUIMediator* screen = hunting();
    return screen != nullptr && screen->isVisiable() && screen->levelLit[0];
}

int fieldIcons() {
    int n = 0;
    if (fightNS::GetLifeGridUIMediator* screen = hunting())
        for (fightNS::Slot* s : screen->getFieldSlots()) n += s->m_mediator->m_index != -1 ? 1 : 0;
    return n;
}

// The first field place holding a stone that is not junk; -1 for none.
int firstKeeper() {
    for (const auto& [pos, stone] : bag()->getHuntedMingges())
        if (stone.id != kJunk && pos < fightNS::GetLifeGridUIMediator::kFieldSlots) return static_cast<int>(pos);
    return -1;
}

}  // namespace

std::vector<PhasedRun::Phase> fateStonePhases(PhasedRun& run) {
    struct Counts {
        size_t bagBefore = 0;
        int picked = -1;
    };
    auto counts = std::make_shared<Counts>();
    return {PhasedRun::cityAtRest(),
            {"the city's button menu open for the hunting button",
             [&run] {
                 bool inMenu = false;
                 if (huntingButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: fate stones: the city has no hunting button\n");
                     return false;
                 }
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 return runscene::shown(huntingButton(inMenu)) && (!inMenu || cityButtonMenuOpen());
             },
             300, 40, ""},
            {"the hunting screen from the city's hunting button, its lit levels from the server",
             [&run] {
                 bool inMenu = false;
                 cocos2d::Node* button = huntingButton(inMenu);
                 const cocos2d::Size size = button->getContentSize();
                 // Left of and above its centre: the menu's toggle reaches over the button's middle.
                 run.touchAt(button->convertToWorldSpace(cocos2d::Vec2(size.width / 2 - 15, size.height / 2 + 15)),
                             "the hunting button");
                 return true;
             },
             huntingShown, 600, 30, "hunting.png"},
            {"the server's stones on the field after a hunt at the first level",
             [&run] { return run.touch(hunting()->node("m_level1"), "the first hunting level"); },
             [] { return !bag()->getHuntedMingges().empty() && fieldIcons() == static_cast<int>(bag()->getHuntedMingges().size()); },
             600, 20, "hunting_field.png"},
            {"a field stone picked up, flying to the bag",
             [&run, counts] {
                 counts->bagBefore = bag()->getMingges().size();
                 counts->picked = firstKeeper();
                 if (counts->picked < 0) {
                     std::fprintf(stderr, "game_client: fate stones: no stone to pick up\n");
                     return false;
                 }
                 cocos2d::Node* base = hunting()->getFieldSlots()[counts->picked]->m_mediator->m_baseNode;
                 return run.touch(base, "a field stone");
             },
             [counts] {
                 if (bag()->getMingges().size() != counts->bagBefore + 1) return false;
                 std::printf("game_client: fate stones: the stone bag holds %zu stone(s), the field %zu\n",
                             bag()->getMingges().size(), bag()->getHuntedMingges().size());
                 return true;
             },
             600, 20, "hunting_pickup.png"},
            {"the city again, the hunting screen hidden by its close",
             [&run] { return run.touch(hunting()->node("close"), "the hunting screen's close"); },
             [] { return hunting() != nullptr && !hunting()->isVisiable(); },
             60, 10, ""}};
}
