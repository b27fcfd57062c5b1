#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "support/HeapChecked.h"
#include "comm/ObjectPool.h"
#include "comm/ObjectPoolMemManager.h"
#include "comm/SingletonHolder.h"

namespace {

// A pooled object that counts its resets and remembers a value set while in use.
struct Widget : PoolItem {
    int value = 0;
    int resets = 0;
    void reset() override {
        value = 0;
        ++resets;
    }
};

struct DisposeCounter : PoolItem {
    static int disposed;
    void dispose() override {
        ++disposed;
        delete this;
    }
};
int DisposeCounter::disposed = 0;

bool isRegistered(IObjectPool* pool) {
    const auto& pools = ObjectPoolMemManager::GetInstance()->pools();
    return std::find(pools.begin(), pools.end(), pool) != pools.end();
}

TEST(ObjectPool, ReusesTheObjectGivenBackResetAndAtTheSameAddress) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ObjectPool<Widget> pool;
    Widget* first = pool.getObject();
    Widget* second = pool.getObject();
    Widget* third = pool.getObject();
    second->value = 42;
    pool.freeObject(second);
    EXPECT_TRUE(second->isFreeState);
    EXPECT_EQ(second->value, 0);
    EXPECT_EQ(second->resets, 1);

    Widget* again = pool.getObject();
    EXPECT_EQ(again, second);
    EXPECT_FALSE(again->isFreeState);
    EXPECT_EQ(pool.getCount(), 3);
    EXPECT_EQ(pool.getUsedCount(), 3);
    EXPECT_NE(first, third);
}

TEST(ObjectPool, ReusesTheOldestFreeObjectFirst) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ObjectPool<Widget> pool;
    std::vector<Widget*> made;
    for (int i = 0; i < 5; ++i) made.push_back(pool.getObject());
    pool.freeObject(made[3]);
    pool.freeObject(made[1]);
    pool.freeObject(made[4]);
    EXPECT_EQ(pool.getObject(), made[1]);
    EXPECT_EQ(pool.getObject(), made[3]);
    EXPECT_EQ(pool.getObject(), made[4]);
    EXPECT_EQ(pool.getCount(), 5);
}

// Against a plain model (in-use set, creation order), over a long mixed sequence: no object is
// ever handed out while it is in use, the one handed out is the oldest free one (under the
// address checker a new one in its stead) and the counts are the model's.
TEST(ObjectPool, NeverHandsOutAnObjectInUse) {
    ObjectPool<Widget> pool;
    std::vector<Widget*> created;  // creation order as the model sees it
    std::set<Widget*> inUse;
    unsigned state = 12345;
    auto next = [&state]() { return (state = state * 1103515245u + 12345u) >> 16; };
    for (int step = 0; step < 2000; ++step) {
        if (inUse.empty() || next() % 3 != 0) {
            Widget* expected = nullptr;
            for (Widget* w : created) {
                if (inUse.count(w) == 0) {
                    expected = w;
                    break;
                }
            }
            Widget* got = pool.getObject();
            ASSERT_EQ(inUse.count(got), 0u) << "step " << step;
            if (expected != nullptr) {
#ifdef GAME_CHUNKS_POISON
                *std::find(created.begin(), created.end(), expected) = got;  // a new object in that slot's stead
#else
                ASSERT_EQ(got, expected) << "step " << step;
#endif
            } else {
                created.push_back(got);
            }
            inUse.insert(got);
        } else {
            auto it = inUse.begin();
            std::advance(it, next() % inUse.size());
            pool.freeObject(*it);
            inUse.erase(it);
        }
        ASSERT_EQ(pool.getUsedCount(), static_cast<int>(inUse.size()));
        ASSERT_EQ(pool.getCount(), static_cast<int>(created.size()));
    }
}

TEST(ObjectPool, FreeingTwiceResetsOnce) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ObjectPool<Widget> pool;
    Widget* w = pool.getObject();
    pool.freeObject(w);
    pool.freeObject(w);
    EXPECT_EQ(w->resets, 1);
    EXPECT_EQ(pool.getUsedCount(), 0);
    // Handed out once more, not twice.
    Widget* a = pool.getObject();
    Widget* b = pool.getObject();
    EXPECT_EQ(a, w);
    EXPECT_NE(b, w);
}

