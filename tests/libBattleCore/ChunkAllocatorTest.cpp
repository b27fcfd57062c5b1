#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <list>
#include <vector>

#include "ChunkAllocator.h"
#include "support/HeapChecked.h"

namespace {

using fightNS::ChunkAllocator;

struct Node24 {
    void* links[2];
    int value;
};

uintptr_t address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

// Singles come one slot after another, 24 bytes for a 24-byte object, 256 to a chunk.
TEST(ChunkAllocator, SinglesLieSideBySideWithinAChunk) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ChunkAllocator<Node24> alloc;
    std::vector<Node24*> taken;
    for (int i = 0; i < 256; ++i) taken.push_back(alloc.allocate(1));
    for (size_t i = 1; i < taken.size(); ++i) EXPECT_EQ(address(taken[i]) - address(taken[i - 1]), 24u) << i;
    for (Node24* p : taken) alloc.deallocate(p, 1);
}

// The last freed slot is the next one handed out, before any fresh slot.
TEST(ChunkAllocator, FreedSlotsAreTakenFirstLastFreedFirst) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ChunkAllocator<Node24> alloc;
    Node24* a = alloc.allocate(1);
    Node24* b = alloc.allocate(1);
    Node24* c = alloc.allocate(1);
    alloc.deallocate(a, 1);
    alloc.deallocate(c, 1);
    EXPECT_EQ(alloc.allocate(1), c);
    EXPECT_EQ(alloc.allocate(1), a);
    EXPECT_EQ(address(alloc.allocate(1)), address(c) + 24);
    (void)b;  // the chunks go with the allocator
}

// A rebound copy shares the chunks: one side frees what the other took.
TEST(ChunkAllocator, ARebindSharesTheChunksOfItsSource) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ChunkAllocator<Node24> alloc;
    ChunkAllocator<int> rebound(alloc);
    ChunkAllocator<Node24> back(rebound);
    EXPECT_TRUE(alloc == back);
    EXPECT_FALSE(alloc == ChunkAllocator<Node24>());
    Node24* p = alloc.allocate(1);
    back.deallocate(p, 1);
    EXPECT_EQ(alloc.allocate(1), p);
}

// A list over the allocator is an ordinary list: order, erasure in a walk, appends.
TEST(ChunkAllocator, AListOverItKeepsItsOrderThroughErasesAndAppends) {
    std::list<int, ChunkAllocator<int>> list;
    for (int i = 0; i < 600; ++i) list.push_back(i);
    for (auto it = list.begin(); it != list.end();) it = *it % 3 == 0 ? list.erase(it) : std::next(it);
    for (int i = 600; i < 610; ++i) list.push_back(i);
    std::vector<int> expected;
    for (int i = 0; i < 600; ++i)
        if (i % 3 != 0) expected.push_back(i);
    for (int i = 600; i < 610; ++i) expected.push_back(i);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), expected);
}

// Under the address checker a node read after it left its list is reported, even once the next
// node has been made: from a chunk that one would take the freed slot and the read would meet
// it, unreported. Both kinds of allocator, as the fighters' list and the hit map use them.
template <class Alloc>
void readANodeAfterPopFrontAndTheNextPushBack() {
    std::list<int, Alloc> list{1, 2};
    const volatile int* dangling = &list.front();
    list.pop_front();
    list.push_back(3);
    std::exit(*dangling);
}

TEST(ChunkAllocatorDeathTest, ANodeReadAfterPopFrontAndTheNextPushBackIsReported) {
#ifdef GAME_CHUNKS_POISON
    struct Tag {};
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_DEATH(readANodeAfterPopFrontAndTheNextPushBack<ChunkAllocator<int>>(), "heap-use-after-free");
    EXPECT_DEATH((readANodeAfterPopFrontAndTheNextPushBack<fightNS::SharedChunkAllocator<int, Tag>>()),
                 "heap-use-after-free");
#else
    GTEST_SKIP() << "only under the address checker";
#endif
}

// Containers of one tag take from one set of chunks: a node one list gives back is the next
// another list takes, and two such lists swap their contents as plain lists do.
TEST(SharedChunkAllocator, ListsOfOneTagTakeTheNodesTheOthersGaveBack) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    struct Tag {};
    using SharedList = std::list<int, fightNS::SharedChunkAllocator<int, Tag>>;
    SharedList first{1, 2, 3};
    SharedList second;
    const int* freed = &first.back();
    first.pop_back();
    second.push_back(7);
    EXPECT_EQ(&second.back(), freed);
    first.swap(second);
    EXPECT_EQ(std::vector<int>(first.begin(), first.end()), std::vector<int>{7});
    EXPECT_EQ(std::vector<int>(second.begin(), second.end()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(first.get_allocator() == second.get_allocator());
}

// A class with chunked new and a wider subclass: 48 and 104 bytes, slots of 48 and 112.
struct ChunkedBase : fightNS::ChunkedNew<ChunkedBase> {
    virtual ~ChunkedBase() = default;
    char body[40];
};
struct ChunkedWider : ChunkedBase {
    char more[56];
};

// Objects of the class come side by side in the order made, the subclass's in chunks of their
// own; one deleted through the base goes back to its own size's chunks, so the next of its
// kind takes the slot and the next of the base does not.
TEST(ChunkedNew, EachSizeOfTheClassLiesSideBySideAndTakesBackItsOwnSlots) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    static_assert(sizeof(ChunkedBase) == 48 && sizeof(ChunkedWider) == 104, "the slots below assume these");
    ChunkedBase* a = new ChunkedBase;
    ChunkedWider* w = new ChunkedWider;
    ChunkedBase* b = new ChunkedBase;
    ChunkedWider* x = new ChunkedWider;
    EXPECT_EQ(address(b) - address(a), 48u);
    EXPECT_EQ(address(x) - address(w), 112u);
    ChunkedBase* wider = x;
    delete wider;
    ChunkedBase* c = new ChunkedBase;
    EXPECT_EQ(address(c), address(b) + 48);
    ChunkedWider* y = new ChunkedWider;
    EXPECT_EQ(y, x);
    // Given back last made first, so a repeat of this test finds them in the same order.
    for (ChunkedBase* p : {static_cast<ChunkedBase*>(y), c, b, static_cast<ChunkedBase*>(w), a}) delete p;
}

// Under the address checker a read through a pointer to a deleted chunked object is reported,
// even once the next object of its class has been made: in a chunk that one would take the
// freed slot and the read would meet it, unreported.
TEST(ChunkedNewDeathTest, ADanglingReadAfterTheNextObjectIsMadeIsReported) {
#ifdef GAME_CHUNKS_POISON
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_DEATH(
        {
            ChunkedBase* gone = new ChunkedBase;
            gone->body[0] = 1;
            delete gone;
            ChunkedBase* next = new ChunkedBase;
            next->body[0] = 2;
            const volatile char* dangling = &gone->body[0];
            const char read = *dangling;
            delete next;
            std::exit(read);
        },
        "heap-use-after-free");
#else
    GTEST_SKIP() << "only under the address checker";
#endif
}

}  // namespace
