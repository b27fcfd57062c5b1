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

// Plays another finite action backwards over its duration: update(t) is the other's
// update(1 - t). The other's end state is put at once when it starts, so nothing of its start
// shows before the first step.
class ReverseTime : public ActionInterval {
public:
    // Autoreleased; null without an action. The action is retained.
    static ReverseTime* create(FiniteTimeAction* action);
    ~ReverseTime() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getReversed() const { return other_; }

private:
    FiniteTimeAction* other_ = nullptr;
};

// An action done in a single step.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override { return true; }
};

}  // namespace cocos2d
