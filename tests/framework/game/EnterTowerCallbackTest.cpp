// The enter-city queue: order, minimum frames, tags and the in-use state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/EnterTowerCallback.h"

using fightNS::EnterTowerCallback;

namespace {

// The queue calls a plain function that carries only a parameter and a tag, so what a callback saw
// is kept in globals. SetUp clears them for each test.
std::vector<unsigned long long> g_started;
std::vector<int> g_tags;
bool g_finishAtOnce = false;
EnterTowerCallback* g_queue = nullptr;

// With g_finishAtOnce set, the entry reports its end from inside its own start. The queue is then
// re-entered while it is still running that entry, and one run can work through several entries.
void record(unsigned long long parameter, int tag) {
    g_started.push_back(parameter);
    g_tags.push_back(tag);
    if (g_finishAtOnce) g_queue->runNextTowerCallback(tag);
}

class EnterTowerQueue : public ::testing::Test {
protected:
    void SetUp() override {
        g_started.clear();
        g_tags.clear();
        g_finishAtOnce = false;
        // Each test has its own fixture object and so its own queue. The pointer must follow it,
        // or record() would report to the queue of an earlier test.
        g_queue = &queue;
    }
    EnterTowerCallback queue;
};

}  // namespace

// Expected order: 500 comes first, then the two entries at 1000 as they were added. Every callback
// finishes at once, so a single run empties the queue.
TEST_F(EnterTowerQueue, SmallerPrioritiesStartFirstEqualOnesInArrivalOrder) {
    g_finishAtOnce = true;
    queue.addEnterTowerCallback(&record, 1, 0, 1000);
    queue.addEnterTowerCallback(&record, 2, 0, 500);
    queue.addEnterTowerCallback(&record, 3, 0, 0);  // 0 keeps the default 1000
    queue.runEnterTowerCallback(0);
    EXPECT_EQ(g_started, (std::vector<unsigned long long>{2, 1, 3}));
    EXPECT_TRUE(queue.entries().empty());
}

TEST_F(EnterTowerQueue, AnEntryWaitsForItsMinimumFrame) {
    queue.addEnterTowerCallback(&record, 7, 30);
    // Frames 0 to 29 are all below the minimum of 30; the entry may start on the frame equal to
    // it.
    for (int frame = 0; frame < 30; ++frame) queue.runEnterTowerCallback(frame);
    EXPECT_TRUE(g_started.empty());
    queue.runEnterTowerCallback(30);
    EXPECT_EQ(g_started, (std::vector<unsigned long long>{7}));
}

TEST_F(EnterTowerQueue, OneEntryStartsPerRunAndStaysInUseUntilItReports) {
    queue.addEnterTowerCallback(&record, 1, 0);
    queue.addEnterTowerCallback(&record, 2, 0);
    queue.runEnterTowerCallback(0);
    ASSERT_EQ(g_started.size(), 1u);
    // The started entry was the first while it waited. It is looked for at the far end because an
    // entry in use sorts behind the waiting ones.
    EXPECT_EQ(queue.entries().rbegin()->state, fightNS::ENTER_TOWER_CALLBACK_STATE_INUSE);
    queue.runNextTowerCallback(g_tags[0]);
    EXPECT_EQ(g_started, (std::vector<unsigned long long>{1, 2}));
}

TEST_F(EnterTowerQueue, FinishingChainsOnlyIntoEntriesWithinItsOwnMinimumFrame) {
    queue.addEnterTowerCallback(&record, 1, 0);
    queue.addEnterTowerCallback(&record, 2, 30);
    queue.runEnterTowerCallback(40);
    // The run at frame 40 would have allowed the second entry, but reporting an end does not carry
    // that frame over, so a minimum of 30 holds it back until the next explicit run.
    queue.runNextTowerCallback(g_tags[0]);  // runs as frame 0: the second waits
    EXPECT_EQ(g_started.size(), 1u);
    queue.runEnterTowerCallback(30);
    EXPECT_EQ(g_started.size(), 2u);
}

TEST_F(EnterTowerQueue, AutomaticTagsStartAt101AndWrapTo100AtOneMillion) {
    queue.addEnterTowerCallback(&record, 0, 0);
    queue.addEnterTowerCallback(&record, 0, 0);
    EXPECT_EQ(queue.lastTag(), 102);
    EXPECT_EQ(queue.entries().begin()->tag, 101);

    EnterTowerCallback wrapping;
    // The first automatic tag is 101, so 999899 additions end at 100 + 999899 = 999999. The next
    // one still gets 1000000, and the one after it starts again at 101.
    for (int i = 0; i < 999899; ++i) wrapping.addEnterTowerCallback(&record, 0, 0);
    EXPECT_EQ(wrapping.lastTag(), 999999);
    wrapping.addEnterTowerCallback(&record, 0, 0);
    EXPECT_EQ(wrapping.lastTag(), 1000000);
    wrapping.addEnterTowerCallback(&record, 0, 0);
    EXPECT_EQ(wrapping.lastTag(), 101);
}

TEST_F(EnterTowerQueue, AQueuedCallerTagIsRefusedAndTheQueueUnchanged) {
    // 1000000 is the lowest tag a caller may choose. An accepted entry returns 0, a tag already
    // queued returns -1.
    EXPECT_EQ(queue.addEnterTowerCallback(&record, 1, 0, 0, 1000000), 0);
    EXPECT_EQ(queue.addEnterTowerCallback(&record, 2, 0, 0, 1000000), -1);
    EXPECT_EQ(queue.entries().size(), 1u);
    queue.runEnterTowerCallback(0);  // in use still counts as queued
    EXPECT_EQ(queue.addEnterTowerCallback(&record, 3, 0, 0, 1000000), -1);
}

TEST_F(EnterTowerQueue, ACallerTagBelowOneMillionStopsTheProgram) {
    // The death test runs the call in a child process and matches its error output, so the queue
    // of this process is untouched.
    EXPECT_DEATH(queue.addEnterTowerCallback(&record, 1, 0, 0, 999999), "tag >= USER_DEFINE_CALLBACK_TAG_BEGIN");
}

TEST_F(EnterTowerQueue, AnUnknownTagStartsTheNextEntryAsFrameZero) {
    queue.addEnterTowerCallback(&record, 1, 0);
    queue.addEnterTowerCallback(&record, 2, 5);
    // No entry has tag 4242, so nothing is taken out, but the call still runs the queue as frame
    // 0, which is enough for the entry with minimum 0.
    queue.runNextTowerCallback(4242);
    EXPECT_EQ(g_started, (std::vector<unsigned long long>{1}));
}

TEST_F(EnterTowerQueue, LeavingTheCityDropsInUseEntriesAndKeepsWaitingOnes) {
    queue.addEnterTowerCallback(&record, 1, 0);
    queue.addEnterTowerCallback(&record, 2, 0);
    queue.runEnterTowerCallback(0);
    // Only the started entry goes. The second one never ran, so it keeps its place and starts at
    // the next run.
    queue.clearInuseCallback();
    ASSERT_EQ(queue.entries().size(), 1u);
    EXPECT_EQ(queue.entries().begin()->parameter, 2u);
    queue.runEnterTowerCallback(0);
    EXPECT_EQ(g_started, (std::vector<unsigned long long>{1, 2}));
}
