#pragma once
#include <chrono>
#include <functional>
#include <string>

// Watches the work of each frame of the client's loop: a frame that takes longer than its limit
// gets one line on stderr naming what the client was doing (`describe`), and the longest frame
// and the count over the limit are kept for the run's last lines. A frame counts as loading
// while a loading screen shows and when the running scene changes in it or in the frame after
// it (the frame that builds the next scene); a frame is judged once the next one is added.
class FrameWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameWatch(double limitSeconds = 0.1, std::function<std::string()> describe = {});

    // The work of frame `frame` took `seconds`; `scene` is any key of the running scene at the
    // frame's end.
    void add(long frame, double seconds, const void* scene = nullptr, bool loadingScreen = false);
    // Judges the last frame added.
    void finish();

    long overLimit() const { return overLimit_; }
    long overLimitLoading() const { return overLimitLoading_; }
    double longest() const { return longest_; }
    long longestFrame() const { return longestFrame_; }
    const std::string& longestWhat() const { return longestWhat_; }
    double longestOutsideLoading() const { return longestPlain_; }
    // "longest frame 12 ms (frame 40, ...), 0 frames over 100 ms", then, when any frame was
    // over, how many of them were loading and the longest of the others.
    std::string summary() const;

    // The scene, the top layer of the running scene and the transfers under way, for the lines.
    static std::string clientActivity();

private:
    struct Frame {
        long number = -1;
        double seconds = 0;
        const void* scene = nullptr;
        bool loadingScreen = false;
        std::string what;  // only for a frame that may be reported
    };
    void judge(const Frame& frame, bool sceneChangedAfter);

    double limit_;
    std::function<std::string()> describe_;
    bool pending_ = false;
    Frame last_;
    const void* sceneBefore_ = nullptr;  // at the end of the frame before the pending one
    long overLimit_ = 0;
    long overLimitLoading_ = 0;
    double longest_ = 0;
    long longestFrame_ = -1;
    std::string longestWhat_;
    double longestPlain_ = 0;
    long longestPlainFrame_ = -1;
    std::string longestPlainWhat_;
};

// The process's peak resident set so far, in megabytes.
long peakResidentMegabytes();
