#pragma once
#include <chrono>

// How long a run's step waits for what it asked. The wait is given as a number of frames of
// game time and is over only once the game clock and the wall clock have both run that long:
// the game's own timers and animations keep game time, while an answer from the server,
// another process, keeps wall time, and a loaded machine slows either side. Only the frames
// that tick() counts run the wait: a step held through a re-login, or a wait for the game's
// midnight, does not. Main thread only.
class StepDeadline {
public:
    // From now, for `frames` frames at the director's frame interval.
    void start(int frames);
    // On each frame that counts toward the wait, before passed().
    void tick();
    // Both clocks have run the span out by the last frame ticked. False before the first start().
    bool passed() const;
    // The span in seconds.
    double seconds() const { return m_seconds; }

private:
    struct Clocks {
        unsigned frame;
        double game;
        std::chrono::steady_clock::time_point wall;
    };
    static Clocks now();

    double m_seconds = 0;
    Clocks m_start{};
    Clocks m_last{};
    bool m_started = false;
};
