#include "modules/tower/ui/lifeGrid/LifeGridUIMediator.h"

#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

void LifeGridUIMediator::closeTip() {
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    if (auto* grid = dynamic_cast<LifeGridUIMediator*>(screens->getMediator(24, false))) grid->noteCall("closeTip");
    screens->releaseMediator(74);
}

}  // namespace fightNS
