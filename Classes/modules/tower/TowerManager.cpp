#include "modules/tower/TowerManager.h"

#include "core/GameSceneManage.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

void TowerManager::exitTowerBackToLogin() {
    TowerMediatorManager::getInstance()->releaseAll();
    GameSceneManage::getInstance()->goToScene(SCENE_LOGIN, true);
}

}  // namespace fightNS
