#include "TowerRun.h"

#include "RunScene.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/thousandTowerUI/SHVRankUIMediator.h"

namespace {

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

fightNS::SHVRankUIMediator* ranking() {
    return dynamic_cast<fightNS::SHVRankUIMediator*>(town()->getMediator(fightNS::SHVRankUIMediator::kScreen, false));
}

cocos2d::Node* towerButton() {
    auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, false));
    return city != nullptr ? city->node("button_wujinzhita") : nullptr;
}

bool rowsDrawn() {
    fightNS::SHVRankUIMediator* screen = ranking();
    return screen != nullptr && screen->isVisiable() && !screen->controller()->records().empty() &&
           screen->controller()->slot(0) != nullptr;
}

}  // namespace

std::vector<PhasedRun::Phase> towerPhases(PhasedRun& run) {
    return {PhasedRun::cityAtRest(),
            {"the tower ranking from the city's tower button, its rows from the server",
             [&run] { return run.touch(towerButton(), "the tower button"); },
             rowsDrawn,
             600, 20, "tower_ranking.png"},
            {"the city again, the ranking closed by its return button",
             [&run] { return run.touch(ranking()->node("closeBtn"), "the ranking's return"); },
             [] { return ranking() == nullptr; },
             60, 10, ""}};
}
