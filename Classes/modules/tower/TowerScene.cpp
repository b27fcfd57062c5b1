/*
 * Builds the main city scene around one layer and hands it to TowerManager, which the layer's
 * destructor tells when it goes.
 */
#include "modules/tower/TowerScene.h"

#include "engine/Scene.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

TowerScene::~TowerScene() {
    TowerManager::getInstance()->onLayerGone(this);
    TowerMediatorManager::getInstance()->releaseAll();
}

cocos2d::Scene* TowerScene::scene() {
    cocos2d::Scene* scene = cocos2d::Scene::create();
    auto* layer = new TowerScene();
    layer->init();
    // addChild takes its own reference, so the scene keeps the layer alive once the autorelease
    // pool lets go.
    layer->autorelease();
    scene->addChild(layer, 0);
    layer->setPosition(GameScreenAutoAdaptation::getInstance()->getOrigin());
    TowerManager::getInstance()->initTower(layer);
    CommonTipsManage::getInstance()->initTipManage(scene);
    return scene;
}

}  // namespace fightNS
