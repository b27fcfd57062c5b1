#pragma once
#include "engine/Action.h"

namespace cocos2d {

// An action spread over its duration: each step adds the frame time and calls update with
// the share of the course done, reaching exactly 1 when the duration is over.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float seconds);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    double elapsed_ = 0;
};

// An action done in a single step.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override { return true; }
};

}  // namespace cocos2d
