#pragma once
#include <chrono>
#include <functional>

// How long a run's step waits for what it asked. The wait is given as a number of frames of
// game time (each frame is one frame interval of it) and is over only once more frames than
// that were counted and the wall clock has run as long:
// the game's own timers and animations keep game time, while an answer from the server,
// another process, keeps wall time, and a loaded machine slows either side. Only the frames
// that tick() counts run the wait: a step held through a re-login, or a count-down the game
// shows of its own, does not. Main thread only.
class StepDeadline {
public:
    // What the clocks read: the director's frame count, and the wall clock.
    struct Reading {
        unsigned frame;
        std::chrono::steady_clock::time_point wall;
    };
    // Where the readings come from (null: the director and the steady clock), for tests.
    static void setClocks(std::function<Reading()> clocks);

    // From now, for `frames` frames at the director's frame interval.
    void start(int frames);
    // On each frame that counts toward the wait, before passed().
    void tick();
    // Both clocks have run the span out by the last frame ticked. False before the first start().
    bool passed() const;
    // The span in seconds.
    double seconds() const { return m_seconds; }

private:
    static Reading now();

    int m_frames = 0;
    double m_seconds = 0;
    int m_counted = 0;  // frames ticked since start()
    std::chrono::steady_clock::time_point m_wallStart{};
    Reading m_last{};
    bool m_started = false;
};
