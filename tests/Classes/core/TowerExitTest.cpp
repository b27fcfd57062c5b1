#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/GameSceneManage.h"
#include "engine/Scene.h"
#include "modules/tower/TowerManager.h"

namespace {

class TowerExit : public CoreTest {};

// Leaving the city always builds the login scene anew, even when login is the current scene.
TEST_F(TowerExit, BackToLoginBuildsTheLoginSceneEvenWhenItIsCurrent) {
    GameSceneManage* scenes = GameSceneManage::getInstance();
    scenes->goToScene(SCENE_LOGIN, true);
    frames(1);
    cocos2d::Scene* before = scenes->getCurrentScene();
    fightNS::TowerManager::exitTowerBackToLogin();
    EXPECT_EQ(scenes->getCurrentSceneId(), SCENE_LOGIN);
    EXPECT_NE(scenes->getCurrentScene(), before);
    frames(1);
    EXPECT_EQ(cocos2d::Director::getInstance()->getRunningScene(), scenes->getCurrentScene());
}

}  // namespace
