#pragma once
#include <chrono>
#include <functional>
#include <string>

// Watches the work of each frame of the client's loop: a frame that takes longer than its limit
// gets one line on stderr naming what the client was doing (`describe`), and the longest frame
// and the count over the limit are kept for the run's last lines.
class FrameWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameWatch(double limitSeconds = 0.1, std::function<std::string()> describe = {});

    // The work of frame `frame` took `seconds`.
    void add(long frame, double seconds);

    long overLimit() const { return overLimit_; }
    double longest() const { return longest_; }
    long longestFrame() const { return longestFrame_; }
    const std::string& longestWhat() const { return longestWhat_; }
    // "longest frame 12 ms (frame 40, ...), 0 frames over 100 ms"
    std::string summary() const;

    // The scene, the top layer of the running scene and the transfers under way, for the lines.
    static std::string clientActivity();

private:
    double limit_;
    std::function<std::string()> describe_;
    long overLimit_ = 0;
    double longest_ = 0;
    long longestFrame_ = -1;
    std::string longestWhat_;
};

// The process's peak resident set so far, in megabytes.
long peakResidentMegabytes();
