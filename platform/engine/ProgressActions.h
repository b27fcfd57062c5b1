#pragma once
#include "engine/ActionInterval.h"

namespace cocos2d {

// Moves a ProgressTimer's percentage from where it is when the action starts to `percent`.
// On any other target it does nothing.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float from_ = 0;
    float to_ = 0;
};

// Moves a ProgressTimer's percentage from `fromPercent` to `toPercent`, wherever it was.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    void update(float t) override;

private:
    float from_ = 0;
    float to_ = 0;
};

}  // namespace cocos2d
