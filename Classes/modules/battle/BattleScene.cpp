#include "modules/battle/BattleScene.h"

#include "engine/Scene.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsManage.h"

namespace fightNS {

BattleScene::~BattleScene() {
    BattleManager::getInstance()->onLayerGone(this);
    BattleMediatorManager::getInstance()->releaseAll();
}

BattleScene* BattleScene::create() {
    auto* layer = new BattleScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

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