TEST(ObjectPool, IgnoresObjectsOfAnotherPoolAndNull) {
    ObjectPool<Widget> mine;
    ObjectPool<Widget> other;
    Widget* own = mine.getObject();
    Widget* foreign = other.getObject();
    mine.freeObject(foreign);
    mine.freeObject(nullptr);
    EXPECT_FALSE(foreign->isFreeState);
    EXPECT_EQ(foreign->resets, 0);
    EXPECT_EQ(mine.getUsedCount(), 1);
    EXPECT_EQ(other.getUsedCount(), 1);
    EXPECT_EQ(mine.getCount(), 1);
    EXPECT_NE(mine.getObject(), own);
}

TEST(ObjectPool, FreeAllResetsEveryObjectInUseOnce) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ObjectPool<Widget> pool;
    Widget* a = pool.getObject();
    Widget* b = pool.getObject();
    Widget* c = pool.getObject();
    pool.freeObject(b);
    pool.freeAll();
    EXPECT_EQ(pool.getUsedCount(), 0);
    EXPECT_EQ(pool.getCount(), 3);
    EXPECT_EQ(a->resets, 1);
    EXPECT_EQ(b->resets, 1);
    EXPECT_EQ(c->resets, 1);
    EXPECT_EQ(pool.getObject(), a);
}

TEST(ObjectPool, SetPoolSizeCreatesFreeObjectsAhead) {
    ObjectPool<Widget> pool;
    pool.setPoolSize(4);
    EXPECT_EQ(pool.getCount(), 4);
    EXPECT_EQ(pool.getUsedCount(), 0);
    pool.getObject();
    EXPECT_EQ(pool.getCount(), 4);
    pool.setPoolSize(0);
    EXPECT_EQ(pool.getCount(), 4);
}

TEST(ObjectPool, RegistersWhileAliveAndDisposesItsObjectsWhenDestroyed) {
    DisposeCounter::disposed = 0;
    IObjectPool* seen = nullptr;
    {
        ObjectPool<DisposeCounter> pool;
        seen = &pool;
        EXPECT_TRUE(isRegistered(seen));
        pool.getObject();
        pool.freeObject(pool.getObject());
        pool.getObject();
        EXPECT_EQ(pool.getCount(), 2);
        EXPECT_NE(pool.getTypeName().find("DisposeCounter"), std::string::npos);
        DisposeCounter::disposed = 0;  // under the address checker the one given back went already
    }
    EXPECT_EQ(DisposeCounter::disposed, 2);
    EXPECT_FALSE(isRegistered(seen));
}

// Under the address checker an object read after it went back to its pool is reported, even
// once the next object is out: a recycling pool hands that one the same object and the read
// meets it, unreported.
TEST(ObjectPoolDeathTest, AnObjectReadAfterItsGiveBackAndTheNextTakeIsReported) {
#ifdef GAME_CHUNKS_POISON
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_DEATH(
        {
            ObjectPool<Widget> pool;
            Widget* gone = pool.getObject();
            gone->value = 1;
            pool.freeObject(gone);
            Widget* next = pool.getObject();
            next->value = 2;
            const volatile int* dangling = &gone->value;
            std::exit(*dangling);
        },
        "heap-use-after-free");
#else
    GTEST_SKIP() << "only under the address checker";
#endif
}

// Under the address checker every object given back is disposed at once; the counts stay those
// of a pool that keeps its free objects.
TEST(ObjectPool, UnderTheAddressCheckerAGiveBackDisposesTheObjectAndKeepsTheCounts) {
#ifdef GAME_CHUNKS_POISON
    DisposeCounter::disposed = 0;
    ObjectPool<DisposeCounter> pool;
    DisposeCounter* a = pool.getObject();
    DisposeCounter* b = pool.getObject();
    pool.freeObject(a);
    EXPECT_EQ(DisposeCounter::disposed, 1);
    EXPECT_EQ(pool.getCount(), 2);
    EXPECT_EQ(pool.getUsedCount(), 1);
    pool.getObject();
    EXPECT_EQ(pool.getCount(), 2);
    pool.freeAll();
    EXPECT_EQ(DisposeCounter::disposed, 3);
    EXPECT_EQ(pool.getUsedCount(), 0);
    EXPECT_EQ(pool.getCount(), 2);
    pool.freeObject(nullptr);
    EXPECT_NE(b, nullptr);
#else
    GTEST_SKIP() << "only under the address checker";
#endif
}

struct CountedService {
    static int constructed;
    CountedService() { ++constructed; }
};
int CountedService::constructed = 0;

TEST(SingletonHolder, CreatesTheInstanceOnceOnFirstUse) {
    EXPECT_EQ(CountedService::constructed, 0);
    CountedService* first = SingletonHolder<CountedService>::Instance();
    CountedService* second = SingletonHolder<CountedService>::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(CountedService::constructed, 1);
}

}  // namespace
