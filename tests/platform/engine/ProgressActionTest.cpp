/*
 * Runs ProgressTo through the scene's frames, checking the percentage it gives a ProgressTimer and
 * that a plain Node comes through it unharmed.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using ProgressActionTest = EngineTest;

TEST_F(ProgressActionTest, MovesThePercentageFromWhereItStartsToTheTarget) {
    cocos2d::Scene* scene = cocos2d::Scene::create();
    director()->runWithScene(scene);
    cocos2d::ProgressTimer* bar = cocos2d::ProgressTimer::create(cocos2d::Sprite::create());
    scene->addChild(bar);
    bar->setPercentage(20);
    cocos2d::ProgressTo* to = cocos2d::ProgressTo::create(0.4f, 60);
    bar->runAction(to);
    // The zero-length frame adds no progress, so the next 0.1 s is a quarter of 0.4 s: 20 + 40 *
    // 0.25 = 30.
    frames(1, 0);
    frames(1, 0.1f);
    EXPECT_NEAR(bar->getPercentage(), 30, 0.01);  // a quarter of the way
    frames(1, 0.1f);
    EXPECT_NEAR(bar->getPercentage(), 40, 0.01);
    // Brings the total to 0.5 s, past the duration; the value must stop at 60.
    frames(3, 0.1f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 60);
}

TEST_F(ProgressActionTest, OnAnotherNodeItDoesNothing) {
    cocos2d::Scene* scene = cocos2d::Scene::create();
    director()->runWithScene(scene);
    cocos2d::Node* node = cocos2d::Node::create();
    scene->addChild(node);
    node->runAction(cocos2d::ProgressTo::create(0.1f, 60));
    frames(3, 0.1f);
    SUCCEED();
}
