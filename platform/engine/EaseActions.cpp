/*
 * Reshapes the progress of an inner action and passes it on, so the inner action does the visible
 * work. The wrapper copies the inner duration once, at creation, and starts and stops the inner
 * action along with itself.
 */
#include "engine/EaseActions.h"

#include <cmath>

namespace cocos2d {
namespace {
constexpr double kPi = 3.14159265358979323846;

// The ends are exact whatever the curve's rounding.
float clampEnds(float t, double shaped) {
    // Needed because cos(pi / 2) in floating point is not exactly 0, so the formula alone could
    // miss 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(shaped);
}

}  // namespace

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    // Dereferenced unchecked; the create functions turn null away first.
    action->retain();
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseSineIn* ease = new EaseSineIn();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

void EaseSineIn::update(float t) {
    // Halfway, at t = 0.5, the inner action is at about 0.29.
    inner_->update(clampEnds(t, 1.0 - std::cos(t * kPi / 2)));
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseSineOut* ease = new EaseSineOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

void EaseSineOut::update(float t) {
    // At t = 0.5 the inner action is already at about 0.71.
    inner_->update(clampEnds(t, std::sin(t * kPi / 2)));
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseSineInOut* ease = new EaseSineInOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

void EaseSineInOut::update(float t) {
    // At t = 0.25 this gives about 0.15, and at 0.5 exactly the middle.
    inner_->update(clampEnds(t, (1.0 - std::cos(t * kPi)) / 2));
}

}  // namespace cocos2d
