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
    if (duration_ > 0 && elapsed_ + kEndSlack < duration_) t = static_cast<float>(elapsed_ / duration_);
    update(t);
}

bool ActionInterval::isDone() const {
    return elapsed_ + kEndSlack >= duration_;
}

void ActionInstant::step(float) {
    update(1);
}

}  // namespace cocos2d
