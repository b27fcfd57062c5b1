/*
 * Counts live objects to show when the pool gives up its reference. Each autorelease is answered
 * by one release, at the end of the frame or when a pushed pool is popped.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/AutoreleasePool.h"
#include "engine/Ref.h"

using namespace cocos2d;

namespace {

// Counts live objects so the test sees exactly when one is freed.
struct Counted : Ref {
    explicit Counted(int* live) : live_(live) { ++*live_; }
    ~Counted() override { --*live_; }
    int* live_;
};

class AutoreleasePoolTest : public EngineTest {};

// `kept` has two references, one of them the pool's, so the drain leaves it at 1.
TEST_F(AutoreleasePoolTest, AutoreleasedObjectIsFreedAtFrameEndUnlessRetained) {
    int live = 0;
    auto* dropped = new Counted(&live);
    dropped->autorelease();
    auto* kept = new Counted(&live);
    kept->autorelease();
    kept->retain();
    EXPECT_EQ(live, 2);
    EXPECT_TRUE(PoolManager::getInstance()->isObjectInPools(dropped));

    frames(1);
    EXPECT_EQ(live, 1);  // `dropped` is gone
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    // Another release by the pool would free `kept` here.
    frames(3);
    EXPECT_EQ(live, 1);  // drained once only
    kept->release();
    EXPECT_EQ(live, 0);
}

TEST_F(AutoreleasePoolTest, ObjectAutoreleasedWhileDrainingWaitsForTheNextDrain) {
    int live = 0;
    struct Chain : Counted {
        Chain(int* l, Counted* next) : Counted(l), next_(next) {}
        // Runs during the drain, so `last` joins the pool while it is being emptied and survives
        // until the second frame.
        ~Chain() override { next_->autorelease(); }
        Counted* next_;
    };
    auto* last = new Counted(&live);
    (new Chain(&live, last))->autorelease();
    frames(1);
    EXPECT_EQ(live, 1);
    frames(1);
    EXPECT_EQ(live, 0);
}

// The inner pool takes the object, so pop() alone drops the count from 2 to 1, with no frame run.
TEST_F(AutoreleasePoolTest, NestedPoolDrainsOnPopAndRetainCountsAdd) {
    int live = 0;
    PoolManager::getInstance()->push("inner");
    auto* inner = new Counted(&live);
    inner->retain();
    inner->autorelease();
    EXPECT_EQ(inner->getReferenceCount(), 2u);
    PoolManager::getInstance()->pop();
    EXPECT_EQ(inner->getReferenceCount(), 1u);
    EXPECT_FALSE(PoolManager::getInstance()->isObjectInPools(inner));
    inner->release();
    EXPECT_EQ(live, 0);
}

}  // namespace
