/*
 * Keeps per-frame updates and interval timers as entries that are first marked dead and later
 * erased by purge, so that callbacks can schedule and unschedule while update walks the lists.
 * Outside a frame each change purges at once; inside one, the outermost update purges at its end.
 * The keys of pausedByTarget_ also record which targets have something scheduled. The mutex guards
 * only the function queue, so the other calls belong on one thread.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace cocos2d {
namespace {
// Frame times summed in floating point land a hair short of an exact interval.
constexpr double kDueSlack = 1e-5;
}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

bool Scheduler::hasAnything(void* target) const {
    return pausedByTarget_.count(target) != 0;
}

// A target already known keeps its paused state, whatever a later schedule call passes.
void Scheduler::noteScheduled(void* target, bool paused, bool hadAnything) {
    if (!hadAnything) pausedByTarget_[target] = paused;
}

// Counts live entries only, pending ones included. Once the key is gone, the next schedule sets
// the paused state afresh.
void Scheduler::forgetTargetIfIdle(void* target) {
    bool updating = false;
    forEachUpdate([&](const UpdateEntry& e) { updating = updating || (e.target == target && !e.dead); });
    if (updating) return;
    for (const auto& t : timers_)
        if (t->target == target && !t->dead) return;
    pausedByTarget_.erase(target);
}

void Scheduler::scheduleUpdateFunction(const std::function<void(float)>& callback, void* target, int priority,
                                       bool paused) {
    if (!target || !callback) return;
    const bool hadAnything = hasAnything(target);
    bool same = false;
    // A target has at most one live update. The same priority keeps the old entry and its
    // callback; another priority kills it, and a new entry takes its place.
    forEachUpdate([&](UpdateEntry& e) {
        if (e.target != target || e.dead) return;
        if (e.priority == priority)
            same = true;
        else
            e.dead = true;
    });
    if (same) return;
    auto entry = std::make_shared<UpdateEntry>();
    entry->callback = callback;
    entry->target = target;
    entry->priority = priority;
    pendingUpdates_.push_back(std::move(entry));
    noteScheduled(target, paused, hadAnything);
    if (!updating_) purge();
}

void Scheduler::unscheduleUpdate(void* target) {
    if (!target) return;
    forEachUpdate([&](UpdateEntry& e) { e.dead = e.dead || e.target == target; });
    forgetTargetIfIdle(target);
    if (!updating_) purge();
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         bool paused, const std::string& key) {
    schedule(callback, target, interval, CC_REPEAT_FOREVER, 0.0f, paused, key);
}

// Replacing a key appends a new entry, so the timer also moves to the end of the firing order.
// Negative intervals and delays count as 0, and an interval of 0 means every frame.
void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
    if (!target || !callback) return;
    const bool hadAnything = hasAnything(target);
    for (auto& t : timers_)
        if (t->target == target && t->key == key) t->dead = true;
    auto timer = std::make_shared<TimerEntry>();
    timer->callback = callback;
    timer->target = target;
    timer->key = key;
    timer->interval = interval > 0 ? interval : 0;
    timer->delay = delay > 0 ? delay : 0;
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0;
    timers_.push_back(timer);
    noteScheduled(target, paused, hadAnything);
    if (!updating_) purge();
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (auto& t : timers_)
        if (t->target == target && t->key == key) t->dead = true;
    forgetTargetIfIdle(target);
    if (!updating_) purge();
}

// Targets are raw pointers that are not retained, so a target has to be unscheduled before it is
// destroyed.
void Scheduler::unscheduleAllForTarget(void* target) {
    forEachUpdate([&](UpdateEntry& e) { e.dead = e.dead || e.target == target; });
    for (auto& t : timers_)
        if (t->target == target) t->dead = true;
    pausedByTarget_.erase(target);
    if (!updating_) purge();
}

void Scheduler::unscheduleAll() {
    forEachUpdate([](UpdateEntry& e) { e.dead = true; });
    for (auto& t : timers_) t->dead = true;
    pausedByTarget_.clear();
    if (!updating_) purge();
}

bool Scheduler::isScheduled(const std::string& key, void* target) {
    for (const auto& t : timers_)
        if (t->target == target && t->key == key && !t->dead) return true;
    return false;
}

bool Scheduler::isUpdateScheduled(void* target) {
    bool scheduled = false;
    forEachUpdate([&](const UpdateEntry& e) { scheduled = scheduled || (e.target == target && !e.dead); });
    return scheduled;
}

// Has no effect on a target with nothing scheduled, and is not remembered for it.
void Scheduler::pauseTarget(void* target) {
    auto it = pausedByTarget_.find(target);
    if (it != pausedByTarget_.end()) it->second = true;
}

void Scheduler::resumeTarget(void* target) {
    auto it = pausedByTarget_.find(target);
    if (it != pausedByTarget_.end()) it->second = false;
}

bool Scheduler::isTargetPaused(void* target) {
    auto it = pausedByTarget_.find(target);
    return it != pausedByTarget_.end() && it->second;
}

void Scheduler::performFunctionInCocosThread(const std::function<void()>& fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(functionsMutex_);
    functions_.push_back(fn);
}

void Scheduler::removeAllFunctionsToBePerformedInCocosThread() {
    std::lock_guard<std::mutex> lock(functionsMutex_);
    functions_.clear();
}

// Catches up on missed intervals: with an interval of 0.1, a frame of 0.35 fires three times,
// passing 0.1 each time, and carries 0.05 over. The first call after a delay is passed the delay
// instead.
void Scheduler::runTimer(TimerEntry& t, float dt) {
    t.elapsed += dt;
    bool firedThisFrame = false;
    // Tested before each call, since the previous one may have unscheduled or paused the target.
    while (!t.dead && !isTargetPaused(t.target)) {
        double due = t.waitingForDelay ? t.delay : t.interval;
        if (due <= 0) {
            // Every frame: once, covering the time since the last call.
            if (firedThisFrame) break;
            due = t.elapsed;
        }
        if (t.elapsed + kDueSlack < due) break;
        // The slack can let a call fire slightly early, which would leave a negative remainder.
        t.elapsed = std::max(0.0, t.elapsed - due);
        t.waitingForDelay = false;
        firedThisFrame = true;
        ++t.timesFired;
        // A repeat of 2 makes the third call the last, and a repeat of 0 the first.
        const bool last = t.repeat != CC_REPEAT_FOREVER && t.timesFired > t.repeat;
        if (last) {
            // Gone before its last call, so that the callback may schedule the key anew.
            t.dead = true;
            forgetTargetIfIdle(t.target);
        }
        // A call that schedules the key again only marks this entry: it lives until the purge.
        t.callback(static_cast<float>(due));
    }
}

void Scheduler::update(float dt) {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(functionsMutex_);
        // Taken out under the lock but run without it, so a function can queue another one without
        // deadlock; that one waits for the next frame.
        functions.swap(functions_);
    }
    // In an outermost update, updating_ is still false here, so a timer or update scheduled by
    // these functions takes part in this same frame.
    for (auto& fn : functions) fn();

    // A callback may call update again. The inner call then leaves the flag set and does not
    // purge, which would shift the entries under the outer walk.
    const bool wasUpdating = updating_;
    updating_ = true;
    // Walked in place: while updating_, entries are only marked dead, updates scheduled wait in
    // pendingUpdates_ and timers are appended past the ones this frame runs, so every index
    // holds the entry it held when the walk began.
    for (size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& e = *updates_[i];
        if (e.dead || isTargetPaused(e.target)) continue;
        e.callback(dt);
    }
    // Fixed before the walk, so that timers appended by callbacks start with the next frame.
    const size_t timersDue = timers_.size();
    for (size_t i = 0; i < timersDue; ++i) {
        TimerEntry& t = *timers_[i];
        if (t.dead || isTargetPaused(t.target)) continue;
        runTimer(t, dt);
    }
    updating_ = wasUpdating;
    if (!updating_) purge();
}

// Must not run during a walk, as it destroys entries and moves indexes. Entries scheduled and
// unscheduled within the same frame are dropped without ever joining updates_.
void Scheduler::purge() {
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& e) { return e->dead; }),
                   updates_.end());
    for (auto& entry : pendingUpdates_) {
        if (entry->dead) continue;
        // After every entry of the same priority: equal priorities run in scheduling order.
        auto pos = std::upper_bound(updates_.begin(), updates_.end(), entry->priority,
                                    [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
        // With priorities 0, 0, 5 in the list, a new 0 goes in just before the 5.
        updates_.insert(pos, std::move(entry));
    }
    pendingUpdates_.clear();
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->dead; }),
                  timers_.end());
}

}  // namespace cocos2d
