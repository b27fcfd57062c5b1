#include "modules/tower/ui/lifeGrid/LifeGridUIMediator.h"

#include "inc/GUILayer.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

LifeGridUIMediator::~LifeGridUIMediator() { delete m_tips; }

void LifeGridUIMediator::creatTip() {
    record("creatTip");
    delete m_tips;
    m_tips = getView() ? new TipsNode(getView(), false) : nullptr;
}

void LifeGridUIMediator::closeTip() {
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    if (auto* grid = dynamic_cast<LifeGridUIMediator*>(screens->getMediator(24, false))) grid->noteCall("closeTip");
    screens->releaseMediator(74);
}

}  // namespace fightNS
