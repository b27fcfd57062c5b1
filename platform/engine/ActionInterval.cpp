/*
 * Turns frame times into a course from 0 to 1 for actions with a duration, and plays such an
 * action backwards. step and isDone use the same slack, so the update with exactly 1 and the end
 * of the action fall together.
 */
#include "engine/ActionInterval.h"

namespace cocos2d {
namespace {
// Frame times summed in floating point land a hair short of a duration.
constexpr double kEndSlack = 1e-5;
}  // namespace

bool ActionInterval::initWithDuration(float seconds) {
    duration_ = seconds > 0 ? seconds : 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    if (dt > 0) elapsed_ += dt;
    float t = 1;
    // With a duration of 2, an elapsed 0.5 gives 0.25, while 1.999995 is within the slack and
    // gives 1.
    if (duration_ > 0 && elapsed_ + kEndSlack < duration_) t = static_cast<float>(elapsed_ / duration_);
    update(t);
}

bool ActionInterval::isDone() const {
    return elapsed_ + kEndSlack >= duration_;
}

ReverseTime* ReverseTime::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    auto* reverse = new ReverseTime();
    reverse->initWithDuration(action->getDuration());
    action->retain();
    reverse->other_ = action;
    reverse->autorelease();
    return reverse;
}

ReverseTime::~ReverseTime() {
    if (other_) other_->release();
}

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    other_->startWithTarget(target);
    // Needs the other action started first, since its update works on the target.
    other_->update(1);
}

void ReverseTime::stop() {
    other_->stop();
    ActionInterval::stop();
}

void ReverseTime::update(float t) {
    other_->update(1 - t);
}

void ActionInstant::step(float) {
    update(1);
}

}  // namespace cocos2d
