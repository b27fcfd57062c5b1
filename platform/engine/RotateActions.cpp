/*
 * Turns a node from the rotation it has at the start: RotateTo goes the shorter way to an absolute
 * angle, RotateBy takes its angle as the change itself.
 */
#include "engine/RotateActions.h"

#include <cmath>

#include "engine/Node.h"

namespace cocos2d {

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* action = new RotateTo();
    action->initWithDuration(duration);
    action->angle_ = degrees;
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // Folds the difference into -180 to 180: from 350 to 10, -340 becomes 20 and the node ends at
    // 370.
    float diff = std::fmod(angle_ - start_, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    delta_ = diff;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    RotateBy* action = new RotateBy();
    action->initWithDuration(duration);
    action->angle_ = degrees;
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // Not folded, so 720 stays two full turns.
    delta_ = angle_;
}

}  // namespace cocos2d
