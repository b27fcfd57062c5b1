// The battle's loading steps on the sample data: how many frames each takes in the queue, and
// what ends a step that waits for sheet loads.
#include <gtest/gtest.h>

#include "BattleLoaderTasks.h"
#include "EntityDataCache.h"
#include "LoaderNodeManager.h"
#include "MonsterAiFixture.h"
#include "comm/TEvent.h"
#include "comm/TaskLoader.h"
#include "game/SceneLoaderTasks.h"

namespace {

class BattleLoaderTasks : public MonsterAiTest {
protected:
    // Frames the queue spends on `task` until it finishes; 0 when it has not within `limit`.
    int framesFor(Task* task, int limit = 50) {
        TaskLoader loader;
        loader.addTask(task);
        task->release();
        loader.start();
        int frames = 1;
        while (loader.getFinishedCount() == 0) {
            if (frames >= limit) return 0;
            loader.onEnterFrame(0);
            ++frames;
        }
        return frames;
    }
};

TEST_F(BattleLoaderTasks, ARoleOfNPartsTakesNPlusOneFrames) {
    const std::string path = "role/hero1.mobile";
    // Ask the group once to learn how many parts the sample role is built in.
    ASSERT_NE(manager_->getDataCache()->GetRoleAnimation(path, false, true), nullptr);
    const int parts = manager_->getDataCache()->GetRoleAnimationMaxCount(path);
    EXPECT_GT(parts, 0);
    EXPECT_EQ(framesFor(new fightNS::RoleLoaderTask(path)), parts + 1);
}

TEST_F(BattleLoaderTasks, StepsWithNothingOutstandingFinishOnTheirFirstCall) {
    EXPECT_EQ(framesFor(new fightNS::MapLoaderTask("stage1")), 1);
    EXPECT_EQ(framesFor(new fightNS::EffectLoaderTask("role/BossDieEffect.anm")), 1);
    // A role without a file is a data error: a log line, and loading goes on.
    EXPECT_EQ(framesFor(new fightNS::RoleLoaderTask("role/none.mobile")), 1);
}

// A scene left while its roles load empties the cache under them: the step ends, not the client.
TEST_F(BattleLoaderTasks, ARoleWhoseGroupLeavesTheCacheMidwayEndsItsStep) {
    const std::string path = "role/hero1.mobile";
    TaskLoader loader;
    auto* task = new fightNS::RoleLoaderTask(path);
    loader.addTask(task);
    task->release();
    loader.start();
    ASSERT_EQ(loader.getFinishedCount(), 0) << "the role takes more than one frame";
    manager_->getDataCache()->clear();
    for (int frame = 0; frame < 5 && loader.getFinishedCount() == 0; ++frame) loader.onEnterFrame(0);
    EXPECT_EQ(loader.getFinishedCount(), 1);
}

TEST_F(BattleLoaderTasks, AWaitingMapStepEndsOnlyWhenNoLoadIsLeft) {
    auto* task = new fightNS::MapLoaderTask("stage1");
    TaskLoader loader;
    loader.addTask(task);
    task->release();
    task->m_started = true;  // as if its loads were still out after its first call
    fightNS::st_LoaderNodeDone twoLeft{nullptr, 2};
    fightNS::st_LoaderNodeDone noneLeft{nullptr, 0};
    TEvent left(nullptr, &twoLeft);
    TEvent done(nullptr, &noneLeft);
    task->onLoaded(&left);
    EXPECT_EQ(loader.getFinishedCount(), 0);
    task->onLoaded(&done);
    EXPECT_EQ(loader.getFinishedCount(), 1);
}

TEST_F(BattleLoaderTasks, StartUpMakesTheSceneLoaderUseTheseSteps) {
    fightNS::st_LoaderTaskMakers saved = fightNS::loaderTaskMakers();
    fightNS::installBattleLoaderTasks();
    const fightNS::st_LoaderTaskMakers& makers = fightNS::loaderTaskMakers();
    ASSERT_TRUE(makers.map && makers.role && makers.effect);
    Task* map = makers.map("stage1");
    Task* role = makers.role("role/hero1.mobile");
    Task* effect = makers.effect("role/BossDieEffect.anm");
    EXPECT_NE(dynamic_cast<fightNS::MapLoaderTask*>(map), nullptr);
    EXPECT_NE(dynamic_cast<fightNS::RoleLoaderTask*>(role), nullptr);
    EXPECT_NE(dynamic_cast<fightNS::EffectLoaderTask*>(effect), nullptr);
    map->release();
    role->release();
    effect->release();
    fightNS::loaderTaskMakers() = saved;
}

}  // namespace
