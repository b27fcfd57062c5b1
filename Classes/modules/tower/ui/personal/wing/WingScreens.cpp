#include "modules/tower/ui/personal/wing/WingScreens.h"

#include "comm/GameDebugger.h"
#include "engine/Node.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/WingDataManage.h"
#include "inc/CMediator.h"
#include "inc/GameConfigData.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/wing/WingShowUiMVC.h"
#include "modules/tower/ui/wing/WingEvolutionUiMediator.h"
#include "modules/tower/ui/wing/WingStrengthenUiMediator.h"

#include <vector>

namespace fightNS {

void showWingFigure(InterfaceFigure& figure, cocos2d::Node* roleNode, int wingId) {
    if (roleNode == nullptr) return;
    const int avatar = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getAvatarId());
    if (GameConfigData::getInstance()->m_AvatarResSet.getDataById(avatar) == nullptr) {
        figure.free();
        GameDebugger::sendLog("cocos2d-x debug info", 0, "wing screen: no avatar row %d", avatar);
        return;
    }
    figure.show(roleNode, avatar, wingId);
    roleNode->setScale(0.7f);
}

CMediator* openWingSideScreen(unsigned int id, void* target) {
    CMediator* screen = TowerMediatorManager::getInstance()->getMediator(id, true);
    if (screen != nullptr && screen->getTarget() == nullptr && target != nullptr) screen->registerTarget(target);
    return screen;
}

void showWingScreen(unsigned int id, void* target) {
    CMediator* screen = openWingSideScreen(id, target);
    if (auto* list = dynamic_cast<WingShowUiMediator*>(screen)) list->setvisible(true);
    if (auto* strengthen = dynamic_cast<WingStrengthenUiMediator*>(screen)) strengthen->setvisible(true);
    if (auto* evolution = dynamic_cast<WingEvolutionUiMediator*>(screen)) evolution->setvisible(true);
}

namespace {

// The manager rebuilds the list from every 146 and offers no writer of its own; the wing
// answers in between edit the same list in place.
std::vector<wingData>& ownedWings() {
    const WingDataManage* wings = GameServerData::getInstance()->getWingDataManage();
    return const_cast<std::vector<wingData>&>(wings->getWings());
}

}  // namespace

void appendOwnedWing(const wingData& wing) { ownedWings().push_back(wing); }

bool setOwnedWingState(int wingId, int state) {
    bool found = false;
    for (wingData& own : ownedWings()) {
        if (own.id != wingId) continue;
        own.state = state;
        found = true;
    }
    return found;
}

int wholeOf(float value) { return value > -2.0e9f && value < 2.0e9f ? static_cast<int>(value) : 0; }

}  // namespace fightNS
