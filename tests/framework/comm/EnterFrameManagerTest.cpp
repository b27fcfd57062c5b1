/*
 * Drives per-frame callbacks by hand and checks which run, in what order, and when a released one
 * goes back to the pool. The fixture makes callbacks that append their name to a log, and each
 * test steps the shared manager's update and compares the log with an expected list. Releasing a
 * callback does not remove it at once: a pass of update does, so tests step a frame before they
 * check the pool. The manager outlives each test, so setup and teardown both unpause it and step a
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/EnterFrameManager.h"
#include "support/HeapChecked.h"

namespace {

using Log = std::vector<std::string>;

// Each test creates its own callbacks and leaves the shared manager running, with its callbacks
// released and removed.
class FrameCallbacks : public ::testing::Test {
protected:
    // A callback an earlier test released goes back to the pool on the next frame: that frame
    // runs here, before this test counts the pool.
    void SetUp() override {
        EnterFrameManager::start();
        if (EnterFrameManager::getInstance() != nullptr) frame();
    }
    void TearDown() override {
        // Release comes before the frame below because some callbacks refer to locals of the test
        // body, which has ended by now; a released callback is no longer called.
        for (EnterFrameCallSystem* call : made_) {
            // holds() must come first: a callback already back in the pool may not be read, and
            // its m_isFree is false again, so that flag alone would let it be released twice.
            if (pool().holds(call) && !call->m_isFree) EnterFrameManager::releaseCall(call);
        }
        // A test may end with the manager paused.
        EnterFrameManager::start();
        frame();
    }

    // The name is captured by copy, since the argument may be gone when the callback runs. With
    // started false the callback stays paused until start() is called.
    EnterFrameCallSystem* make(const std::string& name, bool started = true) {
        EnterFrameCallSystem* call = EnterFrameManager::createCall();
        call->callBack = [this, name](float) { log.push_back(name); };
        if (started) call->start();
        made_.push_back(call);
        return call;
    }
    void frame(float dt = 1.0f / 60.0f) { EnterFrameManager::getInstance()->update(dt); }
    ObjectPool<EnterFrameCallSystem>& pool() { return EnterFrameManager::getInstance()->pool(); }

    Log log;
    std::vector<EnterFrameCallSystem*> made_;
};

TEST_F(FrameCallbacks, RunInCreationOrderWhateverTheStartOrder) {
    EnterFrameCallSystem* first = make("first", false);
    EnterFrameCallSystem* second = make("second", false);
    EnterFrameCallSystem* third = make("third", false);
    third->start();
    first->start();
    second->start();
    frame();
    frame();
    EXPECT_EQ(log, (Log{"first", "second", "third", "first", "second", "third"}));
}

TEST_F(FrameCallbacks, GetTheFrameTimeAndSkipWhenNeverStartedOrPaused) {
    float seen = 0;
    EnterFrameCallSystem* timed = make("timed");
    timed->callBack = [&](float dt) { seen = dt; };
    make("never started", false);
    EnterFrameCallSystem* paused = make("paused");
    paused->pause();
    EnterFrameCallSystem* empty = make("empty");
    // A started callback with no function must be passed over, not called.
    empty->callBack = nullptr;
    frame(0.25f);
    EXPECT_FLOAT_EQ(seen, 0.25f);
    EXPECT_TRUE(log.empty());
    paused->start();
    frame();
    EXPECT_EQ(log, (Log{"paused"}));
}

TEST_F(FrameCallbacks, WhileGloballyPausedOnlyForceRunCallbacksRun) {
    make("plain");
    EnterFrameCallSystem* forced = make("forced");
    forced->setForceRun(true);
    EnterFrameManager::pause();
    frame();
    EXPECT_EQ(log, (Log{"forced"}));
    EnterFrameManager::start();
    frame();
    EXPECT_EQ(log, (Log{"forced", "plain", "forced"}));
}

// nextFrame lets every running callback run once and leaves the manager paused, whether it was
// paused or running before.
class NextFrame : public FrameCallbacks, public ::testing::WithParamInterface<bool> {};

TEST_P(NextFrame, RunsEveryCallbackOnceAndLeavesThePausedState) {
    const bool pausedBefore = GetParam();
    make("a");
    make("b");
    if (pausedBefore) EnterFrameManager::pause();
    EnterFrameManager::nextFrame();
    // nextFrame and this frame together give one run of each callback; the frame after it adds
    // nothing.
    frame();
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_TRUE(EnterFrameManager::isPaused());
    frame();
    EXPECT_EQ(log, (Log{"a", "b"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, NextFrame, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("paused") : std::string("running"); });

TEST_F(FrameCallbacks, CallbackReleasingItselfIsNotCalledAgainAndReturnsToThePool) {
    EnterFrameCallSystem* self = make("self");
    self->callBack = [&](float) {
        log.push_back("self");
        EnterFrameManager::releaseCall(self);
    };
    make("after");
    // Compared as a difference, because the shared pool may hold callbacks from elsewhere.
    const int used = pool().getUsedCount();
    frame();
    EXPECT_EQ(log, (Log{"self", "after"}));
    frame();
    EXPECT_EQ(log, (Log{"self", "after", "after"}));
    EXPECT_FALSE(pool().holds(self));
    EXPECT_EQ(pool().getUsedCount(), used - 1);
}

TEST_F(FrameCallbacks, ReleasedMidFrameLaterOneIsSkippedEarlierOneRemovedNextFrame) {
    EnterFrameCallSystem* early = make("early");
    EnterFrameCallSystem* middle = make("middle");
    EnterFrameCallSystem* late = make("late");
    bool done = false;
    middle->callBack = [&](float) {
        log.push_back("middle");
        // Without this the second frame would release both again, after they had left the pool.
        if (done) return;
        done = true;
        EnterFrameManager::releaseCall(early);
        EnterFrameManager::releaseCall(late);
    };
    // The pass goes in creation order. With middle running, late is still ahead and is dropped
    // when reached (before - 1), while early is behind and waits for the next pass (before - 2).
    const std::size_t before = EnterFrameManager::getInstance()->callCount();
    frame();
    EXPECT_EQ(log, (Log{"early", "middle"}));
    EXPECT_FALSE(pool().holds(late)) << "removed in the same pass";
    EXPECT_TRUE(pool().holds(early)) << "already passed: removed next frame";
    EXPECT_EQ(EnterFrameManager::getInstance()->callCount(), before - 1);
    frame();
    EXPECT_FALSE(pool().holds(early));
    EXPECT_EQ(EnterFrameManager::getInstance()->callCount(), before - 2);
}

TEST_F(FrameCallbacks, PausedMidFrameLaterOneIsSkippedInThatPass) {
    EnterFrameCallSystem* pauser = make("pauser");
    EnterFrameCallSystem* late = make("late");
    EnterFrameCallSystem* resumed = make("resumed", false);
    bool done = false;
    pauser->callBack = [&](float) {
        log.push_back("pauser");
        if (done) return;
        done = true;
        // Both changes hit callbacks still ahead in this pass, so they take effect in it: late is
        // skipped and resumed runs.
        late->pause();
        resumed->start();
    };
    frame();
    EXPECT_EQ(log, (Log{"pauser", "resumed"}));
    late->start();
    frame();
    EXPECT_EQ(log, (Log{"pauser", "resumed", "pauser", "late", "resumed"}));
}

TEST_F(FrameCallbacks, CallbackCreatedDuringThePassRunsInItWhenStarted) {
    EnterFrameCallSystem* creator = make("creator");
    bool done = false;
    creator->callBack = [&](float) {
        if (done) return;
        done = true;
        log.push_back("creator");
        // New callbacks join behind creator, so the running pass still reaches them; the paused
        // one is skipped.
        make("started now");
        make("left paused", false);
    };
    frame();
    EXPECT_EQ(log, (Log{"creator", "started now"}));
}

TEST_F(FrameCallbacks, ReleasedCallbackIsReusedOnlyAfterTheManagerRemovedIt) {
    EnterFrameCallSystem* old = make("old");
    EnterFrameManager::releaseCall(old);
    EnterFrameCallSystem* fresh = make("fresh", false);
    // Until a frame removes it, old is still in use, so createCall must hand out another object.
    EXPECT_NE(fresh, old);
    frame();
    EXPECT_FALSE(pool().holds(old));
#ifndef GAME_CHUNKS_POISON
    // Kept by the pool, it waits clean (under the address checker it is gone).
    EXPECT_FALSE(old->m_isFree);
    EXPECT_TRUE(old->m_isPause);
    EXPECT_FALSE(old->callBack);
#endif
    // The oldest free pool object is handed out next; it comes back paused and clean.
    EnterFrameCallSystem* again = EnterFrameManager::createCall();
    // Not created through make(), so it is added here for TearDown to release. If it is the same
    // object as old, it is listed twice, and m_isFree stops the second release.
    made_.push_back(again);
    EXPECT_TRUE(pool().holds(again));
    EXPECT_TRUE(again->m_isPause);
    EXPECT_FALSE(again->isForceRun());
}

TEST_F(FrameCallbacks, ReleasingACallbackAlreadyBackInThePoolStops) {
    EnterFrameCallSystem* call = make("call");
    EnterFrameManager::releaseCall(call);
    frame();
    ASSERT_FALSE(pool().holds(call));
    // Under the address checker the call is gone: the release's read of it is what stops.
#ifdef GAME_CHUNKS_POISON
    EXPECT_DEATH(EnterFrameManager::releaseCall(call), "heap-use-after-free");
#else
    // The death check runs the release in a child process, so the manager here is untouched and
    // TearDown can still use it.
    EXPECT_DEATH(EnterFrameManager::releaseCall(call), "isFreeState == false");
#endif
}

}  // namespace
