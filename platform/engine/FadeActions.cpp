/*
 * Fades a node's opacity linearly over an interval. The factories fix the duration and end value,
 * the start value is read from the target when the action starts, and update sets the blend of the
 * two.
 */
#include "engine/FadeActions.h"

#include <cmath>

#include "engine/Node.h"

namespace cocos2d {

FadeTo* FadeTo::create(float duration, GLubyte opacity) {
    FadeTo* action = new FadeTo();
    action->initWithDuration(duration);
    action->end_ = opacity;
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // Worked in float because the difference can be negative: from 255 to 0, t 0.25 gives 191.25,
    // set as 191.
    const float value =
        static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    target_->setOpacity(static_cast<GLubyte>(std::lround(value)));
}

FadeIn* FadeIn::create(float duration) {
    FadeIn* action = new FadeIn();
    action->initWithDuration(duration);
    action->end_ = 255;
    action->autorelease();
    return action;
}

FadeOut* FadeOut::create(float duration) {
    FadeOut* action = new FadeOut();
    action->initWithDuration(duration);
    action->end_ = 0;
    action->autorelease();
    return action;
}

}  // namespace cocos2d
