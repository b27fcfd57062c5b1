/*
 * Keeps a tips panel over the grid's view, compares a bag stone with the worn ones, and releases
 * the tips screen from a static call that looks the grid up by number.
 */
#include "modules/tower/ui/lifeGrid/LifeGridUIMediator.h"

#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridRules.h"

namespace fightNS {

LifeGridUIMediator::~LifeGridUIMediator() { delete m_tips; }

void LifeGridUIMediator::creatTip() {
    record("creatTip");
    // The old panel goes first, so repeated calls leave one at most; without a view the pointer
    // becomes null, which the destructor can delete.
    delete m_tips;
    m_tips = getView() ? new TipsNode(getView(), false) : nullptr;
}

void LifeGridUIMediator::setVisiable(bool visible) {
    record("setVisiable", visible);
    if (getView()) getView()->setVisible(visible);
}

int LifeGridUIMediator::isBetterThenHaveEquip(int id, int level) const {
    const unsigned int playerLevel = GameServerData::getInstance()->getPlayerMyself()->getLevel();
    return betterThanWorn(GameConfigData::getInstance()->m_MinggeSet.getDataByIdAndLevel(id, level),
                          wornStones(openBodySlots(playerLevel)), playerLevel);
}

void LifeGridUIMediator::closeTip() {
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    // The cast yields null when there is no grid; screen 74 is released either way.
    if (auto* grid = dynamic_cast<LifeGridUIMediator*>(screens->getMediator(24, false))) grid->noteCall("closeTip");
    screens->releaseMediator(74);
}

}  // namespace fightNS
