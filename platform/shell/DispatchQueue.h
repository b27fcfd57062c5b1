#pragma once
#include <functional>

// The system's shared worker queue: each piece of work runs on a worker thread of its own, so
// several may block at once. Results go back to the main thread through
// UIApplication::dispatchMain. At exit the queue is shut down: work told to give up, and waited
// for only a bounded time, so a peer that never answers cannot hold the exit.
class DispatchQueue {
public:
    static void global(std::function<void()> work);
    // Blocks until every queued piece of work has finished (tests).
    static void waitIdle();
    // How many pieces are queued or running.
    static int pending();

    // Sets stopping() and waits at most `waitMs` for the running work; true when none is left.
    // Work that outlives the wait finds the pool still there (it is never freed).
    static bool shutDown(long waitMs);
    // Whether the queue is shutting down: blocking work (a transfer's progress callback) polls
    // it and gives up.
    static bool stopping();
    // Clears stopping() (tests that shut down and go on).
    static void resume();
};
