/*
 * Plays an inner action repeatedly, holding a reference to it until destroyed. Repeat maps its own
 * progress onto rounds of the inner action, with done_ counting the finished ones; RepeatForever
 * passes frame time on and restarts the inner action once it is done.
 */
#include "engine/Repeat.h"

namespace cocos2d {
namespace {
// Seconds of tolerance, so that rounding in t * duration_ doesn't hold a round's end back to a
// later update.
constexpr double kEndSlack = 1e-5;
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    Repeat* repeat = new Repeat();
    action->retain();
    repeat->inner_ = action;
    repeat->times_ = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round update() has already stopped the inner action, and with zero times it
    // never started.
    if (done_ < times_) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double length = inner_->getDuration();
    const double now = static_cast<double>(t) * duration_;
    // One call may finish several rounds: for three rounds of 0.5 s, t = 0.8 gives now = 1.2, so
    // two end and the third is set to 0.4.
    while (done_ < times_ && target_) {
        if (t >= 1 || now + kEndSlack >= length * (done_ + 1)) {
            inner_->update(1);
            inner_->stop();
            if (!target_) return;
            ++done_;
            if (done_ < times_) inner_->startWithTarget(target_);
            continue;
        }
        inner_->update(length > 0 ? static_cast<float>((now - length * done_) / length) : 1.0f);
        break;
    }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    RepeatForever* repeat = new RepeatForever();
    action->retain();
    repeat->inner_ = action;
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!target_ || !inner_->isDone()) return;
    // The time past the end counts towards the next round; at most one restart per frame.
    const float over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    if (over > 0 && inner_->getDuration() > 0) inner_->step(over);
}

}  // namespace cocos2d
