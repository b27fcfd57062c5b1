#pragma once
#include "engine/Ref.h"

namespace cocos2d {

class Node;

// Something that changes a node over frames. The action manager calls startWithTarget when
// the action is run, step(dt) every frame, and stop() once it is done or removed.
class Action : public Ref {
public:
    static const int INVALID_TAG = -1;

    ~Action() override;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    // t runs from 0 to 1 over the action's course.
    virtual void update(float t);
    virtual bool isDone() const { return true; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;          // while running
    Node* originalTarget_ = nullptr;  // kept after stop
    int tag_ = INVALID_TAG;
};

// An action with a known course time.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

protected:
    float duration_ = 0;
};

}  // namespace cocos2d
