/*
 * Checks when the scheduler calls per-frame updates, timers and functions queued from other
 * threads. The tests register targets with the director's scheduler, advance it by whole frames or
 * by mainLoop with a chosen time step, and compare the recorded calls with an expected list. Time
 * comes from the step passed in, so nothing waits for a real clock. Several tests change the
 * schedule from inside a callback to pin down what still counts for the current frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <thread>

#include "EngineFixture.h"
#include "engine/Scheduler.h"

using namespace cocos2d;

namespace {

class SchedulerTest : public EngineTest {
protected:
    Scheduler* scheduler() { return director()->getScheduler(); }
};

// Appends its id to a shared list on each update.
struct Updater {
    Updater(std::vector<int>* order, int id) : order_(order), id_(id) {}
    void update(float) { order_->push_back(id_); }
    // Not owned: the list must outlive the time this updater stays scheduled.
    std::vector<int>* order_;
    int id_;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenSchedulingOrderWithTheTwoLowestFirst) {
    std::vector<int> order;
    Updater late(&order, 1), zeroA(&order, 2), negative(&order, 3), zeroB(&order, 4), second(&order, 5),
        first(&order, 6), big(&order, 7);
    scheduler()->scheduleUpdate(&late, 100, false);
    scheduler()->scheduleUpdate(&zeroA, 0, false);
    scheduler()->scheduleUpdate(&negative, -100, false);
    scheduler()->scheduleUpdate(&zeroB, 0, false);
    // Registered before the INT_MIN one below, so the order 6, 5 can only come from the
    // priorities.
    scheduler()->scheduleUpdate(&second, INT_MIN + 1, false);
    scheduler()->scheduleUpdate(&first, INT_MIN, false);
    scheduler()->scheduleUpdate(&big, INT_MAX, false);
    frames(1);
    // By priority: INT_MIN (6), INT_MIN + 1 (5), -100 (3), the two zeros in the order they were
    // scheduled (2, 4), 100 (1) and INT_MAX (7).
    EXPECT_EQ(order, (std::vector<int>{6, 5, 3, 2, 4, 1, 7}));

    order.clear();
    scheduler()->scheduleUpdate(&zeroA, 0, false);  // again, same priority: unchanged
    scheduler()->unscheduleUpdate(&negative);
    frames(1);
    // Had the repeated call moved zeroA to the back of its priority, 4 would stand before 2.
    EXPECT_EQ(order, (std::vector<int>{6, 5, 2, 4, 1, 7}));
}

TEST_F(SchedulerTest, PausedTargetMissesFramesAndResumes) {
    std::vector<int> order;
    Updater a(&order, 1), b(&order, 2);
    scheduler()->scheduleUpdate(&a, 0, false);
    scheduler()->scheduleUpdate(&b, 0, true);  // scheduled paused
    int ticks = 0;
    // The same target now has an update and a timer, so pausing it must stop both. An interval of
    // 0 fires on each frame.
    scheduler()->schedule([&](float) { ++ticks; }, &a, 0.0f, false, "tick");
    EXPECT_TRUE(scheduler()->isTargetPaused(&b));
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1}));

    scheduler()->pauseTarget(&a);
    scheduler()->resumeTarget(&b);
    frames(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(ticks, 1);
    scheduler()->resumeTarget(&a);
    frames(1);
    // After resuming, a runs before b again, so the pause did not cost it its place. The missed
    // frames are not made up: ticks goes from 1 to 2.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2, 1, 2}));
    EXPECT_EQ(ticks, 2);
}

struct TimerCase {
    const char* name;
    float interval;
    // Counts the calls after the first, so 2 means three calls and 0 means one.
    unsigned int repeat;
    // When above 0 it sets the time of the first call, and the interval counts from there: delay
    // 1.0, interval 0.4 and repeat 2 fire at frames 10, 14 and 18. With no delay the first call
    // comes after one interval.
    float delay;
    std::vector<int> firingFrames;  // 1-based frame numbers within the first 20 at 1/10 s
};

class TimerFrames : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerFrames, FiresAtTheFramesItsTimesGive) {
    const TimerCase& c = GetParam();
    std::vector<int> fired;
    int frame = 0;
    // Its value is unused: the address alone identifies the timer's owner.
    int target = 0;
    scheduler()->schedule([&](float) { fired.push_back(frame); }, &target, c.interval, c.repeat, c.delay,
                          false, "t");
    // The loop must count in the outer variable, because the callback reads it by reference to
    // note the current frame.
    for (frame = 1; frame <= 20; ++frame) director()->mainLoop(0.1f);
    EXPECT_EQ(fired, c.firingFrames);
}

// GoogleTest accepts only letters, digits and underscores in these names. The last case never
// fires because 20 frames of 0.1 s reach only 2 s.
INSTANTIATE_TEST_SUITE_P(
    Scheduler, TimerFrames,
    ::testing::Values(TimerCase{"every_half_second", 0.5f, CC_REPEAT_FOREVER, 0.0f, {5, 10, 15, 20}},
                      TimerCase{"every_frame", 0.0f, CC_REPEAT_FOREVER, 0.0f, {1,  2,  3,  4,  5,  6,  7,
                                                                               8,  9,  10, 11, 12, 13, 14,
                                                                               15, 16, 17, 18, 19, 20}},
                      TimerCase{"three_times_in_all", 0.3f, 2, 0.0f, {3, 6, 9}},
                      TimerCase{"once_after_delay", 0.0f, 0, 0.7f, {7}},
                      TimerCase{"delay_then_interval", 0.4f, 2, 1.0f, {10, 14, 18}},
                      TimerCase{"interval_longer_than_run", 2.5f, CC_REPEAT_FOREVER, 0.0f, {}}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, LongFrameCatchesUpAndCallbackGetsItsInterval) {
    int target = 0;
    std::vector<float> got;
    scheduler()->schedule([&](float dt) { got.push_back(dt); }, &target, 0.25f, false, "t");
    director()->mainLoop(1.0f);
    // One second holds four intervals of 0.25 s, and each call gets the interval, not the length
    // of the frame. Both values are exact in binary, so comparing for equality works.
    EXPECT_EQ(got, (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
}

TEST_F(SchedulerTest, ScheduledDuringAFrameStartsNextFrameAndUnscheduledIsNotCalledAgain) {
    int target = 0, other = 0;
    int laterCalls = 0, victimCalls = 0;
    // Scheduled before "victim", so in the first frame it runs first and removes a timer that was
    // still due in that frame. With repeat 0 and no delay it runs once.
    scheduler()->schedule(
        [&](float) {
            scheduler()->schedule([&](float) { ++laterCalls; }, &other, 0.0f, false, "later");
            scheduler()->unschedule("victim", &target);
        },
        &target, 0.0f, 0, 0.0f, false, "once");
    scheduler()->schedule([&](float) { ++victimCalls; }, &target, 0.0f, false, "victim");
    frames(1);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_FALSE(scheduler()->isScheduled("once", &target));
    frames(2);
    EXPECT_EQ(laterCalls, 2);
    EXPECT_EQ(victimCalls, 0);
}

TEST_F(SchedulerTest, FunctionQueuedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
    std::vector<std::string> order;
    std::vector<int> updates;
    Updater first(&updates, 1);
    // INT_MIN is the earliest priority, so a queued function that comes before this one comes
    // before the updates as a whole. `first` only identifies the target; its own update is not
    // called.
    scheduler()->scheduleUpdateFunction([&](float) { order.push_back("update"); }, &first, INT_MIN, false);
    std::atomic<int> queued{0};
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            // i is captured by value because the loop has moved on, and ended, by the time the
            // function runs. The functions run on the main thread after the join, so order and
            // ranOn need no lock.
            scheduler()->performFunctionInCocosThread([&, i] {
                ranOn = std::this_thread::get_id();
                if (i == 0 || i == 99) order.push_back("fn" + std::to_string(i));
            });
            ++queued;
        }
    });
    worker.join();
    ASSERT_EQ(queued.load(), 100);
    EXPECT_TRUE(order.empty());
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"fn0", "fn99", "update"}));
    EXPECT_EQ(ranOn, mainThread);
    frames(1);
    // Three entries from the first frame plus one new "update".
    EXPECT_EQ(order.size(), 4u);  // ran once only
}

// Updater 2 of three (priorities -10, 0, 10) changes the update list from its first update.
struct UpdateListChange {
    const char* name;
    std::function<void(Scheduler* s, std::vector<Updater>& u)> change;
    // secondFrame holds four ids exactly when the change leaves 4 scheduled, and the test uses
    // that length to check isUpdateScheduled.
    std::vector<int> firstFrame, secondFrame;
};

TEST_F(SchedulerTest, UpdateListChangedDuringTheFrameTakesEffectAsItSays) {
    // Rescheduling with another priority counts as a new entry that starts in the next frame.
    // Moving 3 to the front therefore costs it the current frame, giving 1, 2 and then 3, 1, 2.
    // Updater 2 has already run when it moves itself, so it loses nothing.
    const std::vector<UpdateListChange> cases = {
        {"unschedules 3, not run yet", [](Scheduler* s, std::vector<Updater>& u) { s->unscheduleUpdate(&u[3]); },
         {1, 2}, {1, 2}},
        {"unschedules 1, run already", [](Scheduler* s, std::vector<Updater>& u) { s->unscheduleUpdate(&u[1]); },
         {1, 2, 3}, {2, 3}},
        {"schedules 4 before everyone", [](Scheduler* s, std::vector<Updater>& u) { s->scheduleUpdate(&u[4], -20, false); },
         {1, 2, 3}, {4, 1, 2, 3}},
        {"schedules 4 beside 3", [](Scheduler* s, std::vector<Updater>& u) { s->scheduleUpdate(&u[4], 10, false); },
         {1, 2, 3}, {1, 2, 3, 4}},
        {"schedules 4 and unschedules it",
         [](Scheduler* s, std::vector<Updater>& u) {
             s->scheduleUpdate(&u[4], -20, false);
             s->unscheduleUpdate(&u[4]);
         },
         {1, 2, 3}, {1, 2, 3}},
        {"moves itself last", [](Scheduler* s, std::vector<Updater>& u) { s->scheduleUpdate(&u[2], 20, false); },
         {1, 2, 3}, {1, 3, 2}},
        {"moves 3 first", [](Scheduler* s, std::vector<Updater>& u) { s->scheduleUpdate(&u[3], -20, false); },
         {1, 2}, {3, 1, 2}},
        {"unschedules all", [](Scheduler* s, std::vector<Updater>&) { s->unscheduleAll(); }, {1, 2}, {}},
    };
    for (const UpdateListChange& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> order;
        std::vector<Updater> u;
        // All elements are in place before the first one is scheduled, because the scheduler is
        // given their addresses and a growing vector would move them. u[0] only makes the ids
        // match the indexes.
        for (int id = 0; id <= 4; ++id) u.emplace_back(&order, id);
        bool changed = false;
        scheduler()->scheduleUpdate(&u[1], -10, false);
        scheduler()->scheduleUpdateFunction(
            [&](float dt) {
                u[2].update(dt);
                // The change is made in the first frame only; later calls just note the id.
                if (changed) return;
                changed = true;
                c.change(scheduler(), u);
                // What it scheduled counts as scheduled at once, though it runs from the next frame.
                EXPECT_EQ(scheduler()->isUpdateScheduled(&u[4]), c.secondFrame.size() == 4);
            },
            &u[2], 0, false);
        scheduler()->scheduleUpdate(&u[3], 10, false);
        frames(1);
        EXPECT_EQ(order, c.firstFrame);
        order.clear();
        frames(1);
        EXPECT_EQ(order, c.secondFrame);
        // u ends with this round while the scheduler goes on to the next case, so no address of it
        // may stay registered.
        for (Updater& each : u) scheduler()->unscheduleUpdate(&each);
    }
}

}  // namespace
