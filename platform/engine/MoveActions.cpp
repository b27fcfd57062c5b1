/*
 * Moves a node along a line from where it stands at the start; MoveBy only works out the end point
 * and leaves update() to MoveTo.
 */
#include "engine/MoveActions.h"

#include "engine/Node.h"

namespace cocos2d {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* action = new MoveTo();
    action->initWithDuration(duration);
    action->end_ = position;
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // From (10, 0) to (30, 0), a t of 0.25 gives (15, 0).
    if (target_) target_->setPosition(start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    MoveBy* action = new MoveBy();
    action->initWithDuration(duration);
    action->delta_ = delta;
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    // The base call comes first because it sets start_, from which the end is computed anew on
    // each run.
    MoveTo::startWithTarget(target);
    end_ = start_ + delta_;
}

}  // namespace cocos2d
