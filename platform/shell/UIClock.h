#pragma once
#include <functional>
#include <memory>

// The one clock of the shell's views: animations, timers and the splash read it. The run loop
// moves it with the wall clock each frame; tests drive it by hand. Work scheduled on it runs on
// the main thread when the clock passes its time, earliest first (ties in scheduling order).
class UIClock {
public:
    static double now();
    // Moves the clock forward by `seconds`, running what falls due on the way, each at its time.
    static void advance(double seconds);
    // The run loop's frame: follows the wall clock unless a test has taken the clock over.
    static void tick();
    static void setManual(bool manual);

    // Runs `work` at now() + delay; the returned id cancels it.
    static long long schedule(double delay, std::function<void()> work);
    static void cancel(long long id);
    static int pending();
    // Drops everything scheduled and sets the clock to 0 (tests).
    static void reset();
};
