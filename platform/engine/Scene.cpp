/*
 * Builds an autoreleased root node of window size, anchored at its middle but positioned by its
 * lower-left corner.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace cocos2d {

Scene* Scene::create() {
    Scene* scene = new Scene();
    scene->init();
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    ignoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace cocos2d
