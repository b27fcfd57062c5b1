// Event dispatch and per-frame callbacks.
//
// The yardstick of a dispatch is the same listener objects and the same member function called
// directly through a vector of pointers. Both run in the same benchmark, in alternating blocks,
// so that a busy machine slows them alike; the counters give each side per pass and their
// ratio. The member function is kept out of line so that both sides pay for a real call: what
// is left between them is the cost of the dispatcher.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"

namespace {

using Clock = std::chrono::steady_clock;

class Listener {
public:
    __attribute__((noinline)) void onEvent(TEvent* event) { total += *static_cast<int*>(event->data); }
    long total = 0;
};

const int kKey = 904;

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Manual time is the dispatch side of one block (`repeat` dispatches).
void DispatchAgainstDirect(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Small lists are repeated so that one block is long enough to time.
    const int repeat = std::max(1, 1000 / n);
    std::vector<std::unique_ptr<Listener>> owned;
    std::vector<Listener*> listeners;
    for (int i = 0; i < n; ++i) owned.push_back(std::make_unique<Listener>());
    for (auto& l : owned) listeners.push_back(l.get());

    TEventDispathcher* dispatcher = TEventManager::createEventDsipathcer();
    for (Listener* l : listeners) {
        TEventHandle<Listener> handle(l, &Listener::onEvent);
        dispatcher->addEventListener(kKey, handle);
    }
    int payload = 1;
    TEvent event(dispatcher, &payload);
    event.setType(kKey);

    double dispatchTime = 0;
    double directTime = 0;
    bool dispatchFirst = true;
    for (auto _ : state) {
        // The order alternates so that neither side always finds the caches warmed by the other.
        double dispatchBlock = 0;
        for (int side = 0; side < 2; ++side) {
            const Clock::time_point start = Clock::now();
            if ((side == 0) == dispatchFirst) {
                for (int r = 0; r < repeat; ++r) dispatcher->dispatchEventWith(kKey, &payload, false);
                benchmark::ClobberMemory();
                dispatchBlock = seconds(start, Clock::now());
            } else {
                for (int r = 0; r < repeat; ++r) {
                    for (Listener* l : listeners) l->onEvent(&event);
                }
                benchmark::ClobberMemory();
                directTime += seconds(start, Clock::now());
            }
        }
        dispatchFirst = !dispatchFirst;
        dispatchTime += dispatchBlock;
        state.SetIterationTime(dispatchBlock);
    }
    const double passes = static_cast<double>(state.iterations()) * repeat;
    state.counters["dispatch_ns"] = dispatchTime * 1e9 / passes;
    state.counters["direct_ns"] = directTime * 1e9 / passes;
    state.counters["ratio"] = dispatchTime / directTime;
    state.SetItemsProcessed(state.iterations() * n);
    TEventManager::releaseEventDsipathcer(dispatcher);
    TEventManager::getInstance()->update(0);
}
BENCHMARK(DispatchAgainstDirect)->Arg(1)->Arg(10)->Arg(1000)->UseManualTime();

// One frame of the per-frame manager with 1,000 running callbacks.
void FrameCallbacks(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    long total = 0;
    std::vector<EnterFrameCallSystem*> calls;
    for (int i = 0; i < n; ++i) {
        EnterFrameCallSystem* call = EnterFrameManager::createCall();
        call->callBack = [&total](float) { ++total; };
        call->start();
        calls.push_back(call);
    }
    EnterFrameManager* manager = EnterFrameManager::getInstance();
    for (auto _ : state) {
        manager->update(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * n);
    for (EnterFrameCallSystem* call : calls) EnterFrameManager::releaseCall(call);
    manager->update(0);
}
BENCHMARK(FrameCallbacks)->Arg(1000);

}  // namespace
