#include "shell/NSTimer.h"

#include "shell/UIClock.h"

NSTimer::NSTimer(double interval, bool repeats, std::function<void()> fire)
    : interval_(interval), repeats_(repeats), fire_(std::move(fire)) {}

NSTimer::~NSTimer() {
    if (scheduled_ != 0) UIClock::cancel(scheduled_);
}

std::shared_ptr<NSTimer> NSTimer::scheduledTimer(double interval, bool repeats, std::function<void()> fire) {
    std::shared_ptr<NSTimer> timer(new NSTimer(interval, repeats, std::move(fire)));
    timer->arm();
    return timer;
}

void NSTimer::arm() {
    // The scheduled work keeps the timer alive, as a run loop keeps its timers.
    std::shared_ptr<NSTimer> self = shared_from_this();
    scheduled_ = UIClock::schedule(interval_, [self] {
        self->scheduled_ = 0;
        if (!self->valid_) return;
        if (self->repeats_) self->arm();
        else self->valid_ = false;
        std::function<void()> fire = self->fire_;
        fire();
        if (!self->valid_) self->fire_ = nullptr;
    });
}

void NSTimer::invalidate() {
    valid_ = false;
    if (scheduled_ != 0) {
        const long long id = scheduled_;
        scheduled_ = 0;
        // Cancelling drops the clock's hold; keep this object alive until we return.
        std::shared_ptr<NSTimer> self = shared_from_this();
        UIClock::cancel(id);
    }
    fire_ = nullptr;
}
