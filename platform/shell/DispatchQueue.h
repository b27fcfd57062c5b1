#pragma once
#include <functional>

// The system's shared worker queue: each piece of work runs on a worker thread of its own, so
// several may block at once. Results go back to the main thread through
// UIApplication::dispatchMain. Workers still running at exit are waited for.
class DispatchQueue {
public:
    static void global(std::function<void()> work);
    // Blocks until every queued piece of work has finished (tests and shutdown).
    static void waitIdle();
    // How many pieces are queued or running.
    static int pending();
};
