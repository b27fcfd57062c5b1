/*
 * Drives a time-out scheduler with a clock moved by hand, so due times can be checked to the
 * millisecond without waiting. A test schedules callbacks that append a name to a shared log,
 * moves the clock, runs one frame and compares the log, which shows what ran and in which order.
 * Scheduling returns an id, which cancelling and querying take. Further tests cover the id
 * sequence, the process-wide instance run by the frame manager, and a registry of entities kept by
 * the same class.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "comm/EnterFrameManager.h"
#include "framework/comm/FakeClock.h"
#include "game/TimeTickManager.h"

namespace {

using fightNS::TimeTickManager;
using Log = std::vector<std::string>;

// A manager of its own per test (fresh ids), on a clock the test moves by hand.
class TimeOuts : public ::testing::Test {
protected:
    std::function<void()> record(const std::string& name) {
        return [this, name]() { log.push_back(name); };
    }
    // The clock moves before the frame runs, so the frame sees the new time. A negative value
    // turns the clock back. Since 0 is passed to the update, due times must come from the clock.
    void frameAfter(int64_t ms) {
        clock.advance(ms);
        timers.onEnterFrameUpdate(0);
    }

    // Declared ahead of the manager, so it is constructed first and destroyed after it.
    FakeClock clock{1700000000000ull};
    TimeTickManager timers;
    Log log;
};

TEST_F(TimeOuts, FireOnceInTheFirstFrameStrictlyPastTheirDueTime) {
    timers.setTimeOut(100, record("t"), -1);
    frameAfter(0);
    frameAfter(100);
    EXPECT_TRUE(log.empty()) << "due time reached, not passed";
    frameAfter(1);
    EXPECT_EQ(log, (Log{"t"}));
    frameAfter(1000);
    EXPECT_EQ(log, (Log{"t"}));
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(TimeOuts, ZeroDelayRunsInTheNextFrameNotTheCurrentOne) {
    timers.setTimeOut(0, record("zero"), -1);
    timers.onEnterFrameUpdate(0);
    EXPECT_TRUE(log.empty());
    frameAfter(16);
    EXPECT_EQ(log, (Log{"zero"}));
}

// At 100 ms the delays of 50, 10 and 30 have all run out; sorting by due time would give second,
// third, first.
TEST_F(TimeOuts, TimeOutsDueTogetherRunInTheOrderTheyWereScheduled) {
    const int first = timers.setTimeOut(50, record("first"), -1);
    const int second = timers.setTimeOut(10, record("second"), -1);
    const int third = timers.setTimeOut(30, record("third"), -1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 3);
    frameAfter(100);
    EXPECT_EQ(log, (Log{"first", "second", "third"}));
}

TEST_F(TimeOuts, SchedulingAPendingIdAgainKeepsTheFirstOne) {
    const int id = timers.setTimeOut(100, record("old"), -1);
    // The id is still pending, so the new callback and its 10 ms delay are both dropped; otherwise
    // the frame at 50 ms would run it.
    EXPECT_EQ(timers.setTimeOut(10, record("new"), id), id);
    EXPECT_EQ(timers.pendingCount(), 1u);
    frameAfter(50);
    EXPECT_TRUE(log.empty()) << "the old due time holds";
    frameAfter(51);
    EXPECT_EQ(log, (Log{"old"}));
}

TEST_F(TimeOuts, CancelledTimeOutNeverRunsAndItsIdCanBeScheduledAgain) {
    const int id = timers.setTimeOut(100, record("cancelled"), -1);
    timers.clearTimeOut(id);
    timers.clearTimeOut(id);
    timers.clearTimeOut(-1);
    timers.clearTimeOut(12345);
    EXPECT_FALSE(timers.hasTimeOut(id));
    EXPECT_EQ(timers.pendingCount(), 0u);
    const int again = timers.setTimeOut(100, record("again"), id);
    EXPECT_NE(again, id) << "a new time-out under a new id";
    EXPECT_TRUE(timers.hasTimeOut(again));
    frameAfter(200);
    EXPECT_EQ(log, (Log{"again"}));
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(TimeOuts, CallbackCancellingALaterDueTimeOutStopsIt) {
    // Captured by reference, because the id is known only after the cancelling callback has been
    // scheduled.
    int victim = -1;
    timers.setTimeOut(10, [&]() {
        log.push_back("killer");
        timers.clearTimeOut(victim);
    }, -1);
    victim = timers.setTimeOut(10, record("victim"), -1);
    timers.setTimeOut(10, record("bystander"), -1);
    frameAfter(20);
    EXPECT_EQ(log, (Log{"killer", "bystander"}));
    EXPECT_EQ(timers.pendingCount(), 0u);
    EXPECT_FALSE(timers.hasTimeOut(victim));
}

TEST_F(TimeOuts, CallbackMaySchedulePendingDuringItsOwnRun) {
    int self = -1;
    int inner = -1;
    int soon = -1;
    self = timers.setTimeOut(10, [&]() {
        log.push_back("self");
        EXPECT_EQ(timers.setTimeOut(10, record("dup"), self), self) << "still pending while it runs";
        // Due 5 ms before the current time, so the frame already in progress picks it up, while
        // the next one is due 10 ms ahead and waits.
        inner = timers.setTimeOut(-5, record("overdue"), -1);
        soon = timers.setTimeOut(10, record("later"), -1);
        timers.clearTimeOut(self);
    }, -1);
    frameAfter(20);
    EXPECT_EQ(log, (Log{"self", "overdue"})) << "a negative delay is due in the same frame";
    EXPECT_FALSE(timers.hasTimeOut(inner));
    EXPECT_TRUE(timers.hasTimeOut(soon));
    frameAfter(20);
    EXPECT_EQ(log, (Log{"self", "overdue", "later"}));
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(TimeOuts, MovingTheClockShiftsWhenTheyFallDue) {
    timers.setTimeOut(1000, record("early"), -1);
    frameAfter(5000);
    EXPECT_EQ(log, (Log{"early"}));
    // Due times are absolute: with T as the start, this one is scheduled at T+5000 and due at
    // T+6000. The clock goes back to T+2000, then on to T+4000, and T+6001 runs it.
    timers.setTimeOut(1000, record("delayed"), -1);
    frameAfter(-3000);
    frameAfter(2000);
    EXPECT_EQ(log, (Log{"early"}));
    frameAfter(2001);
    EXPECT_EQ(log, (Log{"early", "delayed"}));
}

struct IdCase {
    int last;
    int next;
};

class TimerIds : public ::testing::TestWithParam<IdCase> {};

TEST_P(TimerIds, RunFromOneToIntMaxThenRestartAtTwo) {
    EXPECT_EQ(TimeTickManager::followingId(GetParam().last), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerIds,
                         ::testing::Values(IdCase{0, 1}, IdCase{1, 2}, IdCase{41, 42}, IdCase{INT_MAX - 1, INT_MAX},
                                           IdCase{INT_MAX, 2}));

TEST(TimeTickManagerSingleton, RunsItsTimeOutsFromThePerFrameCallbacks) {
    FakeClock clock(1700000000000ull);
    TimeTickManager* timers = TimeTickManager::getInstance();
    EXPECT_EQ(timers, TimeTickManager::getInstance());
    int runs = 0;
    // The instance outlives this test while the callback refers to a local, so the callback has to
    // run before the test returns.
    timers->setTimeOut(30, [&]() { ++runs; }, -1);
    EnterFrameManager::getInstance()->update(0);
    clock.advance(31);
    EnterFrameManager::getInstance()->update(0);
    EnterFrameManager::getInstance()->update(0);
    EXPECT_EQ(runs, 1);
}

TEST(DieFinishRegistry, RegistersAnEntityOnce) {
    FakeClock clock(0);
    TimeTickManager timers;
    // Made-up addresses serve as keys and must not be dereferenced.
    auto* first = reinterpret_cast<fightNS::Entity*>(0x1000);
    auto* second = reinterpret_cast<fightNS::Entity*>(0x2000);
    EXPECT_FALSE(timers.checkDieFinishInTimeOut(first));
    timers.addDieFinishInTimeOut(first);
    timers.addDieFinishInTimeOut(second);
    EXPECT_TRUE(timers.checkDieFinishInTimeOut(first));
    timers.delDieFinishInTimeOut(first);
    timers.delDieFinishInTimeOut(first);
    EXPECT_FALSE(timers.checkDieFinishInTimeOut(first));
    EXPECT_TRUE(timers.checkDieFinishInTimeOut(second));
    // A second registration ends the process on an assertion, so it is tried in a child process;
    // the pattern escapes the parentheses because it is a regular expression.
    EXPECT_DEATH(timers.addDieFinishInTimeOut(second), "checkDieFinishInTimeOut\\(e\\) == false");
}

}  // namespace
