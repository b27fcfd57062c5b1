#pragma once
#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

// Repeat count meaning "until unscheduled".
#define CC_REPEAT_FOREVER (UINT_MAX - 1)

namespace cocos2d {

// Runs per-frame work on the main thread. Each frame, update(dt):
//   1. runs the functions queued by performFunctionInCocosThread, in queue order;
//   2. calls every scheduled update, lower priority first, equal priorities in the order they
//      were scheduled (INT_MIN and INT_MIN + 1 therefore come before every other update);
//   3. fires the interval callbacks that fall due, in the order they were scheduled.
// Work scheduled during a frame starts with the next frame; work unscheduled during a frame
// is not called again in it. Pausing a target stops its updates and callbacks (and the time
// they count) until it is resumed.
class Scheduler : public Ref {
public:
    static const int PRIORITY_SYSTEM = INT_MIN;
    static const int PRIORITY_NON_SYSTEM_MIN = INT_MIN + 1;

    Scheduler();
    ~Scheduler() override;

    // Calls target->update(float) every frame. Scheduling a target again with the same priority
    // changes nothing; with another priority it moves the target.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdateFunction([target](float dt) { target->update(dt); }, static_cast<void*>(target),
                               priority, paused);
    }
    void scheduleUpdateFunction(const std::function<void(float)>& callback, void* target, int priority,
                                bool paused);
    void unscheduleUpdate(void* target);

    // `callback` gets the time it covers (the interval, or the frame time when interval is 0).
    // It first fires `delay` seconds after scheduling when delay > 0, else after one interval,
    // and runs repeat + 1 times in all (CC_REPEAT_FOREVER: until unscheduled). Scheduling the
    // same key and target again replaces the callback and restarts its count.
    void schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void schedule(const std::function<void(float)>& callback, void* target, float interval,
                  unsigned int repeat, float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, void* target);
    // Interval callbacks and the update of `target`.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, void* target);
    bool isUpdateScheduled(void* target);

    // The paused state belongs to a target while it has anything scheduled; the `paused`
    // argument of the first schedule of a target sets it.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target);

    // May be called from any thread; `fn` runs on the main thread at the start of the next frame.
    void performFunctionInCocosThread(const std::function<void()>& fn);
    void removeAllFunctionsToBePerformedInCocosThread();

    void update(float dt);

private:
    struct UpdateEntry {
        std::function<void(float)> callback;
        void* target = nullptr;
        int priority = 0;
        bool dead = false;
    };
    struct TimerEntry {
        std::function<void(float)> callback;
        void* target = nullptr;
        std::string key;
        double interval = 0;
        double delay = 0;
        unsigned int repeat = 0;
        unsigned int timesFired = 0;
        double elapsed = 0;
        bool waitingForDelay = false;
        bool dead = false;
    };

    bool hasAnything(void* target) const;
    void noteScheduled(void* target, bool paused, bool hadAnything);
    void forgetTargetIfIdle(void* target);
    void runTimer(TimerEntry& timer, float dt);
    void purge();

    // Calls f on every update entry, those waiting to join the list included.
    template <class F>
    void forEachUpdate(F f) const {
        for (const auto& e : updates_) f(*e);
        for (const auto& e : pendingUpdates_) f(*e);
    }

    std::vector<std::shared_ptr<UpdateEntry>> updates_;  // sorted by priority, then arrival
    // Scheduled while a frame walks updates_ in place; they join it once the walk is over.
    std::vector<std::shared_ptr<UpdateEntry>> pendingUpdates_;
    std::vector<std::shared_ptr<TimerEntry>> timers_;    // in arrival order
    std::unordered_map<void*, bool> pausedByTarget_;     // targets with anything scheduled
    bool updating_ = false;

    std::mutex functionsMutex_;
    std::vector<std::function<void()>> functions_;
};

}  // namespace cocos2d
