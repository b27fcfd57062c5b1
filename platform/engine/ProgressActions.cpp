/*
 * Slides a ProgressTimer's percentage linearly over an action's duration. ProgressTo reads its
 * start value in startWithTarget, so that must run before the first update, while ProgressFromTo
 * gets both ends at creation. From 20 to 80, t = 0.5 gives 50. A target of another type fails the
 * cast and is left alone.
 */
#include "engine/ProgressActions.h"

#include "engine/ProgressTimer.h"

namespace cocos2d {

ProgressTo* ProgressTo::create(float duration, float percent) {
    ProgressTo* action = new ProgressTo();
    action->initWithDuration(duration);
    action->to_ = percent;
    action->autorelease();
    return action;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->getPercentage();
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    action->from_ = fromPercent;
    action->to_ = toPercent;
    action->autorelease();
    return action;
}

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace cocos2d
