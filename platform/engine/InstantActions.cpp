/*
 * Three one-shot actions that show the target, hide it or take it out of its parent when update
 * runs; the time passed in is ignored, and without a target nothing happens.
 */
#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace cocos2d {

Show* Show::create() {
    Show* action = new Show();
    action->autorelease();
    return action;
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    Hide* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create() {
    RemoveSelf* action = new RemoveSelf();
    action->autorelease();
    return action;
}

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(true);
}

}  // namespace cocos2d
