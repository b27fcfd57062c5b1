#pragma once
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Scene.h"

// The scene manager holds its current scene by a reference of its own until its next switch; a
// test that ends with the manager on a scene of its own making keeps one more reference, so the
// scene stays whole for whatever a later test reads of it. One scene is kept at a time.
// A manager whose first switch came while the test's own scene ran had its scene refused by the
// director: the manager lets go of that scene instead.
inline void keepTheManagersScene() {
    static cocos2d::Scene* kept = nullptr;
    GameSceneManage* manager = GameSceneManage::getInstance();
    cocos2d::Scene* now = manager->getCurrentScene();
    if (now == nullptr || now == kept) return;
    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (now != director->getRunningScene() && now != director->getNextScene()) {
        manager->forgetCurrentScene();
        return;
    }
    now->retain();
    if (kept != nullptr) kept->release();
    kept = now;
}
