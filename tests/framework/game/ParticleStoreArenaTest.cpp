// The memory the emitters' stores come from: stores taken one after another lie one after
// another; room given back is taken again; empty blocks go.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/ParticleStoreArena.h"
#include "support/HeapChecked.h"

namespace {

uintptr_t at(const void* p) { return reinterpret_cast<uintptr_t>(p); }

constexpr size_t kBlock = ParticleStoreArena::kBlockBytes;

TEST(ParticleStoreArena, StoresTakenOneAfterAnotherLieOneAfterAnotherOnLineBounds) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ParticleStoreArena arena;
    // Sizes in bytes and the room each takes: rounded up to 64, 0 counting as 1.
    struct Case {
        size_t bytes;
        size_t room;
    };
    const Case cases[] = {{100, 128}, {15200, 15232}, {0, 64}, {64, 64}, {1, 64}};
    uintptr_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        void* store = arena.take(c.bytes);
        ASSERT_NE(store, nullptr);
        if (expected == 0) expected = at(store);
        EXPECT_EQ(at(store), expected);
        EXPECT_EQ(at(store) % 64, 0u);
        expected += c.room;
    }
    EXPECT_EQ(arena.blockCount(), 1u);
}

TEST(ParticleStoreArena, TheLastStoreGivenBackIsTakenAgainInPlace) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ParticleStoreArena arena;
    void* a = arena.take(640);
    void* b = arena.take(640);
    void* c = arena.take(640);
    arena.give(c, 640);
    EXPECT_EQ(arena.take(1280), c);  // c's room and what lay above it
    // A store given back below the top waits as a free range; once the one above it goes too,
    // both are room on top again.
    void* d = arena.take(64);
    arena.give(b, 640);
    arena.give(d, 64);
    arena.give(c, 1280);
    EXPECT_EQ(arena.take(64), b);
    EXPECT_NE(a, nullptr);
}

TEST(ParticleStoreArena, FreeRangesJoinAndAreTakenFirstFitWhenTheBlockIsFull) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ParticleStoreArena arena;
    void* a = arena.take(1024);
    void* b = arena.take(1024);
    void* c = arena.take(1024);
    void* rest = arena.take(kBlock - 3 * 1024);  // the block is full
    ASSERT_EQ(at(rest), at(a) + 3 * 1024);
    arena.give(a, 1024);
    arena.give(b, 1024);
    // a and b joined: 2048 bytes at a, taken before a new block is made.
    EXPECT_EQ(arena.take(1536), a);
    EXPECT_EQ(arena.take(512), static_cast<void*>(static_cast<char*>(a) + 1536));
    EXPECT_EQ(arena.blockCount(), 1u);
    void* next = arena.take(64);  // nothing free: a second block
    EXPECT_EQ(arena.blockCount(), 2u);
    EXPECT_NE(next, nullptr);
    EXPECT_NE(c, nullptr);
}

TEST(ParticleStoreArena, ABlockWithNothingLeftGoesAndTheCurrentOneStartsAgain) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ParticleStoreArena arena;
    void* full = arena.take(kBlock);  // fills the first block
    void* second = arena.take(64);    // starts the second, now the current one
    EXPECT_EQ(arena.blockCount(), 2u);
    arena.give(full, kBlock);
    EXPECT_EQ(arena.blockCount(), 1u);
    arena.give(second, 64);
    EXPECT_EQ(arena.blockCount(), 1u);  // the current block stays, empty
    EXPECT_EQ(arena.take(64), second);
}

TEST(ParticleStoreArena, AStoreLargerThanABlockHasItsOwnAndTheStackingGoesOn) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ParticleStoreArena arena;
    void* a = arena.take(64);
    void* big = arena.take(kBlock + 1);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(arena.blockCount(), 2u);
    EXPECT_EQ(at(arena.take(64)), at(a) + 64);  // the next store still follows a
    arena.give(big, kBlock + 1);
    EXPECT_EQ(arena.blockCount(), 1u);
    arena.give(nullptr, 64);  // ignored
    EXPECT_EQ(arena.blockCount(), 1u);
}

TEST(ParticleStoreArena, StoresComeValueInitialisedAgainAfterUse) {
    struct Record {
        float x;
        int n;
        char name[20];
    };
    ParticleStoreArena arena;
    Record* first = arena.takeStore<Record>(10);
    ASSERT_NE(first, nullptr);
    std::memset(first, 0x5a, sizeof(Record) * 10);
    arena.giveStore(first, 10);
    Record* again = arena.takeStore<Record>(10);
#ifndef GAME_CHUNKS_POISON
    ASSERT_EQ(again, first);
#endif
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(again[i].x, 0.0f) << i;
        EXPECT_EQ(again[i].n, 0) << i;
        EXPECT_EQ(again[i].name[19], 0) << i;
    }
    EXPECT_NE(arena.takeStore<Record>(0), nullptr);  // an empty store still has an address
}

// Under the address checker a store read after it was given back is reported, even once the
// next store of its size is out: from a block that one would take the same room and the read
// would meet it, unreported.
TEST(ParticleStoreArenaDeathTest, AStoreReadAfterItsGiveBackAndTheNextTakeIsReported) {
#ifdef GAME_CHUNKS_POISON
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_DEATH(
        {
            ParticleStoreArena arena;
            int* gone = arena.takeStore<int>(16);
            gone[0] = 1;
            arena.giveStore(gone, 16);
            int* next = arena.takeStore<int>(16);
            next[0] = 2;
            const volatile int* dangling = gone;
            std::exit(*dangling);
        },
        "heap-use-after-free");
#else
    GTEST_SKIP() << "only under the address checker";
#endif
}

}  // namespace
