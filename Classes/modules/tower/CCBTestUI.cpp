#include "modules/tower/CCBTestUI.h"

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "inc/CMediator.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/tower/TestMediatorManager.h"

namespace fightNS {

cocos2d::Scene* CCBTestUI::scene() {
    cocos2d::Scene* scene = cocos2d::Scene::create();
    cocos2d::Layer* layer = cocos2d::Layer::create();
    layer->setPosition(GameScreenAutoAdaptation::getInstance()->getOrigin());
    scene->addChild(layer);
    if (CMediator* screen = TestMediatorManager::getInstance()->getMediator(0, true)) screen->registerTarget(layer);
    return scene;
}

}  // namespace fightNS
