#pragma once
// A hub's handling of one answer body against parsing the same body alone: each iteration parses
// the body twice, once handed to the hub under `id` and once only parsed, in alternating order,
// so a busy machine slows both sides alike. The iteration time is the handled side; the
// counters give each side in microseconds and their ratio. `between`, when given, runs after
// each iteration, untimed (a drain of what the handling left for later).

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "game/ServerTool.h"

template <class Message>
void handledAgainstParse(benchmark::State& state, int id, const std::string& body,
                         const std::function<void()>& between = {}) {
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    double handleTime = 0, parseTime = 0;
    bool handleFirst = true;
    for (auto _ : state) {
        double block = 0;
        for (int side = 0; side < 2; ++side) {
            Message a;
            const Clock::time_point start = Clock::now();
            a.ParseFromString(body);
            if ((side == 0) == handleFirst) {
                ServerTool::getInstance()->sendMsg(id, &a);
                block = seconds(start, Clock::now());
            } else {
                benchmark::DoNotOptimize(&a);
                parseTime += seconds(start, Clock::now());
            }
        }
        handleFirst = !handleFirst;
        handleTime += block;
        state.SetIterationTime(block);
        if (between) between();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["handle_us"] = handleTime * 1e6 / n;
    state.counters["parse_us"] = parseTime * 1e6 / n;
    state.counters["ratio"] = handleTime / parseTime;
}
