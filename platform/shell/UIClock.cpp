#include "shell/UIClock.h"

#include <chrono>
#include <map>
#include <utility>

namespace {

struct Clock {
    double now = 0;
    bool manual = false;
    bool started = false;
    std::chrono::steady_clock::time_point last;
    long long nextId = 1;
    // (due time, id) keeps the order of equal times as they were scheduled.
    std::map<std::pair<double, long long>, std::function<void()>> due;
};
// Never destroyed: a timer's work may hold an object whose end cancels other timers, even
// while the process exits.
Clock& shellClock() {
    static Clock* c = new Clock();
    return *c;
}

void runUntil(double end) {
    Clock& c = shellClock();
    while (!c.due.empty() && c.due.begin()->first.first <= end) {
        auto first = c.due.begin();
        if (first->first.first > c.now) c.now = first->first.first;
        std::function<void()> work = std::move(first->second);
        c.due.erase(first);
        work();
    }
    if (end > c.now) c.now = end;
}

}  // namespace

double UIClock::now() { return shellClock().now; }
void UIClock::advance(double seconds) { runUntil(shellClock().now + seconds); }

void UIClock::tick() {
    Clock& c = shellClock();
    if (c.manual) return;
    const auto t = std::chrono::steady_clock::now();
    if (!c.started) {
        c.started = true;
        c.last = t;
    }
    const double step = std::chrono::duration<double>(t - c.last).count();
    c.last = t;
    runUntil(c.now + step);
}

void UIClock::setManual(bool manual) { shellClock().manual = manual; }

long long UIClock::schedule(double delay, std::function<void()> work) {
    Clock& c = shellClock();
    const long long id = c.nextId++;
    c.due.emplace(std::make_pair(c.now + (delay > 0 ? delay : 0), id), std::move(work));
    return id;
}

void UIClock::cancel(long long id) {
    auto& due = shellClock().due;
    for (auto it = due.begin(); it != due.end(); ++it)
        if (it->first.second == id) {
            due.erase(it);
            return;
        }
}

int UIClock::pending() { return static_cast<int>(shellClock().due.size()); }

void UIClock::reset() {
    Clock& c = shellClock();
    // Ending a work may cancel or schedule timers: the list is emptied before any work ends.
    auto ended = std::move(c.due);
    c.due.clear();
    ended.clear();
    c.now = 0;
    c.started = false;
}
