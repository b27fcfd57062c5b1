#include <gtest/gtest.h>

#include "comm/EnterFrameManager.h"
#include "engine/Director.h"
#include "engine/PoolManager.h"

namespace {

// The per-frame callbacks and the event purge must keep running when a test rebuilds the
// director; the network's delivery is one of those callbacks.
TEST(DirectorRebuild, PerFrameCallbacksKeepRunningOnTheRebuiltDirector) {
    int runs = 0;
    EnterFrameCallSystem* call = EnterFrameManager::createCall();
    call->callBack = [&runs](float) { ++runs; };
    call->start();
    EnterFrameManager::start();
    cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
    ASSERT_EQ(runs, 1);

    cocos2d::Director::destroyInstance();
    cocos2d::PoolManager::destroyInstance();
    cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
    cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(runs, 3);
    EnterFrameManager::releaseCall(call);
    cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
}

}  // namespace
