/*
 * Supplies the default action steps; stop clears only target_, because ActionManager::removeAction
 * looks an action up by originalTarget_.
 */
#include "engine/Action.h"

namespace cocos2d {

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

}  // namespace cocos2d
