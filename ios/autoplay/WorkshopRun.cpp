#include "WorkshopRun.h"

#include <cstdio>

#include "RunScene.h"
#include "TownScreensRun.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"

namespace {

constexpr int kStrengthenFunction = 7;
constexpr unsigned kCity = 0;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::EquipStrengthenUIMediator* workshop() {
    return dynamic_cast<fightNS::EquipStrengthenUIMediator*>(
        town()->getMediator(fightNS::EquipStrengthenUIMediator::kScreen, false));
}
fightNS::MainCityUIMediator* city() { return dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(kCity, false)); }

cocos2d::Node* strengthenButton(bool& inMenu) { return cityFunctionButton(kStrengthenFunction, inMenu); }

}  // namespace

std::vector<PhasedRun::Phase> workshopPhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            {"the city's button menu open for the strengthen button",
             [&run] {
                 bool inMenu = false;
                 if (strengthenButton(inMenu) == nullptr) {
                     std::fprintf(stderr, "game_client: workshop: the city has no strengthen button\n");
                     return false;
                 }
                 return !inMenu || cityButtonMenuOpen() || run.touch(runscene::shownNamed("hideBtn"), "hideBtn");
             },
             [] {
                 bool inMenu = false;
                 cocos2d::Node* button = strengthenButton(inMenu);
                 return (!inMenu || cityButtonMenuOpen()) && runscene::shown(button);
             },
             300, 40, ""},
            {"the workshop on the worn side, the worn weapon selected",
             [&run] {
                 bool inMenu = false;
                 return run.touch(strengthenButton(inMenu), "the strengthen button");
             },
             [] {
                 fightNS::EquipStrengthenUIMediator* w = workshop();
                 if (w == nullptr || !w->isVisiable() || w->getCurIndex() != 0) return false;
                 std::printf("game_client: workshop: worn position %d selected, tool %d, gold shown %s\n",
                             w->getCurIndex(), w->getStrengthenType(), runscene::labelText(w->node("goldNum")).c_str());
                 return true;
             },
             300, 20, "workshop.png"},
            {"the city again after the workshop's close",
             [&run] { return run.touch(workshop()->node("close"), "the workshop's close"); },
             [] { return workshop() == nullptr && city() != nullptr && city()->isVisiable(); },
             120, 10, ""}};
}
