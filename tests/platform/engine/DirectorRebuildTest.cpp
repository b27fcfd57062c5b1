/*
 * Checks that a listener registered twice runs once when a new director replaces a destroyed one,
 * and not while the same director lives on.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {

int g_rebuilds = 0;
void countRebuild() { ++g_rebuilds; }

using DirectorRebuild = EngineTest;

TEST_F(DirectorRebuild, ListenersRunOnceForEachDirectorMadeAfterTheFirst) {
    director();
    cocos2d::Director::addRebuildListener(&countRebuild);
    cocos2d::Director::addRebuildListener(&countRebuild);  // a second registration is ignored
    g_rebuilds = 0;
    director();
    EXPECT_EQ(g_rebuilds, 0);
    // Destroying alone notifies nobody; the count moves when director() next builds one.
    reset();
    EXPECT_EQ(g_rebuilds, 0);
    cocos2d::Director* rebuilt = director();
    EXPECT_EQ(g_rebuilds, 1);
    EXPECT_EQ(director(), rebuilt);
    EXPECT_EQ(g_rebuilds, 1);
}

}  // namespace
