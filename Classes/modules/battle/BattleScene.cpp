/*
 * Ties a battle to the life of one layer: making the scene starts the battle on it, and destroying
 * the layer lets go of both battle and screens.
 */
#include "modules/battle/BattleScene.h"

#include "engine/Scene.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/Created.h"

namespace fightNS {

BattleScene::~BattleScene() {
    // Runs in the destructor's body, while the cocos2d::Layer part of this object still exists.
    BattleManager::getInstance()->onLayerGone(this);
    BattleMediatorManager::getInstance()->releaseAll();
}

BattleScene* BattleScene::create() { return createInited<BattleScene>(); }

cocos2d::Scene* BattleScene::scene() {
    cocos2d::Scene* scene = cocos2d::Scene::create();
    BattleScene* layer = BattleScene::create();
    scene->addChild(layer, 0);
    layer->setPosition(GameScreenAutoAdaptation::getInstance()->getOrigin());
    BattleManager::getInstance()->initBattle(layer);
    CommonTipsManage::getInstance()->initTipManage(layer);
    return scene;
}

}  // namespace fightNS
