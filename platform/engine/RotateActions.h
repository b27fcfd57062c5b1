#pragma once
#include "engine/ActionInterval.h"

namespace cocos2d {

// Turns the target to an angle (degrees) the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float start_ = 0;
    float delta_ = 0;
    float angle_ = 0;
};

// Turns the target by an angle (degrees; positive is clockwise).
class RotateBy : public RotateTo {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
};

}  // namespace cocos2d
