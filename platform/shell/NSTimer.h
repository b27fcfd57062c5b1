#pragma once
#include <functional>
#include <memory>

// A timer on the shell's clock. The clock holds a scheduled timer until it is invalidated or,
// when it does not repeat, has fired once.
class NSTimer : public std::enable_shared_from_this<NSTimer> {
public:
    static std::shared_ptr<NSTimer> scheduledTimer(double interval, bool repeats, std::function<void()> fire);
    ~NSTimer();
    void invalidate();
    bool isValid() const { return valid_; }

private:
    NSTimer(double interval, bool repeats, std::function<void()> fire);
    void arm();

    double interval_;
    bool repeats_;
    bool valid_ = true;
    long long scheduled_ = 0;
    std::function<void()> fire_;
};
