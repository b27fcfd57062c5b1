// The spare nodes the path searches and walks share.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PathNodes.h"
#include "support/HeapChecked.h"

namespace {

using fightNS::path_nodes::Path;

// Under the address checker a point read after its node left the path is reported, even once
// the next point has been pushed: from the spare nodes that one would take the same node and
// the read would meet it, unreported.
TEST(PathNodesDeathTest, APointReadAfterPopFrontAndTheNextPushFrontIsReported) {
#ifdef GAME_CHUNKS_POISON
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_DEATH(
        {
            Path path;
            fightNS::path_nodes::pushFront(path, cocos2d::Vec2(1, 1));
            const volatile float* dangling = &path.front().x;
            fightNS::path_nodes::popFront(path);
            fightNS::path_nodes::pushFront(path, cocos2d::Vec2(2, 2));
            std::exit(static_cast<int>(*dangling));
        },
        "heap-use-after-free");
#else
    GTEST_SKIP() << "only under the address checker";
#endif
}

}  // namespace
