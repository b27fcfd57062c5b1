/*
 * Wraps a function as an instant action that calls it at most once per start, with or without the
 * target node. Starting the action again rearms it.
 */
#include "engine/CallFunc.h"

namespace cocos2d {

CallFunc* CallFunc::create(const std::function<void()>& function) {
    CallFunc* action = new CallFunc();
    action->function_ = function;
    action->autorelease();
    return action;
}

void CallFunc::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    called_ = false;
}

void CallFunc::update(float) {
    if (called_ || !function_) return;
    // Set before the call, so an update made from inside the function does not call it again.
    called_ = true;
    std::function<void()> function = function_;  // the call may end this action
    function();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    CallFuncN* action = new CallFuncN();
    action->function_ = function;
    action->autorelease();
    return action;
}

void CallFuncN::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    called_ = false;
}

void CallFuncN::update(float) {
    if (called_ || !function_ || !target_) return;
    called_ = true;
    // A local copy stays alive even if the call destroys this action.
    std::function<void(Node*)> function = function_;
    function(target_);
}

}  // namespace cocos2d
