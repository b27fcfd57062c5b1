#pragma once
#include "core/GameSceneManage.h"
#include "engine/Scene.h"

// The scene manager holds its current scene without owning it; a test that ends with the
// manager on a scene of its own making keeps that scene alive past the test's director, so that
// the next switch (or a later overlay) finds it whole. One scene is kept at a time.
inline void keepTheManagersScene() {
    static cocos2d::Scene* kept = nullptr;
    cocos2d::Scene* now = GameSceneManage::getInstance()->getCurrentScene();
    if (now == nullptr || now == kept) return;
    now->retain();
    if (kept != nullptr) kept->release();
    kept = now;
}
