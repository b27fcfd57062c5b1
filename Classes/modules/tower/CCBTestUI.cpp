#include "modules/tower/CCBTestUI.h"

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "inc/CMediator.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/tower/TestMediatorManager.h"

namespace fightNS {

namespace {

// The test screens hang their views on this layer: they go with it, so a screen cached in the
// factory never keeps a view its freed layer took along.
class TestScreensLayer : public cocos2d::Layer {
public:
    ~TestScreensLayer() override { TestMediatorManager::getInstance()->releaseAll(); }
    static TestScreensLayer* create() {
        auto* layer = new TestScreensLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

}  // namespace

cocos2d::Scene* CCBTestUI::scene() {
    cocos2d::Scene* scene = cocos2d::Scene::create();
    cocos2d::Layer* layer = TestScreensLayer::create();
    layer->setPosition(GameScreenAutoAdaptation::getInstance()->getOrigin());
    scene->addChild(layer);
    if (CMediator* screen = TestMediatorManager::getInstance()->getMediator(0, true)) screen->registerTarget(layer);
    return scene;
}

}  // namespace fightNS
