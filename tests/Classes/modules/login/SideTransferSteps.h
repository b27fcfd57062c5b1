#pragma once
#include <chrono>
#include <thread>

#include "modules/login/SideTransfers.h"

namespace side_steps {

// Runs `step` (a frame, or one step of the side transfers) with 2 ms of real time after each,
// until `done`; the number of steps run, -1 when `done` did not come within `seconds`.
template <class Step, class Done>
int stepsUntil(Step step, Done done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int steps = 0;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return -1;
        step();
        ++steps;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return steps;
}

// Steps until `held` (the service has taken the request and holds it), then `count` steps
// more; true when each of those came back with `ended` still false. The service holds the
// request until the transfer's limit, which the caller puts far beyond these steps: a step
// that held its caller until the transfer ended would never come back with it under way. No
// time is measured; `seconds` is only the bound on the service taking the request.
template <class Step, class Held, class Ended>
bool stepsGoOnWhileHeld(Step step, Held held, Ended ended, double seconds, int count = 50) {
    if (stepsUntil(step, held, seconds) == -1) return false;
    for (int i = 0; i < count; ++i) {
        step();
        if (ended()) return false;
    }
    return true;
}

// Until every side transfer has been handed to its callback.
template <class Step>
int stepsUntilSettled(Step step, double seconds) {
    return stepsUntil(step, [] { return fightNS::SideTransfers::pending() == 0; }, seconds);
}

}  // namespace side_steps
